/*
 * Awake settles which text and camera to use, and OnPointerClick later turns the press position
 * into a link index with them and hands that link's id to the browser as the address.
 */
#include "foundation/behaviours/OpenHyperlink.h"

#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/toolkit/Canvas.h"

namespace game {

void OpenHyperlink::Awake() {
    _text = GetComponent<platform::Text>();
    if (!_text) return;
    auto canvas = _text->canvas();
    // Leaving here keeps _camera null, the value the link lookup then receives.
    if (!canvas || canvas->renderMode() == platform::RenderMode::ScreenSpaceOverlay) return;
    _camera = canvas->worldCamera() ? canvas->worldCamera() : platform::Camera::main();
}

void OpenHyperlink::OnPointerClick(platform::PointerEventData& data) {
    auto* text = _text.get();
    if (!text) return;
    const int index = text->FindIntersectingLink(data.pressPosition, _camera.get());
    if (index < 0) return;
    platform::Engine::Current().Service<platform::Browser>().OpenURL(text->links()[static_cast<std::size_t>(index)].id);
}

}  // namespace game
