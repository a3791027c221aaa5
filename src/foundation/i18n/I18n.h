// Localisation: all text the player reads comes from here by key, in the selected language with the
// English table as fallback (I18nMain). The scene's I18n component is a single instance; the first one
// to wake creates the shared state, later ones only bring their settings. The component's settings
// (default language, picture sets) come through its constructor. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/i18n/I18nMain.h"

namespace game {

class I18n : public Singleton<I18n> {
public:
    explicit I18n(Language defaultLanguage = Language::en, std::shared_ptr<I18nSprites> enSprites = {},
                  std::shared_ptr<I18nSprites> plSprites = {})
        : _defaultLanguage(defaultLanguage), _enSprites(std::move(enSprites)), _plSprites(std::move(plSprites)) {}

    // The shared state, or nullptr before any I18n component woke.
    static I18nMain* Main();

    // The text of a key; "<key>" with an error when nothing can give it.
    static std::string Get(const std::string& key);
    // The text of a key while the localisation runs, else the given text (a part built on its own,
    // as a test of that part builds it).
    static std::string GetOr(const std::string& key, const std::string& withoutLocalisation);
    static platform::Sprite GetSprite(const std::string& key);
    // The selected language; with no I18n component, warns "Instance of i18n is null in runtime while
    // it shouldn't be" and gives en.
    static Language GetSelectedLanguage();
    // The selected language's name, or the empty text when none is selected (no warning).
    static std::string SelectedLanguageName();

    void SelectLanguage(Language language);
    void SelectLanguageFromISOName(const std::string& iso);
    // "pl" for a Polish device, "en" for any other. Takes the device language's name ("Polish") or code.
    static std::string GetLanguageBasedOnSystemLanguage(const std::string& deviceLanguage);
    // Refills every translatable object and asks every view that builds texts in code to rebuild them.
    void RefreshTranslatedObjects();
    // The selected table's text only, or "???".
    std::string GetTranslationByKey(const std::string& key) const;
    std::vector<std::pair<std::string, std::string>> GetAvailableValues();

protected:
    void Awake() override;

private:
    Language _defaultLanguage;
    std::shared_ptr<I18nSprites> _enSprites;
    std::shared_ptr<I18nSprites> _plSprites;
};

}  // namespace game
