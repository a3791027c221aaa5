/*
 * Turns lists of entrants into ranked JSON answers and keeps the win counts that score real
 * players in the slot tournaments. Book adds a win to one bucket per period and Won reads it back;
 * both compare the bucket's start with PeriodStart, so a bucket runs out without any timer. The
 * rankings hold no state: the caller fills in coinsWon first and hands over the entrants by value,
 * to be sorted here. One type number, 0 to 2, selects the period, the bucket and the reward scale
 * alike.
 */
#include "apps/game-server/StandInRankings.h"

#include <algorithm>
#include <limits>

namespace gameserver {

namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// The position is the type number, and the saved win lists use the same order, so reordering would
// mix up stored periods.
constexpr const char* kTypes[] = {"HOUR", "DAY", "WEEK"};

// Rounds down also for negative times, where % alone gives a negative remainder: -1 with an hour's
// unit gives -3'600'000, not 0.
std::int64_t FloorTo(std::int64_t millis, std::int64_t unit) { return millis - ((millis % unit) + unit) % unit; }

RankingReply Refuse(const std::string& message) {
    return {400, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump(-1, ' ', false,
                                                                                nlohmann::json::error_handler_t::replace)};
}

// The reward of a place: coins for the first three, tokens too for the first; none below.
nlohmann::json PlaceReward(int type, std::int64_t place, std::int64_t& coins, std::int64_t& tokens) {
    // Indexed by type, which the caller must have checked. First place in WEEK gives 50'000 * 20 =
    // 1'000'000 coins and 5 * 20 = 100 tokens; second in DAY gives 100'000 coins and no tokens.
    static constexpr std::int64_t kScale[] = {1, 4, 20};
    static constexpr std::int64_t kCoins[] = {50'000, 25'000, 10'000};
    coins = tokens = 0;
    if (place < 1 || place > 3) return nullptr;
    coins = kCoins[place - 1] * kScale[type];
    tokens = place == 1 ? 5 * kScale[type] : 0;
    auto components = nlohmann::json::array({{{"type", "COINS"}, {"value", coins}}});
    if (tokens > 0) components.push_back({{"type", "TOKENS"}, {"value", tokens}});
    return {{"components", components}};
}

nlohmann::json TournamentRow(const StandInRankings::Entrant& e, int type, std::int64_t place) {
    std::int64_t coins = 0, tokens = 0;
    const auto reward = PlaceReward(type, place, coins, tokens);
    return {{"userId", e.id},
            {"avatarId", e.avatarId},
            {"avatarUrl", e.avatarUrl},
            {"clubId", e.clubId ? nlohmann::json(*e.clubId) : nlohmann::json(nullptr)},
            {"clubName", e.clubName ? nlohmann::json(*e.clubName) : nlohmann::json(nullptr)},
            {"coinsReward", coins},
            {"collectedPoints", e.coinsWon},
            {"level", e.level},
            {"nick", e.nick},
            {"place", place},
            {"tokensReward", tokens},
            {"frameId", e.frameId},
            {"backgroundId", e.backgroundId},
            {"playerTitleId", e.playerTitleId},
            {"reward", reward}};
}

// The position counts from 1 and the percentage falls towards the top: position 5 of 200 gives
// 2.5.
nlohmann::json RankRow(const StandInRankings::Entrant& e, std::int32_t position, std::size_t total) {
    return {{"userId", e.id},
            {"nick", e.nick},
            {"level", e.level},
            {"avatarUrl", e.avatarUrl},
            {"percentOfBestPlayers", 100.0 * position / static_cast<double>(std::max<std::size_t>(total, 1))},
            {"avatarId", e.avatarId},
            {"rankingPosition", position},
            {"points", e.points},
            {"defaultProfilePictureId", e.avatarId},
            {"frameId", e.frameId},
            {"backgroundId", e.backgroundId},
            {"playerTitleId", e.playerTitleId},
            {"countryCode", e.countryCode},
            {"clubName", e.clubName ? nlohmann::json(*e.clubName) : nlohmann::json(nullptr)},
            {"clubId", e.clubId ? nlohmann::json(*e.clubId) : nlohmann::json(nullptr)}};
}

}  // namespace

std::int64_t StandInRankings::PeriodStart(int type, std::int64_t now) {
    if (type == 0) return FloorTo(now, kHour);
    const auto today = FloorTo(now, kDay);
    if (type == 1) return today;
    // 1970-01-01 was a Thursday, three days after a Monday.
    const auto daysSinceMonday = ((today / kDay + 3) % 7 + 7) % 7;
    // Day 10 after the epoch, a Sunday, gives (10 + 3) % 7 = 6 and goes back to day 4, a Monday.
    // Types other than 0 and 1 all end up here.
    return today - daysSinceMonday * kDay;
}

std::optional<int> StandInRankings::TypeOf(const std::string& name) {
    for (int type = 0; type < 3; ++type)
        if (name == kTypes[type]) return type;
    return std::nullopt;
}

// Computed from the clock, with nothing stored. Id 7 earns (7 % 5 + 1) * 400 = 1200 a minute, so
// 13'200 after ten minutes. The added 1 gives a score from the period's first moment.
std::int64_t StandInRankings::InventedWinnings(std::int64_t inventedId, int type, std::int64_t now) {
    const auto minutes = (now - PeriodStart(type, now)) / 60'000;
    return (inventedId % 5 + 1) * 400 * (1 + minutes);
}

void StandInTournamentWins::Book(std::int32_t slotId, std::int64_t won, std::int64_t now) {
    // Leaves before bySlot[slotId] would create an entry for a machine without wins.
    if (won <= 0) return;
    auto& periods = bySlot[slotId];
    for (int type = 0; type < 3; ++type) {
        auto& period = periods[static_cast<std::size_t>(type)];
        const auto start = StandInRankings::PeriodStart(type, now);
        // A different start means the bucket belongs to another period, so its coins must go
        // before the new win is added.
        if (period.start != start) period = {start, 0};
        // Stops at the largest value instead of overflowing; the test subtracts because the sum
        // itself could overflow.
        period.coins = won > std::numeric_limits<std::int64_t>::max() - period.coins ? std::numeric_limits<std::int64_t>::max()
                                                                                      : period.coins + won;
    }
}

std::int64_t StandInTournamentWins::Won(std::int32_t slotId, int type, std::int64_t now) const {
    const auto found = bySlot.find(slotId);
    if (found == bySlot.end() || type < 0 || type > 2) return 0;
    const auto& period = found->second[static_cast<std::size_t>(type)];
    // A bucket from an earlier period counts as 0 but is left as it is. A win at 10:59 is gone
    // from HOUR at 11:00 and still counts in DAY.
    return period.start == StandInRankings::PeriodStart(type, now) ? period.coins : 0;
}

nlohmann::json TournamentWinsToJson(const StandInTournamentWins& wins) {
    auto json = nlohmann::json::object();
    for (const auto& [slot, periods] : wins.bySlot) {
        auto list = nlohmann::json::array();
        // Each period becomes a [start, coins] pair, the shape TournamentWinsFromJson reads back
        // by position.
        for (const auto& p : periods) list.push_back({p.start, p.coins});
        json[std::to_string(slot)] = list;
    }
    return json;
}

StandInTournamentWins TournamentWinsFromJson(const nlohmann::json& json) {
    StandInTournamentWins wins;
    if (!json.is_object()) return wins;
    for (const auto& [slot, list] : json.items()) {
        // Entries without exactly three periods are skipped, but a pair that is too short or a key
        // that is not a number throws.
        if (!list.is_array() || list.size() != 3) continue;
        std::array<StandInTournamentWins::Period, 3> periods;
        for (std::size_t i = 0; i < 3; ++i) periods[i] = {list[i].at(0).get<std::int64_t>(), list[i].at(1).get<std::int64_t>()};
        wins.bySlot[std::stoi(slot)] = periods;
    }
    return wins;
}

RankingReply StandInRankings::SlotTournament(std::int64_t selfId, int type, std::int32_t slotId,
                                             std::vector<Entrant> entrants) {
    // Must come before any row is built, since the type indexes the reward scale.
    if (type < 0 || type > 2) return Refuse("there is no such slot tournament");
    std::stable_sort(entrants.begin(), entrants.end(), [](const Entrant& a, const Entrant& b) {
        return a.coinsWon != b.coinsWon ? a.coinsWon > b.coinsWon : a.id < b.id;
    });
    auto ranking = nlohmann::json::array();
    nlohmann::json own = nullptr;
    std::int64_t place = 0;
    for (const auto& e : entrants) {
        const bool counted = e.coinsWon > 0;
        if (counted) ++place;
        // Entrants without a win sort last, so place already counts all winners: after 7 of them
        // the asking player is shown as 8th. The row limit below does not apply here, so a 73rd
        // place is still reported.
        if (e.id == selfId) own = TournamentRow(e, type, counted ? place : place + 1);
        if (counted && ranking.size() < kTournamentRows) ranking.push_back(TournamentRow(e, type, place));
    }
    const nlohmann::json answer = {{"slotId", slotId}, {"ranking", ranking}, {"userRanking", own}};
    return {200, answer.dump()};
}

RankingReply StandInRankings::Users(std::int64_t selfId, std::vector<Entrant> everyone, std::int32_t page) {
    if (page < 0) return Refuse("the page " + std::to_string(page) + " is not a page");
    std::stable_sort(everyone.begin(), everyone.end(), [](const Entrant& a, const Entrant& b) {
        if (a.level != b.level) return a.level > b.level;
        if (a.points != b.points) return a.points > b.points;
        return a.id < b.id;
    });
    const auto total = everyone.size();
    auto content = nlohmann::json::array();
    // Widened before multiplying, so a large page does not overflow 32 bits. Page 2 starts at
    // index 40, positions 41 to 60; a page past the end has empty content and last set.
    const auto first = static_cast<std::size_t>(page) * kPageSize;
    for (std::size_t i = first; i < total && i < first + kPageSize; ++i)
        content.push_back(RankRow(everyone[i], static_cast<std::int32_t>(i + 1), total));
    nlohmann::json own = nullptr;
    // Searches the whole list, since the asking player may be on another page than the one
    // requested.
    for (std::size_t i = 0; i < total; ++i)
        if (everyone[i].id == selfId) own = RankRow(everyone[i], static_cast<std::int32_t>(i + 1), total);
    const nlohmann::json rankingPage = {{"content", content},
                                        {"number", page},
                                        {"size", kPageSize},
                                        {"totalElements", total},
                                        {"firstPage", page == 0},
                                        {"last", first + kPageSize >= total},
                                        {"lastCacheRefresh", 0}};
    const nlohmann::json answer = {{"rankingPage", rankingPage}, {"userRankingPosition", own}};
    return {200, answer.dump()};
}

}  // namespace gameserver
