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
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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
    // An invitation is kept (once per player and club) for the mailbox to carry.
    ClubReply Invite(const Player& player, std::int64_t clubId, std::int64_t userId);
    // POST "/rest/clubs/accept-invitation/{id}", once the mailbox has found the invitation: a player
    // in no club joins a club that is not full as a member, whatever its policy. Answers the profile.
    ClubReply JoinByInvitation(Player& player, std::int64_t clubId);
    // The invented clubs that take a new member at once (open, not full, no real player among their
    // members): id, name and leader's name.
    std::vector<std::tuple<std::int64_t, std::string, std::string>> OpenClubs() const;
    // A club's name; empty for a club that does not exist.
    std::string NameOf(std::int64_t clubId) const;

    // GET "/rest/clubs/list?filter=&sortBy=&order=&page=": pages of 20, the name filter without
    // letter case, sorted by a Club field (ASC, DESC; none or an empty order: by id).
    ClubReply ClubsList(const std::string& filter, const std::string& sortBy, const std::string& order, std::int32_t page) const;
    // GET "/rest/clubs/leagues/list": six leagues by five levels, lowest first.
    ClubReply Leagues() const;
    // GET "/rest/clubs/leagues/ranking/global?page=&filter=" (no league) and
    // "/rest/clubs/leagues/ranking/{league}/{level}?page=&filter=": pages of 20 by points, the
    // position counted over the whole ranking before the name filter.
    ClubReply Ranking(const std::optional<std::pair<std::string, std::int32_t>>& league, std::int32_t page,
                      const std::string& filter) const;
    // POST "/rest/clubs/join-club/{id}": an open club takes the player at once (a member leaves the
    // old club; a leader may not), a club on application records the application; a closed or full
    // club, or one the player is in, refuses. Answers the player's profile.
    ClubReply Join(Player& player, std::int64_t clubId);
    // POST "/rest/clubs/create" with {"clubName","avatarId"}: a player without a club, of level 100
    // and with 500,000,000 coins, founds a club of a valid unique name and leads it; the price is
    // taken. Answers the player's profile.
    ClubReply Create(Player& player, const std::string& body, std::int64_t now);
    // GET "/rest/clubs/development/details/{id}" of the player's own club.
    ClubReply DevelopmentDetails(const Player& player, std::int64_t clubId);
    // POST "/rest/clubs/treasury/donate/coins/{id}" (coins) or ".../tokens/{id}" with {"donation"}:
    // a whole amount above 0 and at most the player's balance goes from the player to the treasury.
    ClubReply Donate(Player& player, std::int64_t clubId, bool coins, const std::string& body, std::int64_t now);
    // POST "/rest/clubs/manage/upgrade-skill/{id}/{skill}": a member with the skill-upgrading right
    // raises a skill below its highest level, the treasury paying its costs.
    ClubReply UpgradeSkill(Player& player, std::int64_t clubId, const std::string& skill);

    // POST "/rest/clubs/manage/users/kick/{clubId}/{userId}": the leader removes any other member, a
    // member with the kicking right a plain member. Answers the members left (a list of profiles).
    ClubReply Kick(Player& player, std::int64_t clubId, std::int64_t userId);
    // POST "/rest/clubs/{clubId}/change-leader" with {"leaderId"}: the leader hands the club to
    // another member and stays on as deputy leader. Answers {club, newClubLeader, oldClubLeader}.
    ClubReply ChangeLeader(Player& player, std::int64_t clubId, const std::string& body);
    // POST "/rest/clubs/member/update-role/{clubId}" with {"role","userId"}: the leader makes another
    // member a deputy leader or a plain member (the leadership passes only by change-leader).
    // Answers the member's record.
    ClubReply UpdateRole(Player& player, std::int64_t clubId, const std::string& body);

    // POST "/rest/clubs/manage/update-settings/{clubId}" with {"name","avatarId","clubStatus",
    // "deputyLeaderPermissions"}: the leader renames the club (by the founding rule, unique), changes
    // its picture, policy and the deputies' rights (none keeps them). Answers the club.
    ClubReply Edit(Player& player, std::int64_t clubId, const std::string& body);
    // GET "/rest/clubs/manage/applications/{clubId}?page=": the pending applications to a manager
    // with applicationsManagement, pages of 20. Invented players apply to clubs on application, one
    // every ten minutes of server time, the first when the managers first look.
    ClubReply Applications(const Player& player, std::int64_t clubId, std::int32_t page, std::int64_t now);
    // POST "/rest/clubs/manage/applications/accept/{clubId}/{userId}" and ".../reject/...": the same
    // right; an accepted applicant joins as a member unless the club is full (or a real applicant
    // joined another club meanwhile, which drops the application).
    ClubReply Accept(Player& player, std::int64_t clubId, std::int64_t userId);
    ClubReply Reject(Player& player, std::int64_t clubId, std::int64_t userId);
    // GET "/rest/user/find?page=&filter=": players whose name holds the filter without letter case,
    // or whose id it is when it is a number, pages of 20.
    ClubReply Search(const Player& player, std::int32_t page, const std::string& filter) const;
    // POST "/rest/clubs/leave-club": a member who does not lead leaves. Answers the profile.
    ClubReply Leave(Player& player);
    // POST "/rest/clubs/manage/delete/{clubId}": the leader closes the club; every member leaves it.
    // Answers the profile.
    ClubReply Delete(Player& player, std::int64_t clubId);

    // GET "/rest/clubs/quests/list/{clubId}" of the player's own club: the quests of the current
    // three-day round, each a list of three one-day parts (the first on the round's first UTC day),
    // two on machines of the slot list and one on a slot id the client lacks; a part's points are
    // the members' booked spins on its machine on its day.
    ClubReply Quests(const Player& player, std::int64_t clubId, std::int64_t now) const;
    // Books a paid spin of a member on a machine: a running part of the club's quest on it gains a
    // point, and the spin that reaches its goal grants every member then in the club its reward.
    void OnSpin(const Player& player, std::int64_t slotId, std::int64_t now);
    // GET "/rest/clubs/rewards/list/{clubId}": the player's rewards from that club not yet redeemed
    // nor expired, titled in the language asked for ("pl" Polish, else English).
    ClubReply Rewards(const Player& player, std::int64_t clubId, std::int64_t now, const std::string& language) const;
    // POST "/rest/clubs/rewards/redeem/{rewardId}" and ".../redeem/all/{clubId}" (the player's own
    // club): credits the player's unexpired rewards once, each leaving the list as it is credited.
    // Answers the profile.
    ClubReply Redeem(Player& player, std::int64_t rewardId, std::int64_t now);
    ClubReply RedeemAll(Player& player, std::int64_t clubId, std::int64_t now);

    // Set by the server: the machines of the slot list, on which the quests are set.
    std::vector<std::int32_t> slotIds;

    // An invented member as the profile calls show them (a User JSON object); none for an unknown id.
    std::optional<nlohmann::json> InventedMemberUser(std::int64_t id, std::int64_t now) const;
    // Every invented member's record with their club's "clubId" and "clubName" beside, for rankings.
    std::vector<nlohmann::json> InventedMembers() const;

    // Set by the server: the real players, to list those in a club among its members, and whether an
    // id is a player the server knows (invitations go only to those).
    std::function<std::vector<const Player*>()> players;
    std::function<bool(std::int64_t)> knownPlayer;
    // Set by the server: the players a search may find (id, name, level).
    std::function<std::vector<std::tuple<std::int64_t, std::string, std::int32_t>>()> searchable;
    // Set by the server: the real player of an id, none for another id.
    std::function<Player*(std::int64_t)> findPlayer;
    // Set by the server: a player's User JSON, whose profile the joining, founding and donating
    // calls answer.
    std::function<std::string(const Player&)> userJson;

    // The price and level of founding a club.
    static constexpr std::int64_t kCreationCost = 500'000'000;
    static constexpr std::int32_t kCreationLevel = 100;
    static constexpr std::int32_t kSkillMaxLevel = 5;

private:
    const nlohmann::json* Find(std::int64_t clubId) const;
    // Members of a club as ClubMemberProfile JSON, the real ones included, in the data's order.
    nlohmann::json Members(const nlohmann::json& club) const;
    nlohmann::json ClubJson(const nlohmann::json& club) const;
    // The member of the id as Members lists it; none when the id is no member of the club.
    std::optional<nlohmann::json> MemberOf(const nlohmann::json& club, std::int64_t userId) const;
    // Gives a member of the club a role: a real player's record, or the invented member's data.
    void SetRole(nlohmann::json& club, std::int64_t userId, const std::string& role);

    nlohmann::json* FindMutable(std::int64_t clubId);
    std::int32_t MembersCount(const nlohmann::json& club) const;
    std::string ProfileJson(const Player& player) const;

    struct Donation {
        std::string username;
        bool coins = true;
        std::int64_t time = 0;
        std::int64_t value = 0;
    };
    struct Treasury {
        std::int64_t coins = 0;
        std::int64_t tokens = 0;
        std::int32_t skillPoints = 0;
        // By skill name, from 1.
        std::map<std::string, std::int32_t> skillLevels;
        // Newest first.
        std::vector<Donation> history;
    };
    Treasury& TreasuryOf(const nlohmann::json& club);
    nlohmann::json DetailsJson(const nlohmann::json& club, const Treasury& treasury) const;
    static nlohmann::json SkillJson(const std::string& skill, std::int32_t level);

    nlohmann::json clubs_ = nlohmann::json::array();
    // The data's clubs come first; the invented players of the slot rooms wear only those.
    std::size_t inventedCount_ = 0;
    std::map<std::int64_t, Treasury> treasuries_;
    std::set<std::pair<std::int64_t, std::int64_t>> applications_;
    std::set<std::pair<std::int64_t, std::int64_t>> invitations_;
    // The invented applicants' names by id, and when each club last got one.
    std::map<std::int64_t, std::string> inventedApplicants_;
    std::map<std::int64_t, std::int64_t> applicantClock_;
    static constexpr std::int64_t kApplicantEveryMillis = 10 * 60 * 1000;
    void InventApplicants(const nlohmann::json& club, std::int64_t now);

    // A quest's part: its goal, its reward and its club points, by its place in the quest.
    struct QuestPart {
        std::int64_t pointsNeeded;
        std::int64_t coins;
        std::int64_t tokens;
        std::int64_t clubPoints;
    };
    static constexpr QuestPart kQuestParts[] = {{10, 5'000, 0, 100}, {20, 10'000, 0, 200}, {40, 25'000, 5, 400}};
    static constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;
    static constexpr std::int64_t kRewardLifeMillis = 7 * kDayMillis;
    // The machines of the round's quests, the last one a slot id the client lacks.
    std::vector<std::int32_t> QuestSlots(std::int64_t round) const;
    static std::int64_t PartId(std::int64_t round, std::size_t quest, std::size_t part);
    struct Reward {
        std::int64_t id = 0;
        std::int64_t clubId = 0;
        std::int64_t memberId = 0;
        std::size_t quest = 0;
        std::size_t part = 0;
        std::int64_t expirationDate = 0;
        std::int64_t coins = 0;
        std::int64_t tokens = 0;
    };
    // Points by club and part id.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> questPoints_;
    // Granted and not yet redeemed, in the order granted.
    std::vector<Reward> rewards_;
    std::int64_t nextRewardId_ = 1;
    ClubReply Credit(Player& player, const std::vector<std::int64_t>& rewardIds);
};

}  // namespace gameserver
