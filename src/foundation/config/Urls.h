// The web pages of the build's environment that features open in the browser.
#pragma once

#include <string>

namespace game {

class BuildInfo;

struct Urls {
    // The account-management page: the build description's own, one for development builds and one
    // for production builds. Empty when the description has none; throws like BuildInfo::Get.
    static std::string KvAccountManagementURL();
    // Opens one of the build description's pages in the browser: an empty address opens nothing, and
    // a missing or broken description is logged, as a tap must not end the game.
    static void OpenPage(const std::string BuildInfo::*page);
};

}  // namespace game
