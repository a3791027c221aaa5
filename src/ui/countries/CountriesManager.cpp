/*
 * Answers country questions by ISO code: the translated name, the flag sprite and the list of
 * countries the platform's cultures know. Flags come from a map that Awake fills from countryFlags
 * under lower-case codes, so the list must be complete before the manager wakes. Names come from
 * the translations and need no manager.
 */
#include "ui/countries/CountriesManager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/i18n/I18n.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"

namespace game {

namespace {

std::string Cased(std::string text, int (*to)(int)) {
    // Taking unsigned char matters: the C case functions are undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [to](unsigned char c) { return static_cast<char>(to(c)); });
    return text;
}

}  // namespace

void CountriesManager::Awake() {
    Singleton::Awake();
    flagMap_.clear();
    // emplace keeps the first entry, so a code listed twice shows its first flag.
    for (const auto& flag : countryFlags) flagMap_.emplace(Cased(flag.IsoCode(), ::tolower), flag.FlagSprite());
}

// Each sprite name doubles as the country code: "de" updates the entry whose code is exactly "de",
// or adds one if there is none.
void CountriesManager::InsertFlagSprites() {
    for (const auto& sprite : flagSpritesToInsert) {
        auto it = std::find_if(countryFlags.begin(), countryFlags.end(),
                               [&](const CountryFlag& flag) { return flag.IsoCode() == sprite; });
        if (it != countryFlags.end())
            it->UpdateSprite(sprite);
        else
            countryFlags.emplace_back(sprite, sprite);
    }
    flagSpritesToInsert.clear();
}

CountriesManager::Country CountriesManager::GetCountry(const std::string& isoCode) {
    return {isoCode, GetCountryName(isoCode), GetFlagSprite(isoCode)};
}

std::string CountriesManager::GetCountryName(const std::string& isoCode) {
    if (isoCode.empty()) {
        platform::Log::Warning("A country without a code has no name");
        return I18n::Get("UNKNOWN");
    }
    // "pl" and "PL" both look up COUNTRY_PL.
    return I18n::Get("COUNTRY_" + Cased(isoCode, ::toupper));
}

// An unknown code gets the manager's default flag; with no manager at all the sprite is empty.
platform::Sprite CountriesManager::GetFlagSprite(const std::string& isoCode) {
    auto* manager = instance();
    if (!manager) return {};
    auto it = manager->flagMap_.find(Cased(isoCode, ::tolower));
    return it != manager->flagMap_.end() ? it->second : manager->defaultFlagSprite;
}

std::vector<CountriesManager::Country> CountriesManager::GetCountries() {
    std::vector<Country> countries;
    std::set<std::string> seen;
    for (const auto& culture : platform::CultureInfo::GetSpecificCultures()) {
        auto code = culture.RegionCode();
        // Several cultures share a region, such as en-US and es-US, so only the first is kept.
        // Codes of another length, such as the area number 419, are skipped.
        if (code.size() != 2 || !seen.insert(code).second) continue;
        countries.push_back(GetCountry(code));
    }
    return countries;
}

CountriesManager::Country CountriesManager::GetCurrentUserCountry() {
    return GetCountry(platform::RegionInfo::CurrentRegion().TwoLetterISORegionName());
}

void AddCountriesManager(const platform::Ref<platform::GameObject>& parent) {
    if (CountriesManager::instanceExists()) return;
    auto object = platform::GameObject::Create("CountriesManager", parent);
    // Kept inactive while the fields are set: Awake builds the flag map, and on an active object
    // it would run before the list is filled.
    object->SetActive(false);
    auto manager = object->AddComponent<CountriesManager>();
    manager->defaultFlagSprite = "flag_unknown";
    manager->countryFlags = {{"flag_gb", "gb"}, {"flag_pl", "pl"}, {"flag_us", "us"}};
    object->SetActive(true);
}

}  // namespace game
