// The stand-in server's club tournament. One season at a time, numbered, whose start and end go out
// in the start-up information; the three seasons before it are finished. By default the season runs
// from two UTC days before the server's start to three after; the server may instead start with the
// season ended, its reward waiting or still being handed out. The clubs are the stand-in clubs
// (StandInClubs): a club's points are its members' (our rule: every paid spin a real member books
// in the running season gives them kSpinPoints; an invented member earns a steady amount of their
// own each season). Both rankings answer pages of kPageSize with the player's own row; the rewards go
// by the club's place in bands 1, 2, 3, 4-10 and 11+. Once the season has ended, a player in a club
// (our rule: the club at the time of asking) collects the band of its final place once: a repeated
// collection answers the first result and grants nothing. A refusal is a 4xx with {"message", "hash"} that changes nothing. Not
// thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's part in the tournament: the points of a season, and the season whose reward was
// collected with the answer it got (repeated to a repeated collection).
struct StandInTournamentRecord {
    std::int64_t season = 0;
    std::int64_t points = 0;
    std::int64_t collectedSeason = 0;
    std::string collectAnswer;
};
nlohmann::json TournamentRecordToJson(const StandInTournamentRecord& record);
StandInTournamentRecord TournamentRecordFromJson(const nlohmann::json& json);

struct TournamentReply {
    int status = 200;
    std::string body;
};

class StandInClubTournament {
public:
    enum class Stage { Running, RewardWaiting, Distributing };
    static constexpr std::int32_t kPageSize = 20;
    static constexpr std::int64_t kSpinPoints = 10;
    static constexpr std::int64_t kFinishedSeasons = 3;
    static constexpr std::int64_t kSeason = kFinishedSeasons + 1;
    static constexpr std::int64_t kDayMillis = 24LL * 3600 * 1000;

    // The season as the server starts at now: running (the default), or ended an hour before now
    // after a week with its reward waiting or being handed out.
    void Begin(Stage stage, std::int64_t now);
    Stage stage() const { return stage_; }
    std::int64_t start() const { return start_; }
    std::int64_t end() const { return end_; }
    bool Runs(std::int64_t now) const { return stage_ == Stage::Running && start_ <= now && now < end_; }

    // Set by the server: every club (Club JSON with "members"), the real player of an id (none for
    // an invented member), and a player's User JSON.
    std::function<std::vector<nlohmann::json>()> clubs;
    std::function<const Player*(std::int64_t)> findPlayer;
    std::function<std::string(const Player&)> userJson;

    // Books a paid spin: a member of a club gains kSpinPoints while the season runs.
    void OnSpin(Player& player, std::int64_t now) const;

    // GET "/rest/club-tournament/clubs/ranking?page=".
    TournamentReply ClubRanking(const Player& player, std::int32_t page) const;
    // GET "/rest/club-tournament/club-members/ranking?page=": the player's own club.
    TournamentReply MembersRanking(const Player& player, std::int32_t page) const;
    // GET "/rest/club-tournament/rewards": the bands, and the band of the player's club's place.
    TournamentReply Rewards(const Player& player) const;
    // GET "/rest/club-tournament/rewards/to-collect".
    TournamentReply RewardToCollect(const Player& player) const;
    // POST "/rest/club-tournament/rewards/collect".
    TournamentReply Collect(Player& player);
    // GET "/rest/club-tournament/seasons/finished": oldest first, named in the language asked for
    // ("pl" Polish, else English).
    TournamentReply FinishedSeasons(const std::string& language) const;
    // GET "/rest/club-tournament/clubs/ranking/finished/seasons/{season}?size=&page=".
    TournamentReply SeasonHistory(const Player& player, std::int64_t season, std::int32_t page, std::int32_t size) const;

    // An invented member's points in a season.
    static std::int64_t InventedPoints(std::int64_t memberId, std::int64_t season);
    // The reward (Reward JSON) of a place.
    static nlohmann::json RewardOfPlace(std::int64_t place);

private:
    struct Standing {
        nlohmann::json club;
        std::int64_t points = 0;
        std::int64_t place = 0;
    };
    // The clubs of a season best first (ties by id).
    std::vector<Standing> Standings(std::int64_t season) const;
    std::int64_t MemberPoints(const nlohmann::json& member, std::int64_t season) const;
    // The season whose reward a player may collect; none while the season runs.
    bool Ended() const { return stage_ != Stage::Running; }
    std::int64_t LastFinished() const { return Ended() ? kSeason : kSeason - 1; }
    // The reward waiting for the player (none: not in a club, already collected, or still being
    // handed out).
    std::optional<nlohmann::json> Waiting(const Player& player) const;

    Stage stage_ = Stage::Running;
    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
};

}  // namespace gameserver
