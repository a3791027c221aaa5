// Fitting world-space interfaces and world cameras to the screen's aspect.
//
// CanvasAdjust: a world-space root canvas that must fill an orthographic camera's view. The camera
// keeps a view 1152 units high on screens wider than 16:9 and grows taller on narrower ones, so a
// 2048 x 1152 design always fits; the canvas is sized to the camera's whole view. It adjusts when
// enabled, after every frame's updates, and one frame after the application comes back from a pause.
//
// WorldCameraAdjust: a world camera that keeps the visible width of a 16:9 view, once when it starts.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Camera.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class CanvasAdjust : public platform::Component {
public:
    static constexpr float InitWidth = 2048;
    static constexpr float InitHeight = 1152;
    static constexpr float InitCameraSize = 576;

    bool refreshEventCameraOnSceneChanged = false;

    // The canvas size last adjusted, by any instance.
    static platform::Vector2 SizeDelta;

    void Adjust();
    void AdjustToCamera(platform::Camera& camera);
    // Gives the canvas the main camera when it has none.
    void RefreshEventCamera();

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::RectTransform> _rectTransform;
};

class WorldCameraAdjust : public platform::Component {
public:
    platform::Ref<platform::Camera> MainCamera() const { return GetComponent<platform::Camera>(); }

protected:
    void Start() override;
};

}  // namespace game
