// Opens the links written in a rich text ("<link=\"https://...\">terms</link>") when the player taps
// them: put it beside the text component, on a canvas with a raycaster so taps reach the text. The
// link under the point where the press began goes to the platform's browser (or store); a tap beside
// every link does nothing. The camera for the lookup is picked when it wakes: none on a screen overlay
// canvas, else the canvas's own camera, else the main camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Camera.h"
#include "platform/toolkit/PointerEvents.h"
#include "platform/toolkit/Text.h"

namespace game {

class OpenHyperlink : public platform::Component, public platform::IPointerClickHandler {
public:
    void OnPointerClick(platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::Camera> _camera;
};

}  // namespace game
