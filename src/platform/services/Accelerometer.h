// The device's accelerometer, read every frame as x and y in units of gravity. A desktop has none:
// it reads at rest (0, 0) until something sets a value, as tests do. Main thread only.
#pragma once

#include "platform/toolkit/Geometry.h"

namespace platform {

class Engine;

class Accelerometer {
public:
    explicit Accelerometer(Engine&) {}

    Vector2 Acceleration() const { return acceleration_; }
    // Test setting; the desktop never changes it.
    void SetAcceleration(Vector2 acceleration) { acceleration_ = acceleration; }

private:
    Vector2 acceleration_{0, 0};
};

}  // namespace platform
