// The screen's orientation and the device settings that decide it. An engine service: game code sets
// the orientation (fixed, or following the device as it turns) and reads the system settings table
// (Android's Settings.System, integers by name, such as "accelerometer_rotation" for auto-rotate).
// A desktop has no such table and does not turn: settings read as absent until a test or the host
// sets them, and the orientation is only kept and logged. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

const char* ToString(ScreenOrientation orientation);

class DeviceOrientation {
public:
    explicit DeviceOrientation(Engine&) {}

    ScreenOrientation orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation orientation);
    // Every orientation set, in order, for tests.
    const std::vector<ScreenOrientation>& orientationsSet() const { return set_; }

    // The integer setting of that name, or none when the device has no such setting.
    std::optional<int> GetSystemInt(const std::string& name) const;
    void SetSystemInt(const std::string& name, int value) { settings_[name] = value; }
    void RemoveSystemSetting(const std::string& name) { settings_.erase(name); }

private:
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::vector<ScreenOrientation> set_;
    std::map<std::string, int> settings_;
};

}  // namespace platform
