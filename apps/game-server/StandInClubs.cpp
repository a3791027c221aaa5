#include "apps/game-server/StandInClubs.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <limits>
#include <regex>

#include "apps/game-server/StandInServer.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/model/Club.h"
#include "foundation/model/User.h"

namespace gameserver {

namespace {

ClubReply Refuse(int status, const std::string& message) {
    return {status, nlohmann::json{{"message", message}, {"hash", "stand-in"}}.dump()};
}

nlohmann::json RoleJson(const std::string& role) {
    const bool leader = role == "LEADER";
    const bool deputy = role == "DEPUTY_LEADER";
    return {{"role", role},
            {"applicationsManagement", leader || deputy},
            {"clubInvitations", leader || deputy},
            {"kickingMembers", leader},
            {"skillUpgrading", leader}};
}

constexpr std::size_t kPageSize = 20;
const char* const kLeagues[] = {"BRONZE", "SILVER", "GOLD", "DIAMOND", "MASTER", "ELITE_OF_ELITES"};
const char* const kSkills[] = {"MEMBERS",       "EXP",           "RANK_POINTS",        "TIME_REWARDS", "DAILY_REWARDS",
                               "COINS_PURCHASES_REWARD", "QUEST_REWARDS", "CLUB_QUEST_REWARDS", "WHEEL_OF_FORTUNE_INTERVAL"};

int LeagueIndex(const std::string& league) {
    for (int i = 0; i < 6; ++i)
        if (league == kLeagues[i]) return i;
    return -1;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A list as one page of the client's Page JSON.
nlohmann::json PageOf(const std::vector<nlohmann::json>& all, std::int32_t page) {
    nlohmann::json content = nlohmann::json::array();
    const std::size_t from = static_cast<std::size_t>(page) * kPageSize;
    for (std::size_t i = from; i < all.size() && i < from + kPageSize; ++i) content.push_back(all[i]);
    return {{"content", content},
            {"number", page},
            {"size", kPageSize},
            {"totalElements", all.size()},
            {"firstPage", page == 0},
            {"last", from + kPageSize >= all.size()},
            {"lastCacheRefresh", 0}};
}

// Orders JSON records by a field: texts without letter case, the rest by value.
void SortBy(std::vector<nlohmann::json>& list, const std::string& field, bool ascending) {
    auto key = [&](const nlohmann::json& m) -> nlohmann::json {
        const auto& v = m.at(field);
        if (v.is_string()) return Lower(v.get<std::string>());
        return v.is_null() ? nlohmann::json(0) : v;
    };
    std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    });
}

// The multiplier a skill gives at a level, 1 changing nothing.
double SkillMultiplier(const std::string& skill, std::int32_t level) {
    const double steps = level - 1;
    if (skill == "MEMBERS") return 2.0 + 0.5 * steps;
    if (skill == "TIME_REWARDS") return 1.0 - 0.1 * steps;
    if (skill == "WHEEL_OF_FORTUNE_INTERVAL") return 1.0 - 0.05 * steps;
    return 1.0 + 0.05 * steps;
}

// The club name rule of founding and of the settings.
bool ValidClubName(const std::string& name) {
    static const std::regex rule(R"(^(?!\s)[A-Za-z0-9 \-]{4,20}$)", std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(name, rule);
}

std::optional<std::int64_t> WholeNumber(const nlohmann::json& body, const char* field) {
    if (!body.is_object() || !body.contains(field) || !body[field].is_number_integer()) return std::nullopt;
    return body[field].get<std::int64_t>();
}

}  // namespace

StandInClubs StandInClubs::FromDataDir(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "clubs" / "standin_clubs.json";
    std::ifstream in(file);
    if (!in) throw ServerSetupError("cannot read " + file.string());
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("clubs") || !json["clubs"].is_array())
        throw ServerSetupError(file.string() + " is not a JSON object with a list of clubs");
    StandInClubs clubs;
    clubs.clubs_ = json["clubs"];
    try {
        for (const auto& club : clubs.clubs_) {
            // Each club must read as the client's record, and have members of which exactly one leads.
            (void)game::JsonSettings::Deserialize<game::Club>(clubs.ClubJson(club).dump());
            const auto& members = club.at("members");
            if (!members.is_array() || members.empty()) throw ServerSetupError("a club without members");
            const auto leaders = std::count_if(members.begin(), members.end(),
                                               [](const nlohmann::json& m) { return m.value("role", "") == "LEADER"; });
            if (leaders != 1) throw ServerSetupError("club " + club.value("name", "") + " needs exactly one leader");
            for (const auto& m : members) (void)game::JsonSettings::Deserialize<game::ClubMemberProfile>(m.dump());
        }
        clubs.inventedCount_ = clubs.clubs_.size();
        // Plain clubs, one invented leader each, of every status and tier in turn.
        const char* const first[] = {"Royal", "Silver", "Lucky", "Wild", "Happy", "Midnight", "Crystal", "Neon"};
        const char* const second[] = {"Aces", "Dragons", "Jackpots", "Foxes", "Rollers"};
        const char* const statuses[] = {"OPEN", "APPLICATION", "CLOSED"};
        for (int k = 0; k < 40; ++k) {
            const std::int64_t id = 101 + k;
            const std::string name = std::string(first[k % 8]) + " " + second[k / 8];
            nlohmann::json leader = {{"id", 2000001000 + k}, {"nick", "Host" + std::to_string(k + 1)}, {"level", 10 + k},
                                     {"avatarId", k % 4}, {"frameId", 0}, {"clubLeaguePoints", 10.0 * k}, {"role", "LEADER"}};
            leader.update(RoleJson("LEADER"));
            clubs.clubs_.push_back({{"id", id},
                                    {"name", name},
                                    {"avatarId", k % 6},
                                    {"level", 1 + k % 30},
                                    {"points", 50.0 * k},
                                    {"requiredPoints", 4000},
                                    {"status", statuses[k % 3]},
                                    {"createdAt", "2026-02-" + std::string(k % 28 < 9 ? "0" : "") + std::to_string(k % 28 + 1)},
                                    {"maxMembersCount", k % 7 == 6 ? 1 : 20},
                                    {"league", kLeagues[k % 6]},
                                    {"leagueLevel", k / 6 % 5 + 1},
                                    {"leaguePoints", 2000.0 - 37.0 * k},
                                    {"members", nlohmann::json::array({leader})}});
        }
    } catch (const ServerSetupError&) {
        throw;
    } catch (const std::exception& e) {
        throw ServerSetupError(file.string() + ": " + e.what());
    }
    return clubs;
}

const nlohmann::json* StandInClubs::Find(std::int64_t clubId) const {
    for (const auto& club : clubs_)
        if (club.value("id", std::int64_t{0}) == clubId && !club.value("closed", false)) return &club;
    return nullptr;
}

void StandInClubs::StartInClub(Player& player, const std::string& role) const {
    if (clubs_.empty() || (role != "MEMBER" && role != "LEADER")) return;
    player.clubId = clubs_.front().value("id", std::int64_t{0});
    player.clubRole = role;
}

nlohmann::json StandInClubs::Members(const nlohmann::json& club) const {
    const auto id = club.value("id", std::int64_t{0});
    std::vector<const Player*> real;
    if (players)
        for (const auto* p : players())
            if (p->clubId == id) real.push_back(p);
    const bool realLeader = std::any_of(real.begin(), real.end(), [](const Player* p) { return p->clubRole == "LEADER"; });
    nlohmann::json members = nlohmann::json::array();
    for (auto m : club.at("members")) {
        // A real leader takes the invented leader's place, who stays on as deputy.
        if (realLeader && m.value("role", "") == "LEADER") {
            const auto deputy = RoleJson("DEPUTY_LEADER");
            m.update(deputy);
        }
        members.push_back(m);
    }
    for (const auto* p : real) {
        nlohmann::json m = {{"id", p->id},       {"nick", p->nick},         {"level", p->level},
                            {"avatarUrl", p->avatarUrl}, {"avatarId", p->avatarId}, {"frameId", p->frameId},
                            {"backgroundId", p->backgroundId}, {"playerTitleId", p->playerTitleId},
                            {"clubLeaguePoints", 0.0}, {"lastLogin", nullptr}};
        m.update(RoleJson(p->clubRole));
        members.push_back(m);
    }
    return members;
}

nlohmann::json StandInClubs::ClubJson(const nlohmann::json& club) const {
    const auto members = club.contains("members") && club["members"].is_array() ? Members(club) : nlohmann::json::array();
    std::string leader;
    std::int64_t leaderId = 0;
    for (const auto& m : members)
        if (m.value("role", "") == "LEADER") {
            leader = m.value("nick", "");
            leaderId = m.value("id", std::int64_t{0});
        }
    const double points = club.value("points", 0.0);
    const auto required = club.value("requiredPoints", std::int64_t{1});
    const auto level = club.value("level", 1);
    return {{"id", club.value("id", std::int64_t{0})},
            {"name", club.value("name", "")},
            {"avatarId", club.value("avatarId", 0)},
            {"level", level},
            {"points", points},
            {"requiredPoints", required},
            {"pointsNorm", level >= game::Club::MaxLevel || required <= 0 ? 1.0 : std::min(1.0, points / static_cast<double>(required))},
            {"membersCount", members.size()},
            {"maxMembersCount", club.value("maxMembersCount", 20)},
            {"status", club.value("status", "OPEN")},
            {"createdAt", club.value("createdAt", "")},
            {"leader", leader},
            {"leaderId", leaderId},
            {"leagueMember",
             {{"league", {{"league", club.value("league", "BRONZE")}, {"leagueLevel", club.value("leagueLevel", 1)}}},
              {"leaguePoints", club.value("leaguePoints", 0.0)}}},
            {"skillMultipliers", nlohmann::json::object()},
            {"deputyLeaderPermissions", club.value("deputyLeaderPermissions", nlohmann::json::object())},
            {"currentSeasonWinner", false}};
}

std::optional<nlohmann::json> StandInClubs::ClubOf(const Player& player) const {
    const auto* club = player.clubId ? Find(player.clubId) : nullptr;
    if (!club) return std::nullopt;
    return ClubJson(*club);
}

std::optional<nlohmann::json> StandInClubs::RoleOf(const Player& player) const {
    if (!player.clubId || !Find(player.clubId)) return std::nullopt;
    return RoleJson(player.clubRole);
}

std::optional<nlohmann::json> StandInClubs::ClubOfInvented(int k) const {
    if (inventedCount_ == 0 || k < 0) return std::nullopt;
    const auto& club = clubs_[static_cast<std::size_t>(k) % inventedCount_];
    if (club.value("closed", false)) return std::nullopt;
    return ClubJson(club);
}

ClubReply StandInClubs::UserClub(const Player& player) const {
    const auto club = ClubOf(player);
    if (!club) return Refuse(404, "you are not in a club");
    return {200, nlohmann::json{{"club", *club}, {"clubMemberRoleResponse", *RoleOf(player)}}.dump()};
}

ClubReply StandInClubs::ClubById(std::int64_t clubId) const {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    return {200, ClubJson(*club).dump()};
}

ClubReply StandInClubs::MembersList(std::int64_t clubId, const std::string& sortBy, const std::string& order) const {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (order != "ASC" && order != "DESC" && !order.empty()) return Refuse(400, "order must be ASC, DESC or empty");
    auto members = Members(*club);
    if (!sortBy.empty() && !order.empty()) {
        if (!members.front().contains(sortBy)) return Refuse(400, "members cannot be sorted by " + sortBy);
        // Roles sort by rank (leader first), nicknames without letter case, the rest by value.
        auto key = [&](const nlohmann::json& m) -> nlohmann::json {
            const auto& v = m[sortBy];
            if (sortBy == "role") {
                const auto role = v.get<std::string>();
                return role == "LEADER" ? 0 : role == "DEPUTY_LEADER" ? 1 : 2;
            }
            if (v.is_string()) {
                auto s = v.get<std::string>();
                std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                return s;
            }
            return v.is_null() ? nlohmann::json(0) : v;
        };
        std::vector<nlohmann::json> list(members.begin(), members.end());
        std::stable_sort(list.begin(), list.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
            return order == "ASC" ? key(a) < key(b) : key(b) < key(a);
        });
        members = list;
    }
    return {200, members.dump()};
}

ClubReply StandInClubs::Invite(const Player& player, std::int64_t clubId, std::int64_t userId) {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("clubInvitations", false)) return Refuse(403, "you may not invite players");
    if (userId == player.id) return Refuse(400, "you cannot invite yourself");
    if (knownPlayer && !knownPlayer(userId)) return Refuse(404, "there is no player " + std::to_string(userId));
    if (players)
        for (const auto* p : players())
            if (p->id == userId && p->clubId == clubId) return Refuse(400, "the player is already in your club");
    if (const auto* club = Find(clubId); club && MemberOf(*club, userId)) return Refuse(400, "the player is already in your club");
    if (!invitations_.insert({clubId, userId}).second) return Refuse(400, "the player has been invited already");
    return {200, ""};
}

ClubReply StandInClubs::JoinByInvitation(Player& player, std::int64_t clubId) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != 0 && Find(player.clubId)) return Refuse(400, "leave your club before joining another");
    if (MembersCount(*club) >= club->value("maxMembersCount", 20)) return Refuse(400, "this club is full");
    player.clubId = clubId;
    player.clubRole = "MEMBER";
    invitations_.erase({clubId, player.id});
    return {200, ProfileJson(player)};
}

std::vector<std::tuple<std::int64_t, std::string, std::string>> StandInClubs::OpenClubs() const {
    std::vector<std::tuple<std::int64_t, std::string, std::string>> open;
    for (const auto& club : clubs_) {
        if (club.value("closed", false) || club.value("status", "OPEN") != "OPEN") continue;
        if (MembersCount(club) >= club.value("maxMembersCount", 20)) continue;
        const auto id = club.value("id", std::int64_t{0});
        const auto real = players ? players() : std::vector<const Player*>{};
        if (std::any_of(real.begin(), real.end(), [&](const Player* p) { return p->clubId == id; })) continue;
        const auto json = ClubJson(club);
        open.emplace_back(json.value("id", std::int64_t{0}), json.value("name", ""), json.value("leader", ""));
    }
    return open;
}

std::string StandInClubs::NameOf(std::int64_t clubId) const {
    const auto* club = Find(clubId);
    return club ? club->value("name", "") : std::string();
}

nlohmann::json* StandInClubs::FindMutable(std::int64_t clubId) {
    for (auto& club : clubs_)
        if (club.value("id", std::int64_t{0}) == clubId && !club.value("closed", false)) return &club;
    return nullptr;
}

std::int32_t StandInClubs::MembersCount(const nlohmann::json& club) const { return static_cast<std::int32_t>(Members(club).size()); }

std::string StandInClubs::ProfileJson(const Player& player) const {
    if (!userJson) return "{}";
    return nlohmann::json::parse(userJson(player)).at("profile").dump();
}

ClubReply StandInClubs::ClubsList(const std::string& filter, const std::string& sortBy, const std::string& order,
                                  std::int32_t page) const {
    if (page < 0) return Refuse(400, "the page must be 0 or more");
    if (order != "ASC" && order != "DESC" && !order.empty()) return Refuse(400, "order must be ASC, DESC or empty");
    const auto wanted = Lower(filter);
    std::vector<nlohmann::json> list;
    for (const auto& club : clubs_) {
        if (club.value("closed", false)) continue;
        auto json = ClubJson(club);
        if (Lower(json.value("name", "")).find(wanted) != std::string::npos) list.push_back(std::move(json));
    }
    if (!sortBy.empty() && !order.empty()) {
        static const std::set<std::string> fields = {"name", "level", "membersCount", "maxMembersCount", "status", "leader"};
        if (!fields.count(sortBy)) return Refuse(400, "clubs cannot be sorted by " + sortBy);
        SortBy(list, sortBy, order == "ASC");
    }
    return {200, PageOf(list, page).dump()};
}

ClubReply StandInClubs::Leagues() const {
    nlohmann::json leagues = nlohmann::json::array();
    for (int l = 0; l < 6; ++l)
        for (int level = 1; level <= 5; ++level)
            leagues.push_back({{"id", {{"league", kLeagues[l]}, {"leagueLevel", level}}},
                               {"rewardPoints", 100 * (l * 5 + level)},
                               {"promotionBound", 1},
                               {"demotionBound", 2}});
    return {200, leagues.dump()};
}

ClubReply StandInClubs::Ranking(const std::optional<std::pair<std::string, std::int32_t>>& league, std::int32_t page,
                                const std::string& filter) const {
    if (page < 0) return Refuse(400, "the page must be 0 or more");
    if (league && (LeagueIndex(league->first) < 0 || league->second < 1 || league->second > 5))
        return Refuse(400, "there is no league " + league->first + " " + std::to_string(league->second));
    std::vector<nlohmann::json> entries;
    for (const auto& club : clubs_) {
        if (club.value("closed", false)) continue;
        const auto json = ClubJson(club);
        const auto& key = json["leagueMember"]["league"];
        if (league && (key.value("league", "") != league->first || key.value("leagueLevel", 0) != league->second)) continue;
        const double leaguePoints = json["leagueMember"].value("leaguePoints", 0.0);
        const auto tier = LeagueIndex(key.value("league", "")) * 5 + key.value("leagueLevel", 1);
        entries.push_back({{"clubId", json["id"]},
                           {"avatarId", json["avatarId"]},
                           {"clubName", json["name"]},
                           {"clubLevel", json["level"]},
                           {"leagueId", key},
                           {"leaguePoints", leaguePoints},
                           {"rankingPoints", leaguePoints + 1000.0 * tier},
                           {"clubPoints", static_cast<std::int64_t>(json.value("points", 0.0))},
                           {"clubLeaderName", json["leader"]},
                           {"clubLeaderId", json["leaderId"]},
                           {"clubMembersCount", json["membersCount"]},
                           {"clubMaxMembersCount", json["maxMembersCount"]}});
    }
    SortBy(entries, league ? "leaguePoints" : "rankingPoints", false);
    const auto wanted = Lower(filter);
    std::vector<nlohmann::json> shown;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]["rankingPosition"] = static_cast<std::int32_t>(i + 1);
        if (Lower(entries[i].value("clubName", "")).find(wanted) != std::string::npos) shown.push_back(entries[i]);
    }
    return {200, PageOf(shown, page).dump()};
}

ClubReply StandInClubs::Join(Player& player, std::int64_t clubId) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId == clubId) return Refuse(400, "you are already in this club");
    const auto status = club->value("status", "OPEN");
    if (status == "CLOSED") return Refuse(400, "this club takes no new members");
    if (MembersCount(*club) >= club->value("maxMembersCount", 20)) return Refuse(400, "this club is full");
    const bool inClub = player.clubId != 0 && Find(player.clubId) != nullptr;
    if (inClub && player.clubRole == "LEADER") return Refuse(400, "a leader must close the club before leaving it");
    if (status == "APPLICATION") {
        if (inClub) return Refuse(400, "leave your club before applying to another");
        if (!applications_.insert({clubId, player.id}).second) return Refuse(400, "you have already applied to this club");
        return {200, ProfileJson(player)};
    }
    player.clubId = clubId;
    player.clubRole = "MEMBER";
    return {200, ProfileJson(player)};
}

ClubReply StandInClubs::Create(Player& player, const std::string& body, std::int64_t now) {
    const auto request = nlohmann::json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object() || !request.contains("clubName") || !request["clubName"].is_string())
        return Refuse(400, "the request needs a club name");
    const auto name = request["clubName"].get<std::string>();
    const auto avatarId = WholeNumber(request, "avatarId");
    if (!avatarId || *avatarId < 0 || *avatarId > std::numeric_limits<std::int32_t>::max())
        return Refuse(400, "the request needs a club picture");
    if (player.clubId != 0 && Find(player.clubId)) return Refuse(400, "leave your club before founding one");
    if (!ValidClubName(name)) return Refuse(400, "the club name is not valid");
    for (const auto& club : clubs_)
        if (Lower(club.value("name", "")) == Lower(name)) return Refuse(400, "a club of that name exists");
    if (player.level < kCreationLevel) return Refuse(400, "founding a club needs level " + std::to_string(kCreationLevel));
    if (player.coins < kCreationCost) return Refuse(400, "founding a club needs 500,000,000 coins");
    std::int64_t id = 1000;
    for (const auto& club : clubs_) id = std::max(id, club.value("id", std::int64_t{0}) + 1);
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm day{};
    gmtime_r(&seconds, &day);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &day);
    clubs_.push_back({{"id", id},
                      {"name", name},
                      {"avatarId", *avatarId},
                      {"level", 1},
                      {"points", 0.0},
                      {"requiredPoints", 4000},
                      {"status", "OPEN"},
                      {"createdAt", date},
                      {"maxMembersCount", 20},
                      {"league", "BRONZE"},
                      {"leagueLevel", 1},
                      {"leaguePoints", 0.0},
                      {"members", nlohmann::json::array()}});
    player.coins -= kCreationCost;
    player.clubId = id;
    player.clubRole = "LEADER";
    return {200, ProfileJson(player)};
}

StandInClubs::Treasury& StandInClubs::TreasuryOf(const nlohmann::json& club) {
    const auto id = club.value("id", std::int64_t{0});
    auto found = treasuries_.find(id);
    if (found != treasuries_.end()) return found->second;
    Treasury t;
    // The data's clubs have saved up; new ones start with a few skill points.
    const bool founded = club.at("members").empty();
    t.coins = founded ? 0 : 250'000'000;
    t.tokens = founded ? 0 : 400;
    t.skillPoints = founded ? 3 : 6;
    for (const char* skill : kSkills) t.skillLevels[skill] = 1;
    if (!founded) t.history.push_back({club.at("members").front().value("nick", ""), true, 1766000000000, 1'000'000});
    return treasuries_.emplace(id, std::move(t)).first->second;
}

nlohmann::json StandInClubs::SkillJson(const std::string& skill, std::int32_t level) {
    const bool upgradeable = level < kSkillMaxLevel;
    return {{"skillId", skill},
            {"level", level},
            {"maxLevel", kSkillMaxLevel},
            {"upgradeCoinsCost", upgradeable ? 10'000'000LL * level : 0},
            {"upgradeTokensCost", upgradeable ? 10LL * level : 0},
            {"upgradeExpCost", upgradeable ? level : 0},
            {"upgradeable", upgradeable},
            {"multiplier", SkillMultiplier(skill, level)},
            {"nextMultiplier", SkillMultiplier(skill, upgradeable ? level + 1 : level)}};
}

nlohmann::json StandInClubs::DetailsJson(const nlohmann::json& club, const Treasury& treasury) const {
    return {{"id", club.value("id", std::int64_t{0})},
            {"club", ClubJson(club)},
            {"skillPoints", treasury.skillPoints},
            {"coins", treasury.coins},
            {"tokens", treasury.tokens}};
}

ClubReply StandInClubs::DevelopmentDetails(const Player& player, std::int64_t clubId) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    const auto& treasury = TreasuryOf(*club);
    nlohmann::json history = nlohmann::json::array();
    for (const auto& d : treasury.history)
        history.push_back({{"username", d.username}, {"type", d.coins ? "COINS" : "TOKENS"}, {"time", d.time}, {"value", d.value}});
    nlohmann::json skills = nlohmann::json::array();
    for (const char* skill : kSkills) skills.push_back(SkillJson(skill, treasury.skillLevels.at(skill)));
    return {200, nlohmann::json{{"clubDetails", DetailsJson(*club, treasury)}, {"paymentHistory", history}, {"skills", skills}}.dump()};
}

ClubReply StandInClubs::Donate(Player& player, std::int64_t clubId, bool coins, const std::string& body, std::int64_t now) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    const auto amount = WholeNumber(nlohmann::json::parse(body, nullptr, false), "donation");
    if (!amount || *amount <= 0) return Refuse(400, "a donation is a whole number above 0");
    std::int64_t& balance = coins ? player.coins : player.tokens;
    if (*amount > balance) return Refuse(400, coins ? "you do not have that many coins" : "you do not have that many tokens");
    auto& treasury = TreasuryOf(*club);
    std::int64_t& kept = coins ? treasury.coins : treasury.tokens;
    if (*amount > std::numeric_limits<std::int64_t>::max() - kept) return Refuse(400, "the treasury cannot hold that much");
    balance -= *amount;
    kept += *amount;
    treasury.history.insert(treasury.history.begin(), Donation{player.nick, coins, now, *amount});
    return {200, nlohmann::json{{"userProfile", nlohmann::json::parse(ProfileJson(player))},
                                {"clubDetails", DetailsJson(*club, treasury)}}
                     .dump()};
}

ClubReply StandInClubs::UpgradeSkill(Player& player, std::int64_t clubId, const std::string& skill) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("skillUpgrading", false)) return Refuse(403, "you may not upgrade skills");
    auto& treasury = TreasuryOf(*club);
    const auto level = treasury.skillLevels.find(skill);
    if (level == treasury.skillLevels.end()) return Refuse(400, "there is no skill " + skill);
    if (level->second >= kSkillMaxLevel) return Refuse(400, "the skill is at its highest level");
    const auto costs = SkillJson(skill, level->second);
    const auto coinsCost = costs["upgradeCoinsCost"].get<std::int64_t>();
    const auto tokensCost = costs["upgradeTokensCost"].get<std::int64_t>();
    const auto pointsCost = costs["upgradeExpCost"].get<std::int64_t>();
    if (treasury.coins < coinsCost || treasury.tokens < tokensCost || treasury.skillPoints < pointsCost)
        return Refuse(400, "the treasury cannot pay for this upgrade");
    treasury.coins -= coinsCost;
    treasury.tokens -= tokensCost;
    treasury.skillPoints -= static_cast<std::int32_t>(pointsCost);
    ++level->second;
    return {200, nlohmann::json{{"clubDetails", DetailsJson(*club, treasury)},
                                {"skill", SkillJson(skill, level->second)},
                                {"club", ClubJson(*club)}}
                     .dump()};
}

std::optional<nlohmann::json> StandInClubs::MemberOf(const nlohmann::json& club, std::int64_t userId) const {
    for (const auto& m : Members(club))
        if (m.value("id", std::int64_t{0}) == userId) return m;
    return std::nullopt;
}

void StandInClubs::SetRole(nlohmann::json& club, std::int64_t userId, const std::string& role) {
    if (Player* real = findPlayer ? findPlayer(userId) : nullptr; real && real->clubId == club.value("id", std::int64_t{0})) {
        real->clubRole = role;
        return;
    }
    for (auto& m : club["members"])
        if (m.value("id", std::int64_t{0}) == userId) m.update(RoleJson(role));
}

ClubReply StandInClubs::Kick(Player& player, std::int64_t clubId, std::int64_t userId) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (userId == player.id) return Refuse(400, "you cannot remove yourself; leave the club instead");
    const auto member = MemberOf(*club, userId);
    if (!member) return Refuse(404, "that player is not in your club");
    const auto own = RoleJson(player.clubRole);
    const bool leader = player.clubRole == "LEADER";
    if (!leader && !(own.value("kickingMembers", false) && member->value("role", "") == "MEMBER"))
        return Refuse(403, "you may not remove this member");
    if (member->value("role", "") == "LEADER") return Refuse(403, "the leader cannot be removed");
    if (Player* real = findPlayer ? findPlayer(userId) : nullptr; real && real->clubId == clubId) {
        real->clubId = 0;
        real->clubRole = "MEMBER";
    } else {
        auto& members = (*club)["members"];
        for (auto it = members.begin(); it != members.end(); ++it)
            if (it->value("id", std::int64_t{0}) == userId) {
                members.erase(it);
                break;
            }
    }
    return {200, nlohmann::json::array().dump()};
}

ClubReply StandInClubs::ChangeLeader(Player& player, std::int64_t clubId, const std::string& body) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (player.clubRole != "LEADER") return Refuse(403, "only the leader may hand over the club");
    const auto request = nlohmann::json::parse(body, nullptr, false);
    const auto leaderId = WholeNumber(request, "leaderId");
    if (!leaderId) return Refuse(400, "the request needs the new leader's id");
    if (*leaderId == player.id) return Refuse(400, "you already lead the club");
    if (!MemberOf(*club, *leaderId)) return Refuse(404, "that player is not in your club");
    // The invented leader the data names steps down with the real one.
    for (auto& m : (*club)["members"])
        if (m.value("role", "") == "LEADER") m.update(RoleJson("DEPUTY_LEADER"));
    SetRole(*club, *leaderId, "LEADER");
    player.clubRole = "DEPUTY_LEADER";
    return {200, nlohmann::json{{"club", ClubJson(*club)},
                                {"newClubLeader", *MemberOf(*club, *leaderId)},
                                {"oldClubLeader", *MemberOf(*club, player.id)}}
                     .dump()};
}

ClubReply StandInClubs::UpdateRole(Player& player, std::int64_t clubId, const std::string& body) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (player.clubRole != "LEADER") return Refuse(403, "only the leader may change roles");
    const auto request = nlohmann::json::parse(body, nullptr, false);
    const auto userId = WholeNumber(request, "userId");
    if (!userId || !request.contains("role") || !request["role"].is_string())
        return Refuse(400, "the request needs a role and a member's id");
    const auto role = request["role"].get<std::string>();
    if (role != "DEPUTY_LEADER" && role != "MEMBER") return Refuse(400, "the role must be DEPUTY_LEADER or MEMBER");
    if (*userId == player.id) return Refuse(400, "you cannot change your own role");
    if (!MemberOf(*club, *userId)) return Refuse(404, "that player is not in your club");
    SetRole(*club, *userId, role);
    return {200, MemberOf(*club, *userId)->dump()};
}

ClubReply StandInClubs::Edit(Player& player, std::int64_t clubId, const std::string& body) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId || player.clubRole != "LEADER") return Refuse(403, "only the leader may change the club's settings");
    const auto request = nlohmann::json::parse(body, nullptr, false);
    if (request.is_discarded() || !request.is_object() || !request.contains("name") || !request["name"].is_string())
        return Refuse(400, "the request needs a club name");
    const auto name = request["name"].get<std::string>();
    const auto avatarId = WholeNumber(request, "avatarId");
    if (!avatarId || *avatarId < 0 || *avatarId > std::numeric_limits<std::int32_t>::max())
        return Refuse(400, "the request needs a club picture");
    const auto status = request.value("clubStatus", nlohmann::json());
    if (!status.is_string() || (status != "OPEN" && status != "CLOSED" && status != "APPLICATION"))
        return Refuse(400, "the joining policy must be OPEN, CLOSED or APPLICATION");
    if (!ValidClubName(name)) return Refuse(400, "the club name is not valid");
    for (const auto& other : clubs_)
        if (&other != club && !other.value("closed", false) && Lower(other.value("name", "")) == Lower(name))
            return Refuse(400, "a club of that name exists");
    nlohmann::json permissions = club->value("deputyLeaderPermissions", nlohmann::json::object());
    if (request.contains("deputyLeaderPermissions") && !request["deputyLeaderPermissions"].is_null()) {
        const auto& given = request["deputyLeaderPermissions"];
        if (!given.is_object()) return Refuse(400, "the deputy permissions must be an object");
        for (const char* field : {"applicationsManagement", "clubInvitations", "kickingMembers", "skillUpgrading"}) {
            if (!given.contains(field) || !given[field].is_boolean()) return Refuse(400, std::string("the permissions need ") + field);
            permissions[field] = given[field];
        }
    }
    (*club)["name"] = name;
    (*club)["avatarId"] = *avatarId;
    (*club)["status"] = status;
    (*club)["deputyLeaderPermissions"] = permissions;
    return {200, ClubJson(*club).dump()};
}

void StandInClubs::InventApplicants(const nlohmann::json& club, std::int64_t now) {
    const auto id = club.value("id", std::int64_t{0});
    if (club.value("status", "") != "APPLICATION") return;
    // Our rule: an invented player applies to a club on application every ten minutes of server
    // time, the first when its managers first look.
    auto& last = applicantClock_[id];
    if (last != 0 && now - last < kApplicantEveryMillis) return;
    last = now;
    const auto n = static_cast<std::int64_t>(inventedApplicants_.size());
    const std::int64_t applicant = 2'000'009'000 + n;
    inventedApplicants_[applicant] = "Hopeful" + std::to_string(n + 1);
    applications_.insert({id, applicant});
}

ClubReply StandInClubs::Applications(const Player& player, std::int64_t clubId, std::int32_t page, std::int64_t now) {
    const auto* club = Find(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("applicationsManagement", false)) return Refuse(403, "you may not handle applications");
    InventApplicants(*club, now);
    std::vector<nlohmann::json> list;
    for (const auto& [c, user] : applications_) {
        if (c != clubId) continue;
        const Player* real = findPlayer ? findPlayer(user) : nullptr;
        const auto invented = inventedApplicants_.find(user);
        if (!real && invented == inventedApplicants_.end()) continue;
        list.push_back({{"userId", user},
                        {"username", real ? real->nick : invented->second},
                        {"avatarId", real ? real->avatarId : 0},
                        {"avatarUrl", real ? real->avatarUrl : ""},
                        {"level", real ? real->level : 12}});
    }
    return {200, PageOf(list, page).dump()};
}

ClubReply StandInClubs::Accept(Player& player, std::int64_t clubId, std::int64_t userId) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("applicationsManagement", false)) return Refuse(403, "you may not handle applications");
    if (!applications_.count({clubId, userId})) return Refuse(404, "there is no such application");
    if (MembersCount(*club) >= club->value("maxMembersCount", 20)) return Refuse(400, "the club is full");
    Player* real = findPlayer ? findPlayer(userId) : nullptr;
    if (real && real->clubId != 0 && Find(real->clubId)) {
        applications_.erase({clubId, userId});
        return Refuse(400, "the player has joined another club");
    }
    applications_.erase({clubId, userId});
    if (real) {
        real->clubId = clubId;
        real->clubRole = "MEMBER";
    } else {
        nlohmann::json member = {{"id", userId}, {"nick", inventedApplicants_[userId]}, {"level", 12}, {"avatarId", 0},
                                 {"frameId", 0}, {"clubLeaguePoints", 0.0}};
        member.update(RoleJson("MEMBER"));
        (*club)["members"].push_back(member);
    }
    return {200, ""};
}

ClubReply StandInClubs::Reject(Player& player, std::int64_t clubId, std::int64_t userId) {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("applicationsManagement", false)) return Refuse(403, "you may not handle applications");
    if (!applications_.erase({clubId, userId})) return Refuse(404, "there is no such application");
    return {200, ""};
}

ClubReply StandInClubs::Search(const Player& player, std::int32_t page, const std::string& filter) const {
    if (page < 0) return Refuse(400, "the page must be 0 or more");
    const auto wanted = Lower(filter);
    const bool byId = !filter.empty() && std::all_of(filter.begin(), filter.end(), [](unsigned char c) { return std::isdigit(c); });
    // Real players, the slot rooms' invented players and the clubs' invented members, once each.
    auto all = searchable ? searchable() : std::vector<std::tuple<std::int64_t, std::string, std::int32_t>>();
    for (const auto& club : clubs_)
        if (!club.value("closed", false))
            for (const auto& m : club.at("members"))
                all.emplace_back(m.value("id", std::int64_t{0}), m.value("nick", ""), m.value("level", 1));
    std::vector<nlohmann::json> found;
    std::set<std::int64_t> seen;
    (void)player;
    for (const auto& [id, name, level] : all) {
        const bool match = byId ? std::to_string(id) == filter : Lower(name).find(wanted) != std::string::npos;
        if (match && !wanted.empty() && seen.insert(id).second)
            found.push_back({{"id", id}, {"username", name}, {"level", level}});
    }
    return {200, PageOf(found, page).dump()};
}

ClubReply StandInClubs::Leave(Player& player) {
    if (player.clubId == 0 || !Find(player.clubId)) return Refuse(400, "you are not in a club");
    if (player.clubRole == "LEADER") return Refuse(400, "a leader must close the club before leaving it");
    player.clubId = 0;
    player.clubRole = "MEMBER";
    return {200, ProfileJson(player)};
}

ClubReply StandInClubs::Delete(Player& player, std::int64_t clubId) {
    auto* club = FindMutable(clubId);
    if (!club) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId || player.clubRole != "LEADER") return Refuse(403, "only the leader may close the club");
    if (players)
        for (const auto* p : players())
            if (p->clubId == clubId)
                if (Player* member = findPlayer ? findPlayer(p->id) : nullptr) {
                    member->clubId = 0;
                    member->clubRole = "MEMBER";
                }
    (*club)["closed"] = true;
    return {200, ProfileJson(player)};
}

std::vector<std::int32_t> StandInClubs::QuestSlots(std::int64_t round) const {
    std::vector<std::int32_t> slots;
    const auto n = static_cast<std::int64_t>(slotIds.size());
    for (std::int64_t i = 0; i < std::min<std::int64_t>(2, n); ++i)
        slots.push_back(slotIds[static_cast<std::size_t>((round * 2 + i) % n)]);
    // One quest on a machine the client does not have.
    std::int32_t missing = 9999;
    while (std::find(slotIds.begin(), slotIds.end(), missing) != slotIds.end()) ++missing;
    slots.push_back(missing);
    return slots;
}

std::int64_t StandInClubs::PartId(std::int64_t round, std::size_t quest, std::size_t part) {
    return round * 100 + static_cast<std::int64_t>(quest) * 10 + static_cast<std::int64_t>(part) + 1;
}

ClubReply StandInClubs::Quests(const Player& player, std::int64_t clubId, std::int64_t now) const {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    const std::int64_t round = now / kDayMillis / 3;
    const auto slots = QuestSlots(round);
    nlohmann::json quests = nlohmann::json::array();
    for (std::size_t q = 0; q < slots.size(); ++q) {
        nlohmann::json parts = nlohmann::json::array();
        for (std::size_t k = 0; k < std::size(kQuestParts); ++k) {
            const auto id = PartId(round, q, k);
            const auto points = questPoints_.find({clubId, id});
            parts.push_back({{"id", id},
                             {"slotId", slots[q]},
                             {"coinsReward", kQuestParts[k].coins},
                             {"tokensReward", kQuestParts[k].tokens},
                             {"pointsNeeded", kQuestParts[k].pointsNeeded},
                             {"pointsReward", kQuestParts[k].clubPoints},
                             {"expirationDate", (round * 3 + static_cast<std::int64_t>(k) + 1) * kDayMillis},
                             {"points", static_cast<double>(points == questPoints_.end() ? 0 : points->second)}});
        }
        quests.push_back(parts);
    }
    return {200, quests.dump()};
}

void StandInClubs::OnSpin(const Player& player, std::int64_t slotId, std::int64_t now) {
    if (player.clubId == 0 || !Find(player.clubId)) return;
    const std::int64_t day = now / kDayMillis;
    const std::int64_t round = day / 3;
    const auto k = static_cast<std::size_t>(day - round * 3);
    const auto slots = QuestSlots(round);
    for (std::size_t q = 0; q < slots.size(); ++q) {
        if (slots[q] != slotId) continue;
        auto& points = questPoints_[{player.clubId, PartId(round, q, k)}];
        if (points >= kQuestParts[k].pointsNeeded || ++points < kQuestParts[k].pointsNeeded) continue;
        // The goal reached: every member in the club now earns the part's reward.
        std::vector<std::int64_t> members;
        if (players)
            for (const auto* p : players())
                if (p->clubId == player.clubId) members.push_back(p->id);
        for (const auto member : members)
            rewards_.push_back({nextRewardId_++, player.clubId, member, q, k, now + kRewardLifeMillis, kQuestParts[k].coins,
                                kQuestParts[k].tokens});
    }
}

ClubReply StandInClubs::Rewards(const Player& player, std::int64_t clubId, std::int64_t now, const std::string& language) const {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    nlohmann::json list = nlohmann::json::array();
    for (const auto& reward : rewards_) {
        if (reward.clubId != clubId || reward.memberId != player.id || reward.expirationDate <= now) continue;
        const auto quest = std::to_string(reward.quest + 1);
        const auto part = std::to_string(reward.part + 1);
        list.push_back({{"id", reward.id},
                        {"title", language == "pl" ? "Zadanie klubowe " + quest + ", etap " + part
                                                   : "Club quest " + quest + ", part " + part},
                        {"expirationDate", reward.expirationDate},
                        {"coinsReward", reward.coins},
                        {"tokensReward", reward.tokens},
                        {"memberId", reward.memberId}});
    }
    return {200, list.dump()};
}

ClubReply StandInClubs::Credit(Player& player, const std::vector<std::int64_t>& rewardIds) {
    std::int64_t coins = 0;
    std::int64_t tokens = 0;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    for (const auto& reward : rewards_) {
        if (std::find(rewardIds.begin(), rewardIds.end(), reward.id) == rewardIds.end()) continue;
        if (reward.coins > kMax - coins || reward.tokens > kMax - tokens) return Refuse(400, "the rewards are too large to credit");
        coins += reward.coins;
        tokens += reward.tokens;
    }
    if (coins > kMax - player.coins || tokens > kMax - player.tokens) return Refuse(400, "the balance cannot hold the rewards");
    player.previousCoins = player.coins;
    player.coins += coins;
    player.tokens += tokens;
    std::erase_if(rewards_, [&](const Reward& reward) {
        return std::find(rewardIds.begin(), rewardIds.end(), reward.id) != rewardIds.end();
    });
    return {200, ProfileJson(player)};
}

ClubReply StandInClubs::Redeem(Player& player, std::int64_t rewardId, std::int64_t now) {
    const auto reward = std::find_if(rewards_.begin(), rewards_.end(),
                                     [&](const Reward& r) { return r.id == rewardId && r.memberId == player.id; });
    if (reward == rewards_.end()) return Refuse(404, "you have no reward " + std::to_string(rewardId));
    if (reward->expirationDate <= now) {
        rewards_.erase(reward);
        return Refuse(400, "the reward has expired");
    }
    return Credit(player, {rewardId});
}

ClubReply StandInClubs::RedeemAll(Player& player, std::int64_t clubId, std::int64_t now) {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    std::vector<std::int64_t> ids;
    for (const auto& reward : rewards_)
        if (reward.clubId == clubId && reward.memberId == player.id && reward.expirationDate > now) ids.push_back(reward.id);
    if (ids.empty()) return Refuse(400, "you have no rewards to redeem");
    return Credit(player, ids);
}

std::optional<nlohmann::json> StandInClubs::InventedMemberUser(std::int64_t id, std::int64_t now) const {
    for (const auto& club : clubs_)
        for (const auto& m : club.at("members")) {
            if (m.value("id", std::int64_t{0}) != id) continue;
            game::User user;
            user.id = id;
            user.profile.emplace();
            auto& profile = *user.profile;
            profile.id = id;
            profile.nick.SetValue(m.value("nick", ""));
            profile.level.SetValue(m.value("level", 1));
            profile.requiredPoints = RequiredPoints(profile.level.Value());
            profile.points = profile.requiredPoints / 4;
            profile.coins.SetValue(100'000 + id % 1000 * 1000);
            profile.defaultProfilePictureId.SetValue(m.value("avatarId", 0));
            profile.frameId.SetValue(m.value("frameId", 0));
            profile.registrationDate = now - 120LL * 24 * 3600 * 1000;
            profile.uid = std::to_string(id);
            profile.club = game::JsonSettings::Deserialize<game::Club>(ClubJson(club).dump());
            user.misc.emplace();
            user.misc->lastLogin = m.value("lastLogin", now);
            user.notificationSettings.emplace();
            user.gameSettings.emplace();
            return nlohmann::json::parse(game::JsonSettings::Serialize(user));
        }
    return std::nullopt;
}

std::vector<nlohmann::json> StandInClubs::InventedMembers() const {
    std::vector<nlohmann::json> members;
    for (const auto& club : clubs_)
        for (auto m : club.at("members")) {
            m["clubId"] = club.value("id", std::int64_t{0});
            m["clubName"] = club.value("name", std::string());
            members.push_back(std::move(m));
        }
    return members;
}

}  // namespace gameserver
