/*
 * Reads the device's rotation setting and sets the matching screen orientation, keeping no state
 * between calls.
 */
#include "foundation/behaviours/AndroidScreenRotationUtils.h"

#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/DeviceOrientation.h"
#include "platform/services/Log.h"

namespace game::AndroidScreenRotationUtils {

bool DeviceAutoRotationIsOn() {
    auto& engine = platform::Engine::Current();
    if (engine.Service<platform::AppState>().platform() != platform::RuntimePlatform::Android) return true;
    const auto setting = engine.Service<platform::DeviceOrientation>().GetSystemInt("accelerometer_rotation");
    if (!setting) {
        platform::Log::Warning("The device has no setting accelerometer_rotation; auto-rotation taken as off");
        return false;
    }
    // Any value other than 1 counts as off.
    return *setting == 1;
}

// Despite the name it flips nothing: the setting is read afresh each time, so repeated calls with
// an unchanged setting request the same orientation.
void ToggleAutoRotation() {
    platform::Engine::Current().Service<platform::DeviceOrientation>().SetOrientation(
        DeviceAutoRotationIsOn() ? platform::ScreenOrientation::AutoRotation : platform::ScreenOrientation::LandscapeLeft);
}

}  // namespace game::AndroidScreenRotationUtils
