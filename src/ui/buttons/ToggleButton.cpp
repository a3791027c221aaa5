/*
 * Holds a two-state value and redraws label and look each time it is set, then publishes it.
 * Clicks take the same path as calls from code.
 */
#include "ui/buttons/ToggleButton.h"

#include "foundation/i18n/I18n.h"

namespace game {

using namespace platform;

void ToggleButton::Start() {
    if (!button) return;
    auto self = RefAs<ToggleButton>();
    button->onClick()
        .Subscribe([self](Unit) {
            if (self) self->SetIsActive(!self->_isActive);
        })
        .AddTo(*this);
}

void ToggleButton::SetIsActive(bool active) {
    // Must precede ReloadTranslations, which picks the label key from _isActive.
    _isActive = active;
    ReloadTranslations();
    // Pictures are used only as a pair: if just one is set, the gradient shows the state instead.
    if (!buttonEnabledSprite.empty() && !buttonDisabledSprite.empty()) {
        if (image) image->SetSprite(active ? buttonEnabledSprite : buttonDisabledSprite);
    } else if (gradient) {
        gradient->color1 = active ? topColorEnabled : topColorDisabled;
        gradient->color2 = active ? botColorEnabled : botColorDisabled;
    }
    _onStateChangedSubject.OnNext(active);
}

// Also works alone: it refreshes the label for the current state without publishing.
void ToggleButton::ReloadTranslations() {
    if (buttonText) buttonText->SetText(I18n::Get(_isActive ? buttonOnTextTranslationKey : buttonOffTextTranslationKey));
}

}  // namespace game
