#include "apps/game-server/StandInClubs.h"

#include <algorithm>
#include <cctype>
#include <fstream>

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
    } catch (const ServerSetupError&) {
        throw;
    } catch (const std::exception& e) {
        throw ServerSetupError(file.string() + ": " + e.what());
    }
    return clubs;
}

const nlohmann::json* StandInClubs::Find(std::int64_t clubId) const {
    for (const auto& club : clubs_)
        if (club.value("id", std::int64_t{0}) == clubId) return &club;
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
    if (clubs_.empty() || k < 0) return std::nullopt;
    return ClubJson(clubs_[static_cast<std::size_t>(k) % clubs_.size()]);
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

ClubReply StandInClubs::Invite(const Player& player, std::int64_t clubId, std::int64_t userId) const {
    if (!Find(clubId)) return Refuse(404, "there is no club " + std::to_string(clubId));
    if (player.clubId != clubId) return Refuse(403, "you are not in that club");
    if (!RoleJson(player.clubRole).value("clubInvitations", false)) return Refuse(403, "you may not invite players");
    if (userId == player.id) return Refuse(400, "you cannot invite yourself");
    if (knownPlayer && !knownPlayer(userId)) return Refuse(404, "there is no player " + std::to_string(userId));
    if (players)
        for (const auto* p : players())
            if (p->id == userId && p->clubId == clubId) return Refuse(400, "the player is already in your club");
    return {200, ""};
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

}  // namespace gameserver
