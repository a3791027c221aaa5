// The shared localisation state: the English fallback table, the selected language's table (the same
// table object when English is selected), the two picture sets and the selected language. Created by
// the first I18n component to wake and kept for the rest of the run.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/i18n/I18nParser.h"
#include "foundation/i18n/I18nSprites.h"
#include "foundation/i18n/Language.h"

namespace game {

class I18nMain {
public:
    // Loads the English table, which then serves both as selected and as fallback table.
    // Throws TranslationParseException when the English file is malformed.
    I18nMain();

    std::shared_ptr<I18nSprites> enSprites;
    std::shared_ptr<I18nSprites> plSprites;
    Language defaultLanguage = Language::en;

    std::optional<Language> selectedLanguage() const { return _selectedLanguage; }

    // Selects the language, loads its table and moves the push topic "{name}_general".
    void SelectLanguage(Language language);
    // The language named exactly by iso; another text logs the failure and selects the default.
    void SelectLanguageFromISOName(const std::string& iso);

    // The selected language's text; else the fallback's with a warning; else "<key>" with an error.
    std::string Get(const std::string& key) const;
    // The selected language's picture; else the default language's (whose failure is not caught).
    platform::Sprite GetSprite(const std::string& key) const;

    const TranslationTable& selectedTable() const { return *_selectedLanguageDict; }
    bool SharesTables() const { return _selectedLanguageDict == _defaultLanguageDict; }
    // Reloads the selected language's file into a new selected table.
    void ReloadSelected();

private:
    std::shared_ptr<I18nSprites> SpritesOf(Language language) const;

    std::shared_ptr<TranslationTable> _defaultLanguageDict;
    std::shared_ptr<TranslationTable> _selectedLanguageDict;
    std::optional<Language> _selectedLanguage;
};

}  // namespace game
