/*
 * Puts the stored sprite and subtitle onto the widgets at start and on each translations reload,
 * skipping widgets that are not set.
 */
#include "lobby/menu/MainMenuBottomBarButton.h"

#include "foundation/i18n/I18n.h"

namespace game {

platform::Observable<platform::Unit> MainMenuBottomBarButton::OnClickObservable() const {
    // Without a button the stream never fires, so callers can subscribe without a check.
    return button ? button->onClick() : platform::Observable<platform::Unit>::Never();
}

void MainMenuBottomBarButton::SetInfoDotActive(bool active) {
    if (infoDot) infoDot->SetActive(active);
}

void MainMenuBottomBarButton::UpdateTextAndIcon() {
    if (iconImage) iconImage->SetSprite(iconSprite);
    if (subtitleText) subtitleText->SetText(subtitleIsLocalizedString ? I18n::Get(subtitle) : subtitle);
}

}  // namespace game
