#include "apps/game-server/StandInClubTournament.h"

#include <algorithm>
#include <limits>

#include "apps/game-server/StandInServer.h"

namespace gameserver {

namespace {

TournamentReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

// A page of a list: pages from 0, the last one marked.
nlohmann::json PageOf(const std::vector<nlohmann::json>& all, std::int32_t page, std::int32_t size) {
    nlohmann::json content = nlohmann::json::array();
    const auto from = static_cast<std::size_t>(page) * static_cast<std::size_t>(size);
    for (std::size_t i = from; i < all.size() && i < from + static_cast<std::size_t>(size); ++i) content.push_back(all[i]);
    return {{"content", content},
            {"number", page},
            {"size", size},
            {"totalElements", all.size()},
            {"firstPage", page == 0},
            {"last", from + static_cast<std::size_t>(size) >= all.size()},
            {"lastCacheRefresh", 0}};
}

nlohmann::json LeagueOf(const nlohmann::json& club) {
    const auto member = club.value("leagueMember", nlohmann::json::object());
    return member.value("league", nlohmann::json{{"league", "BRONZE"}, {"leagueLevel", 1}});
}

}  // namespace

nlohmann::json TournamentRecordToJson(const StandInTournamentRecord& record) {
    return {{"season", record.season},
            {"points", record.points},
            {"collectedSeason", record.collectedSeason},
            {"collectAnswer", record.collectAnswer}};
}

StandInTournamentRecord TournamentRecordFromJson(const nlohmann::json& json) {
    StandInTournamentRecord record;
    if (!json.is_object()) return record;
    record.season = json.value("season", std::int64_t{0});
    record.points = std::max<std::int64_t>(0, json.value("points", std::int64_t{0}));
    record.collectedSeason = json.value("collectedSeason", std::int64_t{0});
    record.collectAnswer = json.value("collectAnswer", std::string());
    return record;
}

void StandInClubTournament::Begin(Stage stage, std::int64_t now) {
    stage_ = stage;
    const auto today = now - ((now % kDayMillis) + kDayMillis) % kDayMillis;
    if (stage == Stage::Running) {
        start_ = today - 2 * kDayMillis;
        end_ = today + 3 * kDayMillis;
    } else {
        end_ = now - 3'600'000;
        start_ = end_ - 7 * kDayMillis;
    }
}

void StandInClubTournament::OnSpin(Player& player, std::int64_t now) const {
    if (player.clubId == 0 || !Runs(now)) return;
    auto& record = player.clubTournament;
    if (record.season != kSeason) record = {kSeason, 0, record.collectedSeason, record.collectAnswer};
    record.points += kSpinPoints;
}

std::int64_t StandInClubTournament::InventedPoints(std::int64_t memberId, std::int64_t season) {
    return 40 + ((memberId % 1000) * 37 + season * 101) % 960;
}

std::int64_t StandInClubTournament::MemberPoints(const nlohmann::json& member, std::int64_t season) const {
    const auto id = member.value("id", std::int64_t{0});
    if (const Player* real = findPlayer ? findPlayer(id) : nullptr)
        return real->clubTournament.season == season ? real->clubTournament.points : 0;
    return InventedPoints(id, season);
}

std::vector<StandInClubTournament::Standing> StandInClubTournament::Standings(std::int64_t season) const {
    std::vector<Standing> list;
    if (clubs)
        for (auto& club : clubs()) {
            std::int64_t points = 0;
            for (const auto& m : club.value("members", nlohmann::json::array())) points += MemberPoints(m, season);
            list.push_back({std::move(club), points, 0});
        }
    std::stable_sort(list.begin(), list.end(), [](const Standing& a, const Standing& b) {
        if (a.points != b.points) return a.points > b.points;
        return a.club.value("id", std::int64_t{0}) < b.club.value("id", std::int64_t{0});
    });
    for (std::size_t i = 0; i < list.size(); ++i) list[i].place = static_cast<std::int64_t>(i) + 1;
    return list;
}

nlohmann::json StandInClubTournament::RewardOfPlace(std::int64_t place) {
    auto reward = [](std::int64_t coins, std::int64_t tokens) {
        nlohmann::json components = nlohmann::json::array({{{"type", "COINS"}, {"value", coins}}});
        if (tokens > 0) components.push_back({{"type", "TOKENS"}, {"value", tokens}});
        return nlohmann::json{{"components", components}};
    };
    if (place == 1) return reward(5'000'000, 50);
    if (place == 2) return reward(3'000'000, 30);
    if (place == 3) return reward(2'000'000, 20);
    if (place <= 10) return reward(1'000'000, 10);
    return reward(250'000, 0);
}

TournamentReply StandInClubTournament::ClubRanking(const Player& player, std::int32_t page) const {
    std::vector<nlohmann::json> rows;
    nlohmann::json own = nullptr;
    for (const auto& s : Standings(kSeason)) {
        const auto league = LeagueOf(s.club);
        nlohmann::json row = {{"clubId", s.club.value("id", std::int64_t{0})},
                              {"collectedPoints", static_cast<double>(s.points)},
                              {"place", s.place},
                              {"clubName", s.club.value("name", std::string())},
                              {"clubLeague", league},
                              {"clubCurrentLeague", league},
                              {"clubLevel", s.club.value("level", 1)},
                              {"clubAvatarId", s.club.value("avatarId", 0)}};
        if (player.clubId != 0 && row["clubId"] == player.clubId) own = row;
        rows.push_back(std::move(row));
    }
    return {200, nlohmann::json{{"name", "Season " + std::to_string(kSeason)},
                                {"rankingPage", PageOf(rows, page, kPageSize)},
                                {"clubRankingPlace", own}}
                     .dump()};
}

TournamentReply StandInClubTournament::MembersRanking(const Player& player, std::int32_t page) const {
    const nlohmann::json* club = nullptr;
    const auto all = clubs ? clubs() : std::vector<nlohmann::json>();
    for (const auto& c : all)
        if (player.clubId != 0 && c.value("id", std::int64_t{0}) == player.clubId) club = &c;
    if (!club) return Refuse(404, "you are not in a club");
    std::vector<nlohmann::json> rows;
    for (const auto& m : club->value("members", nlohmann::json::array()))
        rows.push_back({{"userId", m.value("id", std::int64_t{0})},
                        {"collectedPoints", static_cast<double>(MemberPoints(m, kSeason))},
                        {"userName", m.value("nick", std::string())},
                        {"userLevel", m.value("level", 1)},
                        {"avatarUrl", m.value("avatarUrl", std::string())},
                        {"avatarId", m.value("avatarId", 0)},
                        {"frameId", m.value("frameId", 0)},
                        {"backgroundId", m.value("backgroundId", 0)},
                        {"playerTitleId", m.value("playerTitleId", 0)}});
    std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        if (a["collectedPoints"] != b["collectedPoints"]) return a["collectedPoints"] > b["collectedPoints"];
        return a["userId"] < b["userId"];
    });
    nlohmann::json own = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]["place"] = i + 1;
        if (rows[i]["userId"] == player.id) own = rows[i];
    }
    return {200, nlohmann::json{{"membersRankingPage", PageOf(rows, page, kPageSize)}, {"userRankingPlace", own}}.dump()};
}

TournamentReply StandInClubTournament::Rewards(const Player& player) const {
    const std::pair<std::int64_t, std::optional<std::int64_t>> bands[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, std::nullopt}};
    nlohmann::json rewards = nlohmann::json::array();
    nlohmann::json current = nullptr;
    std::optional<std::int64_t> place;
    for (const auto& s : Standings(kSeason))
        if (player.clubId != 0 && s.club.value("id", std::int64_t{0}) == player.clubId) place = s.place;
    for (const auto& [from, to] : bands) {
        nlohmann::json band = {{"startingPlace", from},
                               {"finalPlace", to ? nlohmann::json(*to) : nlohmann::json()},
                               {"reward", RewardOfPlace(from)}};
        if (place && *place >= from && (!to || *place <= *to)) current = band;
        rewards.push_back(std::move(band));
    }
    return {200, nlohmann::json{{"rewards", rewards}, {"currentUserReward", current}}.dump()};
}

std::optional<nlohmann::json> StandInClubTournament::Waiting(const Player& player) const {
    if (stage_ != Stage::RewardWaiting || player.clubId == 0 || player.clubTournament.collectedSeason == kSeason)
        return std::nullopt;
    for (const auto& s : Standings(kSeason))
        if (s.club.value("id", std::int64_t{0}) == player.clubId) return RewardOfPlace(s.place);
    return std::nullopt;
}

TournamentReply StandInClubTournament::RewardToCollect(const Player& player) const {
    const auto reward = Waiting(player);
    return {200, nlohmann::json{{"season", LastFinished()},
                                {"reward", reward ? *reward : nlohmann::json()},
                                {"isRewardGivingInProgress", stage_ == Stage::Distributing}}
                     .dump()};
}

TournamentReply StandInClubTournament::Collect(Player& player) {
    if (player.clubTournament.collectedSeason == kSeason && !player.clubTournament.collectAnswer.empty())
        return {200, player.clubTournament.collectAnswer};
    if (stage_ == Stage::Running) return Refuse(409, "the season is still running");
    if (stage_ == Stage::Distributing) return Refuse(409, "the season's rewards are still being handed out");
    const auto reward = Waiting(player);
    if (!reward) return Refuse(404, "no reward of the season waits for you");
    for (const auto& component : reward->at("components")) {
        const auto value = component.value("value", std::int64_t{0});
        if (component.value("type", std::string()) == "COINS") {
            player.previousCoins = player.coins;
            player.coins += std::min(value, std::numeric_limits<std::int64_t>::max() - player.coins);
        } else {
            player.tokens += std::min(value, std::numeric_limits<std::int64_t>::max() - player.tokens);
        }
    }
    player.clubTournament.collectedSeason = kSeason;
    player.clubTournament.collectAnswer =
        nlohmann::json{{"claimedReward", *reward},
                       {"updatedUser", userJson ? nlohmann::json::parse(userJson(player)) : nlohmann::json()},
                       {"levelUpdate", nullptr}}
            .dump();
    return {200, player.clubTournament.collectAnswer};
}

TournamentReply StandInClubTournament::FinishedSeasons(const std::string& language) const {
    nlohmann::json list = nlohmann::json::array();
    for (std::int64_t season = 1; season <= LastFinished(); ++season)
        list.push_back({{"season", season}, {"name", (language == "pl" ? "Sezon " : "Season ") + std::to_string(season)}});
    return {200, list.dump()};
}

TournamentReply StandInClubTournament::SeasonHistory(const Player& player, std::int64_t season, std::int32_t page,
                                                     std::int32_t size) const {
    if (season < 1 || season > LastFinished()) return Refuse(404, "season " + std::to_string(season) + " is not finished");
    if (page < 0 || size < 1 || size > 100) return Refuse(400, "a page is from 0 and holds 1 to 100 rows");
    std::vector<nlohmann::json> rows;
    nlohmann::json own = nullptr;
    for (const auto& s : Standings(season)) {
        nlohmann::json row = {{"clubId", s.club.value("id", std::int64_t{0})},
                              {"place", s.place},
                              {"collectedPoints", static_cast<double>(s.points)},
                              {"clubName", s.club.value("name", std::string())},
                              {"clubAvatarId", s.club.value("avatarId", 0)},
                              {"clubCurrentLeague", LeagueOf(s.club)}};
        if (player.clubId != 0 && row["clubId"] == player.clubId) own = row;
        rows.push_back(std::move(row));
    }
    return {200, nlohmann::json{{"season", season}, {"rankingHistoryPage", PageOf(rows, page, size)},
                                {"clubRankingHistoryPlace", own}}
                     .dump()};
}

}  // namespace gameserver
