/*
 * Looks up texts and pictures in the selected language and falls back to the default one. The
 * constructor parses one table and points both table pointers at it; selecting a language then
 * moves only the selected pointer, so the fallback table stays the one loaded at construction. The
 * push topic follows each selection.
 */
#include "foundation/i18n/I18nMain.h"

#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/PushMessaging.h"

namespace game {

namespace {
std::string Topic(Language language) { return LanguageName(language) + "_general"; }
}  // namespace

I18nMain::I18nMain() {
    _selectedLanguage = defaultLanguage;
    auto table = std::make_shared<TranslationTable>();
    I18nParser::ParseLines(LanguageName(*_selectedLanguage), *table);
    _selectedLanguageDict = table;
    _defaultLanguageDict = table;
}

void I18nMain::SelectLanguage(Language language) {
    auto previous = _selectedLanguage;
    // Set before the load, because ReloadSelected takes the file name from this field; previous
    // keeps the old value for the topic change.
    _selectedLanguage = language;
    if (language == defaultLanguage) {
        // No file is read here: with en as default, going back from pl makes both pointers share
        // one table again.
        _selectedLanguageDict = _defaultLanguageDict;
    } else {
        // A malformed file throws out of this call before the topics are touched.
        ReloadSelected();
    }
    auto& push = platform::Engine::Current().Service<platform::PushMessaging>();
    // Selecting the same language again skips the unsubscribe but still subscribes; going from en
    // to pl leaves the en topic and joins the pl one.
    if (previous != language && previous) push.UnsubscribeFromTopic(Topic(*previous));
    push.SubscribeToTopic(Topic(language));
}

// A missing file is only logged and leaves the new table empty, so Get then answers from the
// fallback table. After a reload the two pointers differ, even for the default language.
void I18nMain::ReloadSelected() {
    auto table = std::make_shared<TranslationTable>();
    // The new table replaces the old one even when the file fails half way: the lines before the
    // failure are kept, as the load promises.
    _selectedLanguageDict = table;
    I18nParser::ParseLines(LanguageName(_selectedLanguage.value_or(defaultLanguage)), *table);
}

void I18nMain::SelectLanguageFromISOName(const std::string& iso) {
    auto language = ParseLanguage(iso);
    if (!language) {
        ExceptionExtensions::LogException(std::make_exception_ptr(
            std::invalid_argument("Requested value '" + iso + "' was not found in Language.")));
        language = defaultLanguage;
    }
    SelectLanguage(*language);
}

std::string I18nMain::Get(const std::string& key) const {
    if (auto it = _selectedLanguageDict->find(key); it != _selectedLanguageDict->end()) return it->second;
    if (auto it = _defaultLanguageDict->find(key); it != _defaultLanguageDict->end()) {
        platform::Log::Warning("Translation for selected language '" + LanguageName(_selectedLanguage.value_or(defaultLanguage)) +
                               "' for key '" + key + "' not found! Returning default translation");
        return it->second;
    }
    platform::Log::Exception(std::runtime_error("Translation for key " + key + " not found!"));
    return "<" + key + ">";
}

std::shared_ptr<I18nSprites> I18nMain::SpritesOf(Language language) const {
    return language == Language::pl ? plSprites : enSprites;
}

platform::Sprite I18nMain::GetSprite(const std::string& key) const {
    try {
        auto set = SpritesOf(_selectedLanguage.value_or(defaultLanguage));
        // Caught just below, so a missing set and a failed lookup take the same path to the
        // default language's pictures.
        if (!set) throw std::logic_error("no picture set for the selected language");
        return set->getSpriteByKey(key);
    } catch (const std::exception&) {
        auto fallback = SpritesOf(defaultLanguage);
        if (!fallback) throw std::logic_error("Tried to get non-existent translated sprite by key " + key + " from translation (none)");
        return fallback->getSpriteByKey(key);
    }
}

}  // namespace game
