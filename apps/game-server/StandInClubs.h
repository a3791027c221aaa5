// The stand-in server's clubs, from a data file (data/clubs/standin_clubs.json): invented clubs of
// every league and status, each with its members among invented players and one leader. A real
// player belongs to at most one club (Player::clubId, 0 for none, with Player::clubRole); the
// server can start new players in the first club as a member or as its leader, who then leads in
// place of the invented one (shown as deputy leader). Answers the player's club, any club by id, a
// club's members sorted by a field, and invitations; every refusal is a 4xx with {"message",
// "hash"} that changes nothing. Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

struct ClubReply {
    int status = 200;
    std::string body;
};

class StandInClubs {
public:
    // No clubs.
    StandInClubs() = default;
    // Reads data/clubs/standin_clubs.json below the data folder. Throws ServerSetupError.
    static StandInClubs FromDataDir(const std::filesystem::path& dataDir);

    // Puts a new player into the first club as "MEMBER" or "LEADER"; anything else (or no clubs)
    // leaves the player without a club.
    void StartInClub(Player& player, const std::string& role) const;

    // The club (as the client's Club JSON) and the role record of a player; none without a club.
    std::optional<nlohmann::json> ClubOf(const Player& player) const;
    std::optional<nlohmann::json> RoleOf(const Player& player) const;
    // The club an invented player of the slot rooms wears on their profile, by their index in the pool.
    std::optional<nlohmann::json> ClubOfInvented(int k) const;

    // The calls: GET "/rest/clubs/get-user-club", "/rest/clubs/get/{id}",
    // "/rest/clubs/members-list/{id}?sortBy=&order=", POST "/rest/clubs/invite-user/{clubId}/{userId}".
    ClubReply UserClub(const Player& player) const;
    ClubReply ClubById(std::int64_t clubId) const;
    ClubReply MembersList(std::int64_t clubId, const std::string& sortBy, const std::string& order) const;
    ClubReply Invite(const Player& player, std::int64_t clubId, std::int64_t userId) const;

    // An invented member as the profile calls show them (a User JSON object); none for an unknown id.
    std::optional<nlohmann::json> InventedMemberUser(std::int64_t id, std::int64_t now) const;

    // Set by the server: the real players, to list those in a club among its members, and whether an
    // id is a player the server knows (invitations go only to those).
    std::function<std::vector<const Player*>()> players;
    std::function<bool(std::int64_t)> knownPlayer;

private:
    const nlohmann::json* Find(std::int64_t clubId) const;
    // Members of a club as ClubMemberProfile JSON, the real ones included, in the data's order.
    nlohmann::json Members(const nlohmann::json& club) const;
    nlohmann::json ClubJson(const nlohmann::json& club) const;

    nlohmann::json clubs_ = nlohmann::json::array();
};

}  // namespace gameserver
