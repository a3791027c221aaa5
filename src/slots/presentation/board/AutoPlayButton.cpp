/*
 * Relays the button's clicks and swaps the icon with the text, skipping parts that are not set.
 */
#include "slots/presentation/board/AutoPlayButton.h"

#include "platform/engine/GameObject.h"

namespace game {

platform::Observable<platform::Unit> AutoPlayButton::OnClick() const {
    // Without a button the stream never emits, so a caller can subscribe without checking for one.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

void AutoPlayButton::UpdateText(const std::string& text) {
    if (buttonText) buttonText->SetText(text);
}

void AutoPlayButton::ShowSpinsLeftText() {
    if (icon) icon->SetActive(false);
    if (buttonText) buttonText->gameObject().SetActive(true);
}

void AutoPlayButton::HideSpinsLeftText() {
    if (icon) icon->SetActive(true);
    if (buttonText) buttonText->gameObject().SetActive(false);
}

}  // namespace game
