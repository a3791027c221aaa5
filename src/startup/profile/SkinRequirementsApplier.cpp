/*
 * Builds the requirement text of a skin and compares skins for sorting. The description gathers
 * its lines in a list first and adds dashes only at the end, when their number is known; the date
 * helpers write its time window. The comparison walks through its keys and stops at the first that
 * differs, with CompareOptional settling the keys that may be absent.
 */
#include "startup/profile/SkinRequirementsApplier.h"

#include <cstdio>
#include <tuple>

#include "foundation/i18n/I18n.h"
#include "startup/common/Placeholders.h"

namespace game {

namespace {

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The year is left out: 3 September gives "03/09".
std::string DayMonth(const DateTime& t) { return TwoDigits(t.day) + "/" + TwoDigits(t.month); }

std::string DayMonthTime(const DateTime& t) {
    return DayMonth(t) + " " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

// Absent before present, then by value.
template <class T>
int CompareOptional(const std::optional<T>& a, const std::optional<T>& b) {
    // A negative result puts a first: none against 5 gives -1, and 5 against 3 gives 1.
    if (a.has_value() != b.has_value()) return a.has_value() ? 1 : -1;
    // Presence is equal by now, so an empty a means both are empty, and neither is dereferenced.
    if (!a || *a == *b) return 0;
    return *a < *b ? -1 : 1;
}

}  // namespace

std::string SkinRequirementsApplier::GetSkinTimeframe(const DateTime& startUtc, const DateTime& endUtc) const {
    return FormatPlaceholders(I18n::Get("AVAILABLE_FROM_TO"), {DayMonthTime(startUtc), DayMonthTime(endUtc)});
}

std::string SkinRequirementsApplier::GetRequirementsDescription(const SkinRequirements& requirements,
                                                                std::optional<SkinObtainingType> obtainingType) const {
    std::vector<std::string> lines;
    const bool none = !requirements.minLevel && !requirements.clubMember && !requirements.startTime && !requirements.endTime;
    // An absent obtaining type equals neither kind and adds no line.
    if (obtainingType == SkinObtainingType::NORMAL && none) lines.push_back(I18n::Get("NORMAL_SKIN_DESCRIPTION"));
    if (obtainingType == SkinObtainingType::OBTAINABLE) lines.push_back(I18n::Get("AVAILABLE_AS_REWARD"));
    // Tests presence, not value, so a minimum level of 0 still gets its line.
    if (requirements.minLevel)
        lines.push_back(FormatPlaceholders(I18n::Get("REQUIRED_LEVEL"), {std::to_string(*requirements.minLevel)}));
    // The comparison holds only for a present true; testing the optional alone would also accept a
    // present false.
    if (requirements.clubMember == true) lines.push_back(I18n::Get("AVAILABLE_FOR_CLUB_MEMBERS"));
    const auto& start = requirements.startTime;
    const auto& end = requirements.endTime;
    if (start && !end) {
        lines.push_back(I18n::Get("AVAILABLE_FROM") + " " + DayMonthTime(DateTime::FromUnixMilliseconds(*start)));
    } else if (!start && end) {
        lines.push_back(I18n::Get("AVAILABLE_TO") + " " + DayMonthTime(DateTime::FromUnixMilliseconds(*end)));
    } else if (start && end) {
        const auto from = DateTime::FromUnixMilliseconds(*start);
        const auto to = DateTime::FromUnixMilliseconds(*end);
        // The year takes part because the text does not show it. A window from 10:00 to 18:00 on 3
        // September gives just "03/09", while one ending at 02:00 the next day shows both ends
        // with their times.
        if (std::tie(from.year, from.month, from.day) == std::tie(to.year, to.month, to.day))
            lines.push_back(I18n::Get("AVAILABLE_ON") + " " + DayMonth(from));
        else
            lines.push_back(GetSkinTimeframe(from, to));
    }
    if (lines.size() == 1) return lines.front();
    std::string text;
    // The break goes before every line but the first, so nothing needs trimming: A and B give
    // "-A\n-B".
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n-" : "-") + lines[i];
    return text;
}

bool SkinListOrder::operator()(const SkinsUserSkinResponse& a, const SkinsUserSkinResponse& b) const {
    if (a.available != b.available) return a.available;
    // Without byRarity the result is 0, which passes the decision on to the next key.
    int c = byRarity ? CompareOptional(a.rarity, b.rarity) : 0;
    if (!c) c = CompareOptional(a.obtainingType, b.obtainingType);
    if (!c) c = CompareOptional(a.requirements.startTime, b.requirements.startTime);
    if (!c) c = CompareOptional(a.requirements.endTime, b.requirements.endTime);
    if (!c) c = CompareOptional(a.requirements.minLevel, b.requirements.minLevel);
    if (!c) c = CompareOptional(a.requirements.clubMember, b.requirements.clubMember);
    // Calling an empty std::function would throw, hence the test.
    if (!c && assetOrder) {
        const auto x = assetOrder(a.id), y = assetOrder(b.id);
        c = x == y ? 0 : (x < y ? -1 : 1);
    }
    // Equal skins give false both ways, as std::stable_sort requires, and so keep their incoming
    // order.
    return c < 0;
}

}  // namespace game
