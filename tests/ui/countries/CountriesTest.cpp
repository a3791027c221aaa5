// Countries and flags: the code's case, the default flag, the translated names and the region list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/services/Culture.h"
#include "ui/countries/CountriesManager.h"
#include "ui/support/UiFixture.h"

using game::CountriesManager;

namespace {

// The manager gets its flags while inactive and is then activated, so it wakes with them in place.
// The tests afterwards use only the static functions.
class Countries : public uitest::UiFixture {
protected:
    Countries() {
        auto object = platform::GameObject::Create("CountriesManager");
        object->SetActive(false);
        auto manager = object->AddComponent<CountriesManager>();
        manager->defaultFlagSprite = "flag_default";
        // Each entry names the picture first and the code second. The codes differ in case on
        // purpose, so that lookups are tried against both spellings.
        manager->countryFlags = {{"flag_pl", "pl"}, {"flag_gb", "GB"}};
        object->SetActive(true);
    }
    // The device region is static and outlives the fixture, so a region set by one test is cleared
    // before the next.
    ~Countries() override { platform::RegionInfo::SetDeviceRegion(""); }
};

}  // namespace

// Catches a flag map keyed by the code as written, or a name key that keeps the lower case.
TEST_F(Countries, ACodeInEitherCaseGivesOneFlagAndNameAndKeepsItsSpelling) {
    for (const std::string code : {"pl", "PL"}) {
        const auto country = CountriesManager::GetCountry(code);
        EXPECT_EQ(country.IsoCode, code);
        EXPECT_EQ(country.Flag, "flag_pl");
        EXPECT_EQ(country.DisplayName, "Poland");
    }
    EXPECT_EQ(CountriesManager::GetFlagSprite("gb"), "flag_gb");
    // No entry exists for this code, so the default flag is given instead of an empty name.
    EXPECT_EQ(CountriesManager::GetFlagSprite("us"), "flag_default");
    EXPECT_EQ(CountriesManager::GetCountryName("US"), "United States");
}

TEST_F(Countries, ACountryWithoutACodeIsUnknownWithAWarning) {
    // A missing code gives a readable name and a logged warning, not an exception.
    EXPECT_EQ(CountriesManager::GetCountryName(""), "Unknown");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "country"));
}

TEST_F(Countries, TheListHoldsEachRegionOfTheSpecificCulturesOnce) {
    // A multiset keeps repeats, while the set of expected regions drops them. Equal sizes
    // therefore prove that no region is listed twice, and the set comparison proves that none is
    // missing or extra.
    std::multiset<std::string> codes;
    for (const auto& country : CountriesManager::GetCountries()) codes.insert(country.IsoCode);
    std::set<std::string> regions;
    for (const auto& culture : platform::CultureInfo::GetSpecificCultures()) regions.insert(culture.RegionCode());
    EXPECT_EQ(codes.size(), regions.size()) << "a region listed twice";
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()), regions);
    for (const char* code : {"GB", "PL", "US", "DE"}) EXPECT_EQ(codes.count(code), 1u) << code;
}

TEST_F(Countries, TheCurrentCountryIsTheDevicesRegion) {
    EXPECT_EQ(CountriesManager::GetCurrentUserCountry().IsoCode, "US");  // the invariant culture's region
    // Set in lower case but reported as "PL" below, unlike GetCountry, which keeps the spelling it
    // was given.
    platform::RegionInfo::SetDeviceRegion("pl");
    const auto country = CountriesManager::GetCurrentUserCountry();
    EXPECT_EQ(country.IsoCode, "PL");
    EXPECT_EQ(country.Flag, "flag_pl");
}
