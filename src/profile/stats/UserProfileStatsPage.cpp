/*
 * Turns the statistics of the displayed player and of the viewer into rows, and creates the page's
 * groups and separate items from them. UpdateData drives it: for each section a builder pairs the
 * same field of both responses, a helper formats the two values and compares them, and the
 * finished rows go to a new view. Throughout, the first value is the displayed player's and the
 * second the viewer's; swapping them would turn the markers round. The visibility mode is only
 * passed on, and the row view decides whether the viewer's value appears.
 */
#include "profile/stats/UserProfileStatsPage.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/services/NumberFormat.h"

namespace game {

namespace {

// The row's name is looked up here, whereas CreateStatItemGroup takes its group name as the final
// text.
StatRow Row(const std::string& key, std::string value, std::string local, ComparisonResult comparison) {
    return {I18n::Get(key), std::move(value), std::move(local), comparison};
}

// The float's shortest text that reads back as the same single-precision value.
std::string FloatText(float value) {
    // Tries the fewest significant digits first. For 2.5 one digit reads back as 2 and fails, and
    // two digits give "2.5" and match. Nine digits are enough for any finite single-precision
    // value.
    for (int digits = 1; digits <= 9; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) return text;
    }
    // NaN ends up here, because it equals nothing, not even itself, and so fails each comparison
    // in the loop.
    return std::to_string(value);
}

// The league decides first and the level only breaks a tie, so a viewer in a higher league is
// ahead even with a lower level. If either player has no league, the result is EQUAL and no
// pointer is drawn.
ComparisonResult CompareClubLeague(const std::optional<ClubLeagueKey>& user, const std::optional<ClubLeagueKey>& local) {
    if (!user || !local) return ComparisonResult::EQUAL;
    if (user->league != local->league) return local->league > user->league ? ComparisonResult::GREATER : ComparisonResult::SMALLER;
    if (user->leagueLevel != local->leagueLevel)
        return local->leagueLevel > user->leagueLevel ? ComparisonResult::GREATER : ComparisonResult::SMALLER;
    return ComparisonResult::EQUAL;
}

// Here the smaller number is the better one, and having a value beats having none. If the
// displayed player has 0.05 and the viewer 0.01, the result is GREATER. A missing value is written
// as "-" and not left empty, because the row view takes an empty viewer's text to mean no
// comparison.
StatRow LeastChanceRow(const std::optional<float>& user, const std::optional<float>& local) {
    auto text = [](const std::optional<float>& v) { return v ? platform::FormatNumber(static_cast<double>(*v), "0.##") : std::string("-"); };
    ComparisonResult comparison = ComparisonResult::EQUAL;
    if (!user && local) comparison = ComparisonResult::GREATER;
    else if (user && !local) comparison = ComparisonResult::SMALLER;
    else if (user && local && *user != *local) comparison = *user > *local ? ComparisonResult::GREATER : ComparisonResult::SMALLER;
    return Row("STATS_LEAST_CHANCE_WIN", text(user), text(local), comparison);
}

// A wheel that is not in the list counts as 0 spins, so the row is still made. If an id occurs
// twice, the first entry is used.
std::int64_t WheelSpins(const UserStatsWheelOfFortuneResponse& section, std::int64_t wheelId) {
    for (const auto& wheel : section.wheels)
        if (wheel.wheelId == wheelId) return wheel.spins;
    return 0;
}

// Works like WheelSpins: the first entry with the id gives the count, and a box that is not listed
// counts as 0.
std::int32_t OpenedBoxes(const UserStatsLootboxResponse& section, std::int64_t boxId) {
    for (const auto& box : section.userLootBoxes)
        if (box.lootBoxId == boxId) return box.openedLootBoxes;
    return 0;
}

}  // namespace

ComparisonResult UserProfileStatsPage::CompareValues(double value, double local, bool higherIsBetter) {
    // Equality has to be settled first: for a tie with higherIsBetter false, the next line would
    // compare false with false and return GREATER.
    if (local == value) return ComparisonResult::EQUAL;
    // For a ranking, where lower is better, a displayed position of 10 against the viewer's 3
    // gives (3 > 10) == false, which is true, so the viewer is ahead.
    return (local > value) == higherIsBetter ? ComparisonResult::GREATER : ComparisonResult::SMALLER;
}

StatRow UserProfileStatsPage::GetSingleStatIntType(const std::string& key, std::int32_t value, std::int32_t local, bool higherIsBetter) {
    return Row(key, std::to_string(value), std::to_string(local), CompareValues(value, local, higherIsBetter));
}

StatRow UserProfileStatsPage::GetSingleStatLongType(const std::string& key, std::int64_t value, std::int64_t local, bool higherIsBetter) {
    // The texts come from the integers themselves, while the comparison goes through double, which
    // holds integers exactly up to 2^53. Above that, two close values can compare as EQUAL
    // although their texts differ.
    return Row(key, std::to_string(value), std::to_string(local),
               CompareValues(static_cast<double>(value), static_cast<double>(local), higherIsBetter));
}

StatRow UserProfileStatsPage::GetSingleStatSpace(const std::string& key, std::int64_t value, std::int64_t local, bool higherIsBetter) {
    // The pattern groups the thousands, unlike GetSingleStatLongType, which writes bare digits.
    return Row(key, platform::FormatNumber(value, "#,##0.##"), platform::FormatNumber(local, "#,##0.##"),
               CompareValues(static_cast<double>(value), static_cast<double>(local), higherIsBetter));
}

StatRow UserProfileStatsPage::GetSingleStatEngineeringNotation(const std::string& key, std::int64_t value, std::int64_t local,
                                                               bool higherIsBetter) {
    // Only the texts go through the notation. The comparison takes the raw amounts, so a
    // difference that the texts do not show still sets the marker.
    return Row(key, EngineeringNotation::Convert(static_cast<double>(value), 4),
               EngineeringNotation::Convert(static_cast<double>(local), 4),
               CompareValues(static_cast<double>(value), static_cast<double>(local), higherIsBetter));
}

StatRow UserProfileStatsPage::GetSingleStatFloatType(const std::string& key, float value, float local, bool higherIsBetter) {
    // Widening a float to double is exact, so the comparison sees the same values that FloatText
    // writes.
    return Row(key, FloatText(value), FloatText(local), CompareValues(value, local, higherIsBetter));
}

std::vector<StatRow> UserProfileStatsPage::GetMainStats(const UserStatsResponse& user, const UserStatsResponse& local) {
    const auto& u = user.profile;
    const auto& l = local.profile;
    // A player without a league gets an empty text. When that is the viewer, the row view shows no
    // comparison at all, even on a stranger's profile.
    auto league = [](const std::optional<ClubLeagueKey>& key) { return key ? key->GetLeagueName() : std::string(); };
    // The rows draw on three sections of the response: profile, ranking and slotRoom. The ranking
    // passes false because position 1 is the best.
    return {GetSingleStatIntType("LEVEL", u.level, l.level),
            GetSingleStatLongType("STATS_RANKING", user.ranking.position, local.ranking.position, false),
            Row("STATS_CLUB_LEAGUE", league(u.clubLeague), league(l.clubLeague), CompareClubLeague(u.clubLeague, l.clubLeague)),
            GetSingleStatIntType("STATS_LOGIN_STREAK", u.daysInRow, l.daysInRow),
            GetSingleStatIntType("STATS_LONGEST_LOGIN_STREAK", u.biggestDaysInRow, l.biggestDaysInRow),
            GetSingleStatEngineeringNotation("STATS_OWNED_COINS", u.coins, l.coins),
            GetSingleStatSpace("STATS_OWNED_TOKENS", u.tokens, l.tokens),
            GetSingleStatIntType("LIKES_RECEIVED", user.slotRoom.receivedCongratulations, local.slotRoom.receivedCongratulations),
            GetSingleStatIntType("LIKES_SENT", user.slotRoom.sentCongratulations, local.slotRoom.sentCongratulations)};
}

std::vector<StatRow> UserProfileStatsPage::GetSlotStats(const UserStatsSlotResponse& u, const UserStatsSlotResponse& l) {
    return {GetSingleStatSpace("Total spins", u.spins, l.spins),
            GetSingleStatEngineeringNotation("Total payouts", u.coinsWon, l.coinsWon),
            GetSingleStatEngineeringNotation("Highest payout", u.biggestPayout, l.biggestPayout),
            GetSingleStatFloatType("STATS_HIGHEST_MULTIPLIER", u.biggestMultiplier, l.biggestMultiplier)};
}

std::vector<StatRow> UserProfileStatsPage::GetQuestPassStats(const UserStatsQuestPassResponse& u, const UserStatsQuestPassResponse& l) {
    // The total is a field of its own and not the sum of the daily, weekly and monthly counts, so
    // nothing here makes the four rows agree.
    return {GetSingleStatIntType("STATS_REPUTATION_LEVEL", u.reputationLevel, l.reputationLevel),
            GetSingleStatLongType("STATS_COMPLETED_QUESTS_TOTAL", u.completedQuests, l.completedQuests),
            GetSingleStatLongType("STATS_COMPLETED_QUESTS_DAILY", u.completedDailyQuests, l.completedDailyQuests),
            GetSingleStatLongType("STATS_COMPLETED_QUESTS_WEEKLY", u.completedWeeklyQuests, l.completedWeeklyQuests),
            GetSingleStatLongType("STATS_COMPLETED_QUESTS_MONTHLY", u.completedMonthlyQuests, l.completedMonthlyQuests)};
}

std::vector<StatRow> UserProfileStatsPage::GetTreasureHuntStats(const UserStatsTreasureMapResponse& u,
                                                                const UserStatsTreasureMapResponse& l) {
    return {GetSingleStatLongType("Total spins", u.spins, l.spins), GetSingleStatLongType("JACKPOTS", u.jackpots, l.jackpots)};
}

std::vector<StatRow> UserProfileStatsPage::GetWheelOfFortuneStats(const UserStatsWheelOfFortuneResponse& u,
                                                                  const UserStatsWheelOfFortuneResponse& l) {
    // Adds up all listed wheels, whatever their ids, while the three rows below look up ids 1, 2
    // and 3. With 5 spins on wheel 1, 3 on wheel 2 and 2 on a wheel 4, the total is 10 and the
    // rows show 5, 3 and 0.
    auto total = [](const UserStatsWheelOfFortuneResponse& s) {
        std::int64_t sum = 0;
        for (const auto& wheel : s.wheels) sum += wheel.spins;
        return sum;
    };
    return {GetSingleStatEngineeringNotation("STATS_COINS_WON", u.coinsWon, l.coinsWon),
            GetSingleStatSpace("STATS_TOKENS_WON", u.tokensWon, l.tokensWon),
            GetSingleStatLongType("STATS_WHEEL_OF_FORTUNE_TURNOVERS", total(u), total(l)),
            GetSingleStatLongType("Turnover of brown circle", WheelSpins(u, 1), WheelSpins(l, 1)),
            GetSingleStatLongType("Turnover of silver circle", WheelSpins(u, 2), WheelSpins(l, 2)),
            GetSingleStatLongType("Turnover of gold circle", WheelSpins(u, 3), WheelSpins(l, 3))};
}

std::vector<StatRow> UserProfileStatsPage::GetLumoraBetStats(const UserStatsLumoraBetResponse& u, const UserStatsLumoraBetResponse& l) {
    // The win chance has its own helper because it may be absent and a lower value is better; the
    // other rows are compared with higher as better.
    return {GetSingleStatLongType("STATS_ROUNDS_PLAYED", u.roundsPlayed, l.roundsPlayed),
            GetSingleStatLongType("STATS_ROUND_WON", u.roundsWon, l.roundsWon),
            GetSingleStatEngineeringNotation("STATS_COINS_WON", u.coinsWon, l.coinsWon),
            GetSingleStatSpace("STATS_TOKENS_WON", u.tokensWon, l.tokensWon),
            GetSingleStatEngineeringNotation("STATS_BIGGEST_COINS_WIN", u.coinsBiggestPayout, l.coinsBiggestPayout),
            GetSingleStatSpace("STATS_BIGGEST_TOKENS_WIN", u.tokensBiggestPayout, l.tokensBiggestPayout),
            LeastChanceRow(u.smallestWinChance, l.smallestWinChance)};
}

std::vector<StatRow> UserProfileStatsPage::GetMiniRouletteStats(const UserStatsMiniRouletteResponse& u,
                                                                const UserStatsMiniRouletteResponse& l) {
    // The green and gold wins are read from their own fields; nothing here relates them to the
    // rounds won.
    return {GetSingleStatLongType("STATS_ROUNDS_PLAYED", u.roundsPlayed, l.roundsPlayed),
            GetSingleStatLongType("STATS_ROUND_WON", u.roundsWon, l.roundsWon),
            GetSingleStatLongType("STATS_WON_ON_GREEN", u.roundsWonGreen, l.roundsWonGreen),
            GetSingleStatLongType("STATS_WON_ON_GOLD", u.roundsWonGold, l.roundsWonGold),
            GetSingleStatEngineeringNotation("STATS_COINS_WON", u.coinsWon, l.coinsWon),
            GetSingleStatSpace("STATS_TOKENS_WON", u.tokensWon, l.tokensWon),
            GetSingleStatEngineeringNotation("STATS_BIGGEST_COINS_WIN", u.coinsBiggestPayout, l.coinsBiggestPayout),
            GetSingleStatSpace("STATS_BIGGEST_TOKENS_WIN", u.tokensBiggestPayout, l.tokensBiggestPayout)};
}

std::vector<StatRow> UserProfileStatsPage::GetLootboxStats(const UserStatsLootboxResponse& u, const UserStatsLootboxResponse& l) {
    // The first row adds boxes 1 and 2, which the next two rows show singly; box 9 stays out of
    // the sum. With 4, 2 and 5 opened, the rows show 6, 4, 2 and 5.
    return {GetSingleStatIntType("SPINBOX_SPINS", OpenedBoxes(u, 1) + OpenedBoxes(u, 2), OpenedBoxes(l, 1) + OpenedBoxes(l, 2)),
            GetSingleStatIntType("FREE_SPINBOX_SPINS", OpenedBoxes(u, 1), OpenedBoxes(l, 1)),
            GetSingleStatIntType("PREMIUM_SPINBOX_SPINS", OpenedBoxes(u, 2), OpenedBoxes(l, 2)),
            GetSingleStatIntType("MINI_SLOT_SPINS", OpenedBoxes(u, 9), OpenedBoxes(l, 9))};
}

void UserProfileStatsPage::CreateStatItemGroup(const std::string& name, const std::vector<StatRow>& rows,
                                               PlayerProfileVisibilityMode mode) {
    // Without a template or a list to put it in, the group is left out and the rest of the page is
    // still built.
    if (!itemGroupView || !groupsList) return;
    itemGroupView.Instantiate(groupsList)->Init(name, rows, mode);
}

void UserProfileStatsPage::CreateSeparateStatItem(const StatRow& row, PlayerProfileVisibilityMode mode) {
    // Separate items have their own template and list, so either part of the page can be absent
    // without affecting the other.
    if (!separateStatItemView || !separateItemsList) return;
    separateStatItemView.Instantiate(separateItemsList)->Init(row.name, row.value, row.localValue, row.comparison, mode);
}

// Adds eight groups and three separate items to whatever the lists already hold. Nothing is
// removed first, so a second call on the same page would show everything twice. The order of the
// calls sets the order in which the views are created.
void UserProfileStatsPage::UpdateData(const UserStatsResponse& user, const UserStatsResponse& local,
                                      PlayerProfileVisibilityMode mode) {
    CreateStatItemGroup(I18n::Get("MAIN"), GetMainStats(user, local), mode);
    CreateStatItemGroup(I18n::Get("SLOTS"), GetSlotStats(user.slot, local.slot), mode);
    CreateStatItemGroup("Quest Pass", GetQuestPassStats(user.questPass, local.questPass), mode);
    CreateStatItemGroup(I18n::Get("TREASURE_HUNT"), GetTreasureHuntStats(user.treasureMap, local.treasureMap), mode);
    CreateStatItemGroup(I18n::Get("WHEEL_OF_FORTUNE"), GetWheelOfFortuneStats(user.wheelOfFortune, local.wheelOfFortune), mode);
    CreateStatItemGroup(I18n::Get("LUMORA_BET"), GetLumoraBetStats(user.lumoraBet, local.lumoraBet), mode);
    CreateStatItemGroup(I18n::Get("MINI_ROULETTE_INFO_HEADER"), GetMiniRouletteStats(user.miniRoulette, local.miniRoulette), mode);
    CreateStatItemGroup(I18n::Get("OTHER"), GetLootboxStats(user.lootBox, local.lootBox), mode);
    // These three repeat values of the slots group, so that they can be read without opening it.
    // They use the same helpers as GetSlotStats, which keeps texts and markers the same in both
    // places; change the format in both together.
    CreateSeparateStatItem(GetSingleStatSpace("Total spins", user.slot.spins, local.slot.spins), mode);
    CreateSeparateStatItem(GetSingleStatFloatType("Highest multiplier", user.slot.biggestMultiplier, local.slot.biggestMultiplier), mode);
    CreateSeparateStatItem(GetSingleStatEngineeringNotation("Highest payout", user.slot.biggestPayout, local.slot.biggestPayout), mode);
}

}  // namespace game
