// The cultures the platform knows (invariant, English, British English, Polish) with their number
// separators, the regions of the specific ones, and the current culture that number texts follow. The game installs the device
// language's culture at start-up; until then the current culture is the invariant one, so a run never
// depends on the machine's locale. Main thread only; tests that change the current culture restore it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct NumberFormatInfo {
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    std::string negativeSign = "-";
    std::string naNSymbol = "NaN";
    std::string positiveInfinitySymbol = "\u221E";
    std::string negativeInfinitySymbol = "-\u221E";

    static const NumberFormatInfo& InvariantInfo();
};

class CultureInfo {
public:
    CultureInfo(std::string name, std::string englishName, std::string twoLetterIsoName, NumberFormatInfo numberFormat);

    // "" for the invariant culture, else "en", "en-GB", "pl-PL", ...
    const std::string& Name() const { return name_; }
    // "English", "Polish", "English (United Kingdom)", ...
    const std::string& EnglishName() const { return englishName_; }
    const std::string& TwoLetterISOLanguageName() const { return twoLetterIsoName_; }
    const NumberFormatInfo& NumberFormat() const { return numberFormat_; }
    // A language without a region ("en"); the invariant culture is neither neutral nor specific.
    bool IsNeutralCulture() const { return !name_.empty() && name_.find('-') == std::string::npos; }
    bool IsSpecificCulture() const { return name_.find('-') != std::string::npos; }
    // The two-letter region code of a specific culture ("GB" for "en-GB"), else "".
    std::string RegionCode() const;
    // The full name of the month (1 to 12) in the culture's language: English unless Polish.
    std::string MonthName(int month) const;
    // The name as it reads after a day ("05 stycznia" in Polish); the plain name in English.
    std::string MonthGenitiveName(int month) const;

    // Every culture, neutral ones ("en") before their specific ones ("en-GB", "en-US").
    static const std::vector<CultureInfo>& GetCultures();
    // The specific cultures, in the order of GetCultures.
    static std::vector<CultureInfo> GetSpecificCultures();
    // The culture of that exact name; std::invalid_argument for a name the platform does not know.
    static const CultureInfo& GetCultureInfo(std::string_view name);
    // A specific culture: "en" gives "en-US", "pl" gives "pl-PL", a specific name itself.
    static const CultureInfo& CreateSpecificCulture(std::string_view name);

    static const CultureInfo& InvariantCulture();
    // Valid until the next SetCurrentCulture.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);

private:
    std::string name_;
    std::string englishName_;
    std::string twoLetterIsoName_;
    NumberFormatInfo numberFormat_;
};

// A country or region as ISO 3166 names it.
class RegionInfo {
public:
    // "GB", "PL", ...; upper case.
    explicit RegionInfo(std::string twoLetterCode);

    const std::string& TwoLetterISORegionName() const { return code_; }

    // The device's region: its own setting, else the region of the current culture when that is a
    // specific one, else "US" (the invariant culture's region).
    static RegionInfo CurrentRegion();
    // Sets the device's region ("" goes back to following the culture).
    static void SetDeviceRegion(std::string twoLetterCode);

private:
    std::string code_;
};

}  // namespace platform
