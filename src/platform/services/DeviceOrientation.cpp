/*
 * Keeps the chosen orientation together with a history of the calls that set it, and looks up
 * system settings in an in-memory table. Nothing here turns a screen.
 */
#include "platform/services/DeviceOrientation.h"

#include <string>

#include "platform/services/Log.h"

namespace platform {

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached by a value cast from outside the enumeration.
    return "Unknown";
}

void DeviceOrientation::SetOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    // Setting the same orientation twice records it twice.
    set_.push_back(orientation);
    Log::Info(std::string("Screen orientation: ") + ToString(orientation));
}

// An absent setting differs from one stored as 0, so callers can tell "off" from "not there".
std::optional<int> DeviceOrientation::GetSystemInt(const std::string& name) const {
    if (auto it = settings_.find(name); it != settings_.end()) return it->second;
    return std::nullopt;
}

}  // namespace platform
