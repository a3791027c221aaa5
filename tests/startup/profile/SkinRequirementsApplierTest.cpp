// The requirements text of a skin and the order of skin lists.
#include <gtest/gtest.h>

#include <vector>

#include "ProfileFixture.h"
#include "startup/common/Placeholders.h"
#include "startup/profile/SkinRequirementsApplier.h"

using namespace game;

namespace {

class SkinRequirementsText : public profiletest::ProfileTest {};

std::int64_t Millis(DateTime t) { return t.ToUnixMilliseconds(); }

// An argument left out stays absent, which differs from a value of false or 0: with the NORMAL
// type, no requirement at all gives the normal description, while a club flag of false gives an
// empty text.
SkinRequirements Requires(std::optional<std::int64_t> level, std::optional<bool> club = std::nullopt,
                          std::optional<std::int64_t> start = std::nullopt, std::optional<std::int64_t> end = std::nullopt) {
    SkinRequirements r;
    r.minLevel = level;
    r.clubMember = club;
    r.startTime = start;
    r.endTime = end;
    return r;
}

}  // namespace

// Catches a dash or trailing break on a single line, lines in the wrong order, a false club flag
// counted as a requirement, a "-" left on an empty text, and days compared off UTC.
TEST_F(SkinRequirementsText, EachCaseGivesItsLinesInOrder) {
    // Expected texts come from the same localisation keys as the applier's, so the cases check
    // structure and order, not wording.
    const auto level = [](int n) { return FormatPlaceholders(I18n::Get("REQUIRED_LEVEL"), {std::to_string(n)}); };
    // These two times share a day only in UTC. One hour east the end falls on 4 May at 00:59:59;
    // one hour west the start falls on 2 May at 23:30. Either shift would turn the single date
    // into a range.
    const auto dayStart = Millis({2024, 5, 3, 0, 30, 0});
    const auto dayEnd = Millis({2024, 5, 3, 23, 59, 59});
    // The single-digit day, month, hour, minute and second make missing zero padding show, and
    // 04/05 fixes the day before the month.
    const auto nextDay = Millis({2024, 5, 4, 8, 5, 9});
    struct Case {
        const char* name;
        SkinRequirements requirements;
        std::optional<SkinObtainingType> type;
        // Dashes appear only from two lines up, and a break stands between lines, not after the
        // last.
        std::string text;
    } cases[] = {
        {"level only", Requires(30), SkinObtainingType::NORMAL, level(30)},
        {"nothing", Requires(std::nullopt), SkinObtainingType::NORMAL, I18n::Get("NORMAL_SKIN_DESCRIPTION")},
        {"reward and level", Requires(5), SkinObtainingType::OBTAINABLE,
         "-" + I18n::Get("AVAILABLE_AS_REWARD") + "\n-" + level(5)},
        {"false club flag only", Requires(std::nullopt, false), SkinObtainingType::NORMAL, ""},
        {"no type, no requirement", Requires(std::nullopt), std::nullopt, ""},
        {"club", Requires(std::nullopt, true), std::nullopt, I18n::Get("AVAILABLE_FOR_CLUB_MEMBERS")},
        {"one UTC day", Requires(std::nullopt, std::nullopt, dayStart, dayEnd), std::nullopt,
         I18n::Get("AVAILABLE_ON") + " 03/05"},
        {"two days", Requires(std::nullopt, std::nullopt, dayStart, nextDay), std::nullopt,
         FormatPlaceholders(I18n::Get("AVAILABLE_FROM_TO"), {"03/05 00:30:00", "04/05 08:05:09"})},
        {"start only", Requires(std::nullopt, std::nullopt, nextDay), std::nullopt,
         I18n::Get("AVAILABLE_FROM") + " 04/05 08:05:09"},
        {"all", Requires(2, true, std::nullopt, nextDay), SkinObtainingType::OBTAINABLE,
         "-" + I18n::Get("AVAILABLE_AS_REWARD") + "\n-" + level(2) + "\n-" + I18n::Get("AVAILABLE_FOR_CLUB_MEMBERS") +
             "\n-" + I18n::Get("AVAILABLE_TO") + " 04/05 08:05:09"},
    };
    SkinRequirementsApplier applier;
    // One applier serves every case in turn, so text left over from an earlier case would show in
    // a later one.
    for (const auto& c : cases) EXPECT_EQ(applier.GetRequirementsDescription(c.requirements, c.type), c.text) << c.name;
}

// Catches a key applied out of turn, present values sorted before absent ones, an unstable sort, and
// rarity used on pages that do not sort by it.
TEST(SkinListOrderTest, TheEightKeysApplyInTurnWithAbsentFirstAndTiesKeptInPlace) {
    // Everything but the id and availability stays absent, so each skin below differs from a plain
    // one in a single sort key.
    auto skin = [](int id, bool available) {
        SkinsUserSkinResponse s;
        s.id = id;
        s.available = available;
        return s;
    };
    std::vector<SkinsUserSkinResponse> skins;
    auto unavailable = skin(1, false);
    // Rare goes in ahead of common: without the rarity key they stay 2, 3 as ties, and with it
    // they turn to 3, 2.
    auto rare = skin(2, true);
    rare.rarity = SkinRarity::RARE;
    auto common = skin(3, true);
    common.rarity = SkinRarity::COMMON;
    auto obtainable = skin(4, true);
    obtainable.obtainingType = SkinObtainingType::OBTAINABLE;
    auto normal = skin(5, true);
    normal.obtainingType = SkinObtainingType::NORMAL;
    auto late = skin(6, true);
    late.requirements.startTime = 200;
    auto early = skin(7, true);
    early.requirements.startTime = 100;
    auto ends = skin(8, true);
    ends.requirements.endTime = 5;
    auto level = skin(9, true);
    level.requirements.minLevel = 3;
    auto clubTrue = skin(10, true);
    clubTrue.requirements.clubMember = true;
    // A false flag is a present value here: it sorts after the absent ones and before true, hence
    // 11 before 10.
    auto clubFalse = skin(11, true);
    clubFalse.requirements.clubMember = false;
    auto orderLate = skin(12, true);
    auto orderEarly = skin(13, true);
    auto tieA = skin(14, true);
    auto tieB = skin(15, true);
    skins = {unavailable, rare, common, obtainable, normal, late, early, ends, level, clubTrue, clubFalse, orderLate, orderEarly, tieA, tieB};
    SkinListOrder order;
    // Skins 2, 3, 14 and 15 all get 5 and keep their input order, between 13 with 1 and 12 with 9.
    order.assetOrder = [](std::optional<std::int32_t> id) { return id == 12 ? 9 : (id == 13 ? 1 : 5); };

    auto sorted = skins;
    SortSkins(sorted, order);
    std::vector<int> ids;
    for (const auto& s : sorted) ids.push_back(*s.id);
    // No rarity key: rare (2) and common (3) tie with the other plain skins.
    EXPECT_EQ(ids, (std::vector<int>{13, 2, 3, 14, 15, 12, 11, 10, 9, 8, 7, 6, 5, 4, 1}))
        << "absent obtaining types first, then the time, level and club keys, then the asset order";

    order.byRarity = true;
    // Start again from the unsorted input; a stable sort of the earlier result would carry its
    // order into the ties.
    sorted = skins;
    SortSkins(sorted, order);
    EXPECT_EQ(*sorted[0].id, 13);
    // Index 12 of 15, behind even the obtainable skin 4, so rarity outranks the obtaining type;
    // only availability comes before it, which keeps skin 1 last.
    EXPECT_EQ(*sorted[sorted.size() - 3].id, 3) << "common after every skin without a rarity";
    EXPECT_EQ(*sorted[sorted.size() - 2].id, 2);
    EXPECT_EQ(*sorted.back().id, 1);
}
