// The stand-in server's quest pass: one pass per player for a season of 20 days, its levels from a
// data file (data/questpass/levels.json: free and premium rewards, the last level repeating), and
// daily, weekly and monthly quests counted from booked spins (spins on any machine, and spins on
// Classic). Periods turn at UTC midnight, Monday and the first of the month, giving new quests. Reached
// levels' rewards wait to be collected; a premium reward needs the premium pass, which the store's
// quest-pass products grant. Not thread-safe: the server calls it under its lock.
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

struct StandInQuest {
    std::int64_t id = 0;
    std::string type;    // a QuestType name
    std::string period;  // a QuestTimePeriod name
    bool premium = false;
    std::int64_t conditionValue = 0;
    std::int64_t points = 0;
    std::int64_t required = 1;
    std::int64_t rp = 0;
    std::int64_t coins = 0;
    bool collected = false;
};

// A player's pass as the players file keeps it.
struct StandInPass {
    std::int64_t season = 0;
    std::int64_t seasonEnd = 0;  // 0: no season started yet
    bool premium = false;
    std::int32_t level = 0;
    std::int64_t rp = 0;
    // Levels below the final one whose free or premium reward was collected.
    std::map<std::int32_t, bool> freeCollected;
    std::map<std::int32_t, bool> premiumCollected;
    // Times the final level's rewards wait to be collected.
    std::int32_t finalFreeStack = 0;
    std::int32_t finalPremiumStack = 0;
    bool tutorialAvailable = true;
    bool canClaimDailyAdReward = true;
    std::int64_t nextQuestId = 1;
    std::map<std::string, std::int64_t> periodStart;
    std::vector<StandInQuest> quests;
};
nlohmann::json PassToJson(const StandInPass& pass);
StandInPass PassFromJson(const nlohmann::json& json);

struct QuestPassReply {
    int status = 200;
    std::string body;
};

class StandInQuestPass {
public:
    // A pass without levels.
    StandInQuestPass() = default;
    // Reads data/questpass/levels.json below the data folder. Throws ServerSetupError.
    static StandInQuestPass FromDataDir(const std::filesystem::path& dataDir);

    // The calls under "/rest/quest-pass", each for the signed-in player at time now (milliseconds).
    QuestPassReply State(Player& player, std::int64_t now);
    QuestPassReply CollectLevelReward(Player& player, std::int64_t level, bool premium, std::int64_t now);
    QuestPassReply CollectAllLevelRewards(Player& player, std::int64_t now);
    QuestPassReply BuyNextLevel(Player& player, std::int64_t now);
    QuestPassReply CollectQuest(Player& player, std::int64_t questId, bool ad, bool coupon, std::int64_t now);
    QuestPassReply ResetQuests(Player& player, const std::string& period, bool ad, bool coupon, std::int64_t now);
    QuestPassReply FinishTutorial(Player& player);
    QuestPassReply Tracked(Player& player, std::int64_t slotId, std::int64_t now);
    QuestPassReply CollectTracked(Player& player, std::int64_t questId, std::int64_t slotId, bool ad, bool coupon,
                                  std::int64_t now);

    // Counts a booked spin on the machine; gives the completion notices' payloads, one per quest the
    // spin finished.
    std::vector<std::string> OnSpin(Player& player, std::int64_t slotId, std::int64_t now);
    // The quest tracked on the machine, as the spin answer's "quest" carries it.
    nlohmann::json TrackedQuest(Player& player, std::int64_t slotId, std::int64_t now);

    // The player's JSON for answers; set by the server.
    std::function<std::string(const Player&)> userJson;
    // The machine of the SLOT_SPIN quests.
    std::int64_t classicSlotId = 3;

private:
    struct Level {
        std::int64_t requiredRp = 1;
        std::int32_t levelUpTokensPrice = 0;
        nlohmann::json freeReward;
        nlohmann::json premiumReward;
    };

    void Refresh(StandInPass& pass, std::int64_t now) const;
    void NewQuests(StandInPass& pass, const std::string& period) const;
    void LevelUp(StandInPass& pass) const;
    nlohmann::json LevelJson(const StandInPass& pass, std::int32_t level) const;
    nlohmann::json LevelsJson(const StandInPass& pass) const;
    nlohmann::json StateJson(const StandInPass& pass) const;
    nlohmann::json PassUserJson(const Player& player) const;
    // Grants a reward's coins, tokens and reputation points; the claim with the updated player.
    nlohmann::json Claim(Player& player, const nlohmann::json& reward) const;
    // The quest checked for collection, or a refusal.
    QuestPassReply TakeQuest(Player& player, std::int64_t questId, bool ad, bool coupon, nlohmann::json& claim) const;

    std::vector<Level> levels_;
};

}  // namespace gameserver
