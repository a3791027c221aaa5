// The camera that maps the screen to the world, for canvases drawn in front of it and for code that
// converts a touch into a world point. Headless: a position and a projection, no drawing. The world's
// x and y axes are the screen's; an orthographic camera shows 2 x orthographicSize world units over
// the screen's height, centred on its own position.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"

namespace platform {

class Camera : public Component {
public:
    // The first enabled camera of the loaded scenes (the active scene first), or none.
    static Ref<Camera> main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Vertical field of view in degrees, for a perspective camera.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    const Vector3& position() const { return position_; }
    void SetPosition(Vector3 position) { position_ = position; }
    // Screen width over height.
    float aspect() const;

    // A screen point (pixels, z = distance in front of the camera) as a world point. A perspective
    // camera at distance 0 maps every point to its own position, as the engine's does.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The inverse; z is the world point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // World units per screen pixel at the given distance.
    float UnitsPerPixel(float distance) const;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    Vector3 position_{0, 0, -10};
};

}  // namespace platform
