/*
 * Sets up one language row when it wakes and applies its language on a tap.
 */
#include "ui/languages/LanguageRow.h"

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"

namespace game {

void LanguageRow::Awake() {
    if (languageImage) languageImage->SetSprite(languageFlag);
    if (languageText) languageText->SetText(languageName);
    if (grayscaleEffect) grayscaleEffect->SetEnabled(!isAvailable);
    if (!isAvailable) {
        // Replaces the language name set above with the translated notice; returning below leaves
        // the button without a handler.
        ReloadTranslations();
        if (languageText) languageText->SetColor(disabledLanguageTextColor);
        return;
    }
    if (button) button->onClick().Subscribe([this](platform::Unit) { Select(); }).AddTo(*this);
}

void LanguageRow::ReloadTranslations() {
    if (!isAvailable && languageText) languageText->SetText(I18n::Get("COMING_SOON"));
}

void LanguageRow::Select() {
    if (auto* i18n = I18n::instance()) i18n->SelectLanguage(language);
    auto& preferences = platform::Engine::Current().Service<platform::Preferences>();
    // Stores the name derived from the enum value, not the languageName field shown on the row.
    // This happens even when no I18n instance exists.
    preferences.SetString(GameData::GetLanguagePrefs(), LanguageName(language));
    preferences.Save();
    if (window) window->CloseWindow();
}

}  // namespace game
