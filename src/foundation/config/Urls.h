// The web pages of the build's environment that features open in the browser.
#pragma once

#include <string>

namespace game {

struct Urls {
    // The account-management page: the build description's own, one for development builds and one
    // for production builds. Empty when the description has none; throws like BuildInfo::Get.
    static std::string KvAccountManagementURL();
};

}  // namespace game
