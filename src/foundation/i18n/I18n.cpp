/*
 * Serves translated texts and pictures by key from one I18nMain, held in an engine service slot so
 * that static calls need no component. Awake fills the slot, and until then Main() is null: the
 * static readers fall back, warn or throw, while the members that use the slot directly need Awake
 * to have run. A language change goes to I18nMain first and then out to the scene's objects, which
 * read their texts again.
 */
#include "foundation/i18n/I18n.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/i18n/I18nTranslatableObject.h"
#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

namespace {

// Holds the shared state for as long as the engine runs.
struct I18nMainSlot {
    explicit I18nMainSlot(platform::Engine&) {}
    std::unique_ptr<I18nMain> main;
};

I18nMainSlot& Slot() { return platform::Engine::Current().Service<I18nMainSlot>(); }

}  // namespace

I18nMain* I18n::Main() {
    if (!platform::Engine::HasCurrent()) return nullptr;
    return Slot().main.get();
}

void I18n::Awake() {
    Singleton::Awake();
    auto& slot = Slot();
    // Creating the state loads the English table, so a malformed file throws here. A later
    // component keeps the existing tables and selection and replaces just the three settings
    // below.
    if (!slot.main) slot.main = std::make_unique<I18nMain>();
    slot.main->defaultLanguage = _defaultLanguage;
    slot.main->enSprites = _enSprites;
    slot.main->plSprites = _plSprites;
}

std::string I18n::Get(const std::string& key) {
    if (auto* main = Main()) return main->Get(key);
    platform::Log::Exception(std::runtime_error("Translation for key " + key + " not found!"));
    return "<" + key + ">";
}

std::string I18n::GetOr(const std::string& key, const std::string& withoutLocalisation) {
    return Main() ? Get(key) : withoutLocalisation;
}

platform::Sprite I18n::GetSprite(const std::string& key) {
    auto* main = Main();
    if (!main) throw std::logic_error("Tried to get translated sprite by key " + key + " before localisation started");
    return main->GetSprite(key);
}

Language I18n::GetSelectedLanguage() {
    auto* main = Main();
    // Both checks count: with the shared state present but no instance, this still warns and gives
    // en, whereas SelectedLanguageName would name the selected language.
    if (!instanceExists() || !main) {
        platform::Log::Warning("Instance of i18n is null in runtime while it shouldn't be");
        return Language::en;
    }
    return main->selectedLanguage().value_or(Language::en);
}

std::string I18n::SelectedLanguageName() {
    auto* main = Main();
    if (!main || !main->selectedLanguage()) return "";
    return LanguageName(*main->selectedLanguage());
}

void I18n::SelectLanguage(Language language) {
    Slot().main->SelectLanguage(language);
    // Must follow the selection, because Translate reads the selected table; the other way round
    // the objects would be refilled in the old language.
    RefreshTranslatedObjects();
}

// Unlike SelectLanguage, this does not refresh objects that already show a text.
void I18n::SelectLanguageFromISOName(const std::string& iso) { Slot().main->SelectLanguageFromISOName(iso); }

std::string I18n::GetLanguageBasedOnSystemLanguage(const std::string& deviceLanguage) {
    std::string lower(deviceLanguage);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which would be undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "polish" || lower == "pl" || lower.starts_with("pl-") || lower.starts_with("pl_") ? "pl" : "en";
}

void I18n::RefreshTranslatedObjects() {
    auto& engine = platform::Engine::Current();
    for (auto& object : engine.FindObjectsOfType<I18nTranslatableObject>(true))
        if (object) object->Translate();
    // One rebuild per object that has a reloader, its first one.
    std::set<platform::GameObject*> done;
    for (auto& component : engine.FindObjectsOfType<platform::Component>(true)) {
        if (!component) continue;
        auto* owner = &component->gameObject();
        // An owner turns up once per component found; the set lets it through the first time, so
        // an object with five components is searched once.
        if (!done.insert(owner).second) continue;
        for (auto& c : owner->components()) {
            if (auto* reloader = dynamic_cast<ITranslationsReloader*>(c.get())) {
                reloader->ReloadTranslations();
                break;
            }
        }
    }
}

std::string I18n::GetTranslationByKey(const std::string& key) const {
    const auto& table = Slot().main->selectedTable();
    auto it = table.find(key);
    return it == table.end() ? "???" : it->second;
}

std::vector<std::pair<std::string, std::string>> I18n::GetAvailableValues() {
    auto& main = *Slot().main;
    // Loads the language again, which also replaces the table Get reads. The pairs then come in
    // the hash table's order, which is unspecified.
    main.ReloadSelected();
    return {main.selectedTable().begin(), main.selectedTable().end()};
}

// The component is looked up first, so an object without a Text never asks for its key and logs no
// missing translation.
void I18nText::Translate() {
    if (auto text = gameObject().GetComponent<platform::Text>()) text->SetText(I18n::Get(translationKey));
}

void I18nImage::Translate() {
    if (auto image = gameObject().GetComponent<platform::Image>()) image->SetSprite(I18n::GetSprite(translationKey));
}

}  // namespace game
