/*
 * Holds a fixed table of cultures and answers lookups from it. Two further pieces of process-wide
 * state, the chosen culture and the device's region, start empty and are filled by their setters;
 * until then the current culture is the invariant one. The current region is worked out from both
 * at each call. Month names come from separate arrays chosen by language. The shared state has no
 * locking.
 */
#include "platform/services/Culture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

NumberFormatInfo Separators(std::string decimal, std::string group) {
    NumberFormatInfo info;
    info.numberDecimalSeparator = std::move(decimal);
    info.numberGroupSeparator = std::move(group);
    return info;
}

// Polish (and several other languages) group digits with a no-break space, so a number never splits
// across lines.
const char* const kNoBreakSpace = "\u00A0";

// Built on the first call and constant from then on, so references to its entries stay valid until
// the program ends. The invariant culture must stay first, because InvariantCulture() returns the
// front entry. Names are the lookup keys and need to be unique, as a search stops at the first
// match.
const std::vector<CultureInfo>& All() {
    static const std::vector<CultureInfo> cultures{
        CultureInfo("", "Invariant Language (Invariant Country)", "iv", Separators(".", ",")),
        CultureInfo("en", "English", "en", Separators(".", ",")),
        CultureInfo("en-GB", "English (United Kingdom)", "en", Separators(".", ",")),
        CultureInfo("en-US", "English (United States)", "en", Separators(".", ",")),
        CultureInfo("pl", "Polish", "pl", Separators(",", kNoBreakSpace)),
        CultureInfo("pl-PL", "Polish (Poland)", "pl", Separators(",", kNoBreakSpace)),
        // The other regions a player can name as their country.
        CultureInfo("de-DE", "German (Germany)", "de", Separators(",", ".")),
        CultureInfo("de-AT", "German (Austria)", "de", Separators(",", kNoBreakSpace)),
        CultureInfo("de-CH", "German (Switzerland)", "de", Separators(".", "'")),
        CultureInfo("fr-FR", "French (France)", "fr", Separators(",", kNoBreakSpace)),
        CultureInfo("fr-BE", "French (Belgium)", "fr", Separators(",", kNoBreakSpace)),
        CultureInfo("nl-NL", "Dutch (Netherlands)", "nl", Separators(",", ".")),
        CultureInfo("es-ES", "Spanish (Spain)", "es", Separators(",", ".")),
        CultureInfo("es-MX", "Spanish (Mexico)", "es", Separators(".", ",")),
        CultureInfo("pt-PT", "Portuguese (Portugal)", "pt", Separators(",", kNoBreakSpace)),
        CultureInfo("pt-BR", "Portuguese (Brazil)", "pt", Separators(",", ".")),
        CultureInfo("it-IT", "Italian (Italy)", "it", Separators(",", ".")),
        CultureInfo("sv-SE", "Swedish (Sweden)", "sv", Separators(",", kNoBreakSpace)),
        CultureInfo("nb-NO", "Norwegian Bokmål (Norway)", "nb", Separators(",", kNoBreakSpace)),
        CultureInfo("da-DK", "Danish (Denmark)", "da", Separators(",", ".")),
        CultureInfo("fi-FI", "Finnish (Finland)", "fi", Separators(",", kNoBreakSpace)),
        CultureInfo("cs-CZ", "Czech (Czechia)", "cs", Separators(",", kNoBreakSpace)),
        CultureInfo("sk-SK", "Slovak (Slovakia)", "sk", Separators(",", kNoBreakSpace)),
        CultureInfo("hu-HU", "Hungarian (Hungary)", "hu", Separators(",", kNoBreakSpace)),
        CultureInfo("ro-RO", "Romanian (Romania)", "ro", Separators(",", ".")),
        CultureInfo("bg-BG", "Bulgarian (Bulgaria)", "bg", Separators(",", kNoBreakSpace)),
        CultureInfo("el-GR", "Greek (Greece)", "el", Separators(",", ".")),
        CultureInfo("tr-TR", "Turkish (Türkiye)", "tr", Separators(",", ".")),
        CultureInfo("uk-UA", "Ukrainian (Ukraine)", "uk", Separators(",", kNoBreakSpace)),
        CultureInfo("lt-LT", "Lithuanian (Lithuania)", "lt", Separators(",", kNoBreakSpace)),
        CultureInfo("lv-LV", "Latvian (Latvia)", "lv", Separators(",", kNoBreakSpace)),
        CultureInfo("et-EE", "Estonian (Estonia)", "et", Separators(",", kNoBreakSpace)),
        CultureInfo("en-IE", "English (Ireland)", "en", Separators(".", ",")),
        CultureInfo("en-CA", "English (Canada)", "en", Separators(".", ",")),
        CultureInfo("en-AU", "English (Australia)", "en", Separators(".", ",")),
        CultureInfo("en-NZ", "English (New Zealand)", "en", Separators(".", ",")),
        CultureInfo("ja-JP", "Japanese (Japan)", "ja", Separators(".", ",")),
        CultureInfo("ko-KR", "Korean (Korea)", "ko", Separators(".", ",")),
    };
    return cultures;
}

// Empty until a culture is set. Kept inside a function so that it is constructed on first use,
// whatever the order in which other files' statics are initialised.
std::optional<CultureInfo>& Current() {
    static std::optional<CultureInfo> current;
    return current;
}

// An empty text means that the device has named no region.
std::string& DeviceRegion() {
    static std::string region;
    return region;
}

std::string Upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold. It works byte by byte, which suits ASCII region
    // codes but not accented UTF-8 text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const NumberFormatInfo& NumberFormatInfo::InvariantInfo() { return CultureInfo::InvariantCulture().NumberFormat(); }

CultureInfo::CultureInfo(std::string name, std::string englishName, std::string twoLetterIsoName,
                         NumberFormatInfo numberFormat)
    : name_(std::move(name)),
      englishName_(std::move(englishName)),
      twoLetterIsoName_(std::move(twoLetterIsoName)),
      numberFormat_(std::move(numberFormat)) {}

const std::vector<CultureInfo>& CultureInfo::GetCultures() { return All(); }

// Returns copies, so a caller may sort or change the list without touching the table.
std::vector<CultureInfo> CultureInfo::GetSpecificCultures() {
    std::vector<CultureInfo> specific;
    for (const auto& culture : All())
        if (culture.IsSpecificCulture()) specific.push_back(culture);
    return specific;
}

// Takes what follows the first dash: "en-GB" gives "GB", and "pl" gives an empty text. A name with
// two dashes would give everything after the first, so the table's names keep to a single one.
std::string CultureInfo::RegionCode() const {
    const auto dash = name_.find('-');
    return dash == std::string::npos ? std::string() : Upper(name_.substr(dash + 1));
}

// Only the case is normalised, so "gb" and "GB" make the same region; the length and the letters
// aren't checked.
RegionInfo::RegionInfo(std::string twoLetterCode) : code_(Upper(std::move(twoLetterCode))) {}

// The device's region wins over the culture: with "de" set and pl-PL current the answer is DE.
// Without a device region pl-PL gives PL, and a culture that isn't specific falls back to US.
RegionInfo RegionInfo::CurrentRegion() {
    if (!DeviceRegion().empty()) return RegionInfo(DeviceRegion());
    const auto& culture = CultureInfo::CurrentCulture();
    return RegionInfo(culture.IsSpecificCulture() ? culture.RegionCode() : "US");
}

// Kept as given, since RegionInfo upper-cases it on reading. Setting an empty text hands the
// choice back to the current culture.
void RegionInfo::SetDeviceRegion(std::string twoLetterCode) { DeviceRegion() = std::move(twoLetterCode); }

// The match is exact, including case: "en-GB" is found, "en-gb" throws.
const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    for (const auto& culture : All())
        if (culture.Name() == name) return culture;
    throw std::invalid_argument("Culture is not supported: '" + std::string(name) + "' is an invalid culture identifier");
}

// Only the table's two bare languages need a region chosen for them; "en-GB" passes through
// unchanged. Another bare language added to the table would come back without a region unless it
// gets a line here.
const CultureInfo& CultureInfo::CreateSpecificCulture(std::string_view name) {
    if (name == "en") return GetCultureInfo("en-US");
    if (name == "pl") return GetCultureInfo("pl-PL");
    return GetCultureInfo(name);
}

const CultureInfo& CultureInfo::InvariantCulture() { return All().front(); }

// Once a culture has been set, the reference points at the stored value, which a later
// SetCurrentCulture overwrites in place. Copy the result to keep it across a change.
const CultureInfo& CultureInfo::CurrentCulture() {
    const auto& current = Current();
    return current ? *current : InvariantCulture();
}

namespace {

using MonthNames = std::array<const char*, 12>;
constexpr MonthNames kEnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
// The form for a month standing alone, as in a calendar heading: "maj".
constexpr MonthNames kPolishMonths{"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                   "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
// The form used beside a day number: the third of May is "3 maja", not "3 maj". Both Polish arrays
// must keep calendar order, as the month number picks the entry.
constexpr MonthNames kPolishGenitiveMonths{"stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
                                           "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};

std::string Month(const MonthNames& names, int month) {
    // Months count from 1 and the array from 0, so 1 reads entry 0 and 12 reads entry 11. Without
    // this check 0 would wrap to a huge index.
    if (month < 1 || month > 12) throw std::out_of_range("No month " + std::to_string(month));
    return names[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::string CultureInfo::MonthName(int month) const {
    // Chosen by language rather than by full name, so pl and pl-PL share the Polish names. Every
    // other culture gets the English ones, de-DE included.
    return Month(twoLetterIsoName_ == "pl" ? kPolishMonths : kEnglishMonths, month);
}

std::string CultureInfo::MonthGenitiveName(int month) const {
    // English month names don't change beside a day, so the same array serves both methods.
    return Month(twoLetterIsoName_ == "pl" ? kPolishGenitiveMonths : kEnglishMonths, month);
}

// Stores a copy, so the argument needn't outlive the call.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

}  // namespace platform
