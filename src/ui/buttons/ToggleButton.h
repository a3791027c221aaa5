// A two-state button (the settings windows, the club permission switches): a click flips it; every
// state set, from a click or from code and changed or not, shows the state's label and picture (or,
// when a picture is missing, the state's gradient colours) and is published. A scene component;
// main thread.
#pragma once

#include <string>

#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class ToggleButton : public platform::Component, public ITranslationsReloader {
public:
    // Editor values.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> buttonText;
    std::string buttonOffTextTranslationKey;
    std::string buttonOnTextTranslationKey;
    platform::Sprite buttonEnabledSprite;
    platform::Sprite buttonDisabledSprite;
    platform::Ref<platform::UiGradient> gradient;
    platform::Color topColorEnabled = platform::Color::white();
    platform::Color topColorDisabled = platform::Color::white();
    platform::Color botColorEnabled = platform::Color::white();
    platform::Color botColorDisabled = platform::Color::white();

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);
    platform::Observable<bool> OnStateChanged() const { return _onStateChangedSubject.AsObservable(); }
    void ReloadTranslations() override;

protected:
    void Start() override;

private:
    platform::Subject<bool> _onStateChangedSubject;
    bool _isActive = false;
};

}  // namespace game
