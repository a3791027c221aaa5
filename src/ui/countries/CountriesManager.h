// Countries as players show them on their profiles: a two-letter ISO 3166 region code turned into its
// translated name ("COUNTRY_" and the upper-cased code) and its flag (looked up in lower case, the
// default flag for a code without one), and the list of every region the platform's cultures know.
// CountriesManager is a single-instance component whose flags are set before it wakes;
// CountryFlagView is the small flag widget with an optional overlay.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"

namespace game {

class CountryFlag {
public:
    CountryFlag() = default;
    CountryFlag(platform::Sprite flagSprite, std::string isoCode)
        : flagSprite_(std::move(flagSprite)), isoCode_(std::move(isoCode)) {}

    const platform::Sprite& FlagSprite() const { return flagSprite_; }
    const std::string& IsoCode() const { return isoCode_; }
    void UpdateSprite(platform::Sprite sprite) { flagSprite_ = std::move(sprite); }

private:
    platform::Sprite flagSprite_;
    std::string isoCode_;
};

class CountriesManager : public Singleton<CountriesManager> {
public:
    struct Country {
        std::string IsoCode;
        std::string DisplayName;
        platform::Sprite Flag;
    };

    platform::Sprite defaultFlagSprite;
    std::vector<CountryFlag> countryFlags;
    // Editing aid: pictures filed into countryFlags under their names as codes by InsertFlagSprites.
    std::vector<platform::Sprite> flagSpritesToInsert;

    // Files flagSpritesToInsert into countryFlags (an existing code gets the new picture, a new one
    // is appended) and empties it.
    void InsertFlagSprites();
    const std::unordered_map<std::string, platform::Sprite>& FlagMap() const { return flagMap_; }

    static Country GetCountry(const std::string& isoCode);
    static std::string GetCountryName(const std::string& isoCode);
    static platform::Sprite GetFlagSprite(const std::string& isoCode);
    // One country per region code, the first culture of a region winning, in the platform's order.
    static std::vector<Country> GetCountries();
    static Country GetCurrentUserCountry();

protected:
    void Awake() override;

private:
    std::unordered_map<std::string, platform::Sprite> flagMap_;
};

class CountryFlagView : public platform::Component {
public:
    platform::Ref<platform::Image> flagIconImage;
    platform::Ref<platform::GameObject> overlay;

    void SetFlag(const platform::Sprite& flag) {
        if (flagIconImage) flagIconImage->SetSprite(flag);
    }
    void SetOverlayActive(bool active) {
        if (overlay) overlay->SetActive(active);
    }
};

// The game's countries manager with the flags it ships, under parent (kept across scenes by it).
void AddCountriesManager(const platform::Ref<platform::GameObject>& parent);

}  // namespace game
