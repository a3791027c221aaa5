/*
 * Converts between screen pixels and world points around the camera's position. Both conversions
 * scale the offset from the screen's centre by UnitsPerPixel, one multiplying and the other
 * dividing, so they stay inverses only while they share it.
 */
#include "platform/toolkit/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/toolkit/Screen.h"

namespace platform {

Ref<Camera> Camera::main() {
    for (auto& camera : Engine::Current().FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) return camera;
    return {};
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

float Camera::UnitsPerPixel(float distance) const {
    const auto height = static_cast<float>(Screen::height());
    // Size 5 on a screen 1000 pixels high gives 0.01 units per pixel at every distance.
    if (orthographic_) return 2 * orthographicSize_ / height;
    // Dividing by 360 halves the angle while turning degrees into radians: 60 degrees becomes pi /
    // 6.
    const float halfAngle = fieldOfView_ * std::numbers::pi_v<float> / 360.0f;
    return 2 * distance * std::tan(halfAngle) / height;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float k = UnitsPerPixel(screen.z);
    const auto cx = static_cast<float>(Screen::width()) / 2;
    const auto cy = static_cast<float>(Screen::height()) / 2;
    return {position_.x + (screen.x - cx) * k, position_.y + (screen.y - cy) * k, position_.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float distance = world.z - position_.z;
    const float k = UnitsPerPixel(distance);
    const auto cx = static_cast<float>(Screen::width()) / 2;
    const auto cy = static_cast<float>(Screen::height()) / 2;
    // A perspective camera has scale 0 at distance 0, so the screen's centre is returned instead
    // of dividing by it.
    if (k == 0 || !std::isfinite(k)) return {cx, cy, distance};
    return {cx + (world.x - position_.x) / k, cy + (world.y - position_.y) / k, distance};
}

}  // namespace platform
