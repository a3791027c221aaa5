// The stand-in server's partner-game link, with its quests from data/events/stand_in_partner.json.
// A player links with a token of the partner link's form (1 to 256 letters, digits and "-._~=%+/");
// anything else, a missing token among them, is a 400. The app quests are counted from the player's
// record: linked, the level, the UTC day's booked spins, a sign-in today, the quest pass's completed
// quests. The partner game is not here, so the stand-in completes partner quests itself for a linked
// player: the first one-time quest at linking and the first daily quest on each UTC day. A claim
// credits a completed, unclaimed quest's reward once (coins, tokens, loot boxes) and answers with the
// player and the owned boxes; anything else is a 400 with {"message", "hash"} that changes nothing.
// Not thread-safe: the server calls it under its lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver {

struct Player;

// A player's side of the link as the players file keeps it.
struct StandInPartnerRecord {
    std::int64_t linkedAt = 0;  // milliseconds since 1970-01-01 UTC; 0: not linked
    std::int64_t signInDay = 0;  // the UTC day (its 00:00 in milliseconds) of the last sign-in
    std::int64_t spinsDay = 0;   // the UTC day of spinsToday
    std::int64_t spinsToday = 0;
    // Partner quests claimed: quest id -> the UTC day of the claim (a daily quest's claim lasts its day).
    std::map<std::int32_t, std::int64_t> claims;
};
nlohmann::json PartnerRecordToJson(const StandInPartnerRecord& record);
StandInPartnerRecord PartnerRecordFromJson(const nlohmann::json& json);

struct PartnerReply {
    int status = 200;
    std::string body;
};

class StandInPartner {
public:
    struct AppQuest {
        std::string type;        // a VarnholdZrvQuest.Type name
        std::string timePeriod;  // ONE_TIME or DAILY
        std::int64_t requiredPoints = 1;
    };
    struct PartnerQuest {
        std::int32_t questId = 0;
        std::string type;  // a VarnholdQuest.Type name
        std::string timePeriod;
        std::int64_t requiredPoints = 1;
        nlohmann::json reward;
    };

    // No quests.
    StandInPartner() = default;
    // Throws ServerSetupError for a file that cannot be read or a quest that does not fit.
    static StandInPartner FromDataDir(const std::filesystem::path& dataDir);

    // GET "/rest/varnhold-integration" at time now (milliseconds since 1970-01-01 UTC).
    PartnerReply State(const Player& player, std::int64_t now) const;
    // POST "/rest/varnhold-integration" with {"vToken"}.
    PartnerReply Link(Player& player, const std::string& body, std::int64_t now) const;
    // POST "/rest/varnhold-integration/quest/{id}/claim".
    PartnerReply Claim(Player& player, std::int32_t questId, std::int64_t now) const;

    // What the server books for the app quests.
    static void CountSignIn(Player& player, std::int64_t now);
    static void CountSpin(Player& player, std::int64_t now);
    static bool IsTokenOfLinkForm(const std::string& token);

    // Set by the server: the player's JSON for answers.
    std::function<std::string(const Player&)> userJson;

private:
    // When the stand-in completed the quest for the player; 0 when it is not completed.
    std::int64_t CompletedAt(const Player& player, const PartnerQuest& quest, std::int64_t now) const;
    bool Claimed(const Player& player, const PartnerQuest& quest, std::int64_t now) const;
    std::int64_t Points(const Player& player, const AppQuest& quest, std::int64_t now) const;

    std::vector<AppQuest> appQuests_;
    std::vector<PartnerQuest> partnerQuests_;
};

}  // namespace gameserver
