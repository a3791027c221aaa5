/*
 * Fits an orthographic camera to the screen and then a world-space root canvas to that camera.
 * OnEnable caches the two components, and enabling, late updates and resuming all lead to Adjust,
 * which checks the conditions before AdjustToCamera does the work. WorldCameraAdjust is
 * independent and multiplies the camera's current value, so running it twice would scale twice.
 */
#include "ui/layout/CanvasAdjust.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Screen.h"

namespace game {

using platform::Screen;
using platform::Vector2;

Vector2 CanvasAdjust::SizeDelta{};

void CanvasAdjust::Start() {
    if (!refreshEventCameraOnSceneChanged) return;
    auto self = RefAs<CanvasAdjust>();
    platform::Engine::Current()
        .scenes()
        .SceneLoaded()
        .Subscribe([self](const platform::SceneLoadedEvent&) {
            if (self) self->RefreshEventCamera();
        })
        .AddTo(*this);
}

void CanvasAdjust::OnEnable() {
    _canvas = GetComponent<platform::Canvas>();
    _rectTransform = GetComponent<platform::RectTransform>();
    Adjust();
}

void CanvasAdjust::LateUpdate() { Adjust(); }

void CanvasAdjust::OnApplicationPause(bool paused) {
    if (paused) return;
    auto self = RefAs<CanvasAdjust>();
    // The reference is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda during the wait.
    StartRoutine([](platform::Ref<CanvasAdjust> adjust) -> platform::Routine {
        co_await platform::NextFrame();
        if (adjust) adjust->Adjust();
    }(self));
}

void CanvasAdjust::RefreshEventCamera() {
    if (_canvas && !_canvas->worldCamera()) _canvas->SetWorldCamera(platform::Camera::main());
}

void CanvasAdjust::Adjust() {
    if (!_canvas || !_rectTransform) return;
    auto camera = _canvas->worldCamera();
    if (!camera) {
        camera = platform::Camera::main();
        _canvas->SetWorldCamera(camera);
    }
    if (!camera) return;
    if (_canvas->isRootCanvas() && _canvas->renderMode() == platform::RenderMode::WorldSpace && camera->orthographic())
        AdjustToCamera(*camera);
}

void CanvasAdjust::AdjustToCamera(platform::Camera& camera) {
    // The design's aspect over the screen's, above 1 on a narrower screen. At 1024 x 768 it is 2 /
    // 1.5 = 1.333, so the size is 576 * 1.333 = 768 and the canvas becomes 2048 x 1536.
    const float r = (InitWidth / static_cast<float>(Screen::width())) / (InitHeight / static_cast<float>(Screen::height()));
    const float size = r < 1 ? InitCameraSize : InitCameraSize * r;
    camera.SetOrthographicSize(size);
    auto& rect = *_rectTransform;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetLocalScale(platform::Vector3::one());
    // The orthographic size is half the view's height, hence the doubling.
    const Vector2 canvasSize{2 * size * camera.aspect(), 2 * size};
    rect.SetSizeDelta(canvasSize);
    rect.SetPosition({camera.position().x, camera.position().y, 0});
    SizeDelta = canvasSize;
}

void WorldCameraAdjust::Start() {
    auto camera = MainCamera();
    if (!camera) return;
    // At 4:3 this is 1.333: an orthographic size of 5 becomes 6.667 and is rounded to 7.
    const float b = (16.0f / 9.0f) / (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
    if (camera->orthographic())
        camera->SetOrthographicSize(std::floor(b * camera->orthographicSize() + 0.5f));
    else
        camera->SetFieldOfView(camera->fieldOfView() * b);
}

}  // namespace game
