// The stand-in server's rankings. The slot tournaments rank, per machine and UTC hour, day and week
// (from Monday 00:00 UTC), the coins each player won in the spins the server booked there: a
// player's wins of the running periods are kept with the player (older periods are dropped when the
// next win is booked), and the machine's invented players of the slot room win steadily through
// each period. The first three places carry a reward (coins, the first also tokens) that is shown,
// not granted. The global ranking lists every player the server knows, real and invented, by level,
// then experience, then id, in pages of 20, with the asking player's own row. A bad type, machine
// or page is a 400 with {"message", "hash"}. Not thread-safe: the server calls it under its lock.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

// One player's coins won per machine in the running hour, day and week (in that order), each with
// the start of its period (milliseconds since 1970-01-01 UTC).
struct StandInTournamentWins {
    struct Period {
        std::int64_t start = 0;
        std::int64_t coins = 0;
    };
    std::map<std::int32_t, std::array<Period, 3>> bySlot;

    // Adds a booked spin's win to each period running at now (a period that ended starts afresh).
    void Book(std::int32_t slotId, std::int64_t won, std::int64_t now);
    // The coins won at the machine in the period of the type (0 HOUR, 1 DAY, 2 WEEK) running at now.
    std::int64_t Won(std::int32_t slotId, int type, std::int64_t now) const;
};
nlohmann::json TournamentWinsToJson(const StandInTournamentWins& wins);
StandInTournamentWins TournamentWinsFromJson(const nlohmann::json& json);

struct RankingReply {
    int status = 200;
    std::string body;
};

class StandInRankings {
public:
    static constexpr std::int32_t kPageSize = 20;
    static constexpr std::size_t kTournamentRows = 50;

    // A player as the rankings show them.
    struct Entrant {
        std::int64_t id = 0;
        std::string nick;
        std::int32_t level = 1;
        double points = 0;
        std::int32_t avatarId = 0;
        std::string avatarUrl;
        std::int32_t frameId = 0;
        std::int32_t backgroundId = 0;
        std::int32_t playerTitleId = 0;
        std::string countryCode;
        std::optional<std::int64_t> clubId;
        std::optional<std::string> clubName;
        // The tournament's score: the coins won in the period.
        std::int64_t coinsWon = 0;
    };

    // The start of the period of the type ("HOUR", "DAY", "WEEK" as 0, 1, 2) running at now.
    static std::int64_t PeriodStart(int type, std::int64_t now);
    // The type of a request path's name; none for another name.
    static std::optional<int> TypeOf(const std::string& name);
    // An invented player's coins won in the period running at now: a steady pace of their own.
    static std::int64_t InventedWinnings(std::int64_t inventedId, int type, std::int64_t now);

    // GET "/rest/slot-tournaments/{type}/ranking/slots/{slotId}": the entrants with a win, best first
    // (ties by id), at most kTournamentRows, and the asking player's own row (also without a win).
    static RankingReply SlotTournament(std::int64_t selfId, int type, std::int32_t slotId, std::vector<Entrant> entrants);
    // GET "/rest/ranking/users?page={page}".
    static RankingReply Users(std::int64_t selfId, std::vector<Entrant> everyone, std::int32_t page);
};

}  // namespace gameserver
