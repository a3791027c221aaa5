#include "platform/services/Browser.h"

#include "platform/services/Log.h"

namespace platform {

void Browser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Log::Info("Opening URL: " + url);
}

}  // namespace platform
