// One language of the languages window. An available row selects its language on a tap (every
// translated text is refilled) and stores the language's name in the preference "language". An
// unavailable row reads the translation of "COMING_SOON" in its disabled colour, is greyed out and
// ignores taps. A choice closes the languages window the row is in. All settings come from the
// template, before the row wakes.
#pragma once

#include "foundation/i18n/ITranslationsReloader.h"
#include "foundation/i18n/Language.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class LanguageRow : public platform::Component, public ITranslationsReloader {
public:
    platform::Sprite languageFlag;
    std::string languageName;
    Language language = Language::en;
    platform::Ref<platform::Image> languageImage;
    platform::Ref<platform::Text> languageText;
    platform::Ref<platform::Button> button;
    bool isAvailable = true;
    // The grey-scale effect on the row: any effect component, switched on and off.
    platform::Ref<platform::Component> grayscaleEffect;
    platform::Color disabledLanguageTextColor{0.5f, 0.5f, 0.5f, 1};
    // The languages window, closed after a choice; none: nothing closes.
    platform::Ref<BaseWindowScript> window;

    // Keeps "COMING_SOON" in the newly selected language.
    void ReloadTranslations() override;

protected:
    void Awake() override;

private:
    void Select();
};

}  // namespace game
