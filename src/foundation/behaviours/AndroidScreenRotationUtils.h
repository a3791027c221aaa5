// The screen orientation rule of the game: follow the device as it turns when the player allows
// auto-rotation in the device settings, else stay in landscape (landscape left). Only Android has
// such a setting; elsewhere auto-rotation counts as allowed. Reads the current engine's platform
// services; main thread only.
#pragma once

namespace game::AndroidScreenRotationUtils {

// On Android, the system setting "accelerometer_rotation" is 1; a setting the device does not have
// counts as off, with a warning. Always true on other platforms.
bool DeviceAutoRotationIsOn();

// Applies the rule once: automatic rotation when DeviceAutoRotationIsOn, else landscape left.
void ToggleAutoRotation();

}  // namespace game::AndroidScreenRotationUtils
