#include "platform/services/Browser.h"

#include "platform/services/Log.h"

namespace platform {

void Browser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    // The query may carry a secret (an access token): the log gets the address without it.
    Log::Info("Opening URL: " + url.substr(0, url.find_first_of("?#")));
}

}  // namespace platform
