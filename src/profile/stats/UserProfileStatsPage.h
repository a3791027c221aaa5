// The statistics page of the profile window: eight collapsible groups and three separate rows made
// from the displayed player's statistics and, on another player's profile, compared with the
// viewer's own (in SELF mode the window passes its own answer twice). A section, wheel or loot box
// missing from an answer reads as 0. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "profile/stats/UserProfileStatsItemGroup.h"
#include "server/rest/UserStatsWS.h"

namespace game {

class UserProfileStatsPage : public platform::Component {
public:
    platform::Ref<platform::GameObject> groupsList;
    platform::Ref<platform::GameObject> separateItemsList;
    platform::Template<UserProfileStatsItemGroup> itemGroupView;
    platform::Template<UserProfileStatsItem> separateStatItemView;

    void UpdateData(const UserStatsResponse& userStats, const UserStatsResponse& localUserStats,
                    PlayerProfileVisibilityMode visibilityMode);

    // The row makers: the key's text, both values as text, and the viewer's standing.
    static StatRow GetSingleStatIntType(const std::string& key, std::int32_t value, std::int32_t local, bool higherIsBetter = true);
    static StatRow GetSingleStatLongType(const std::string& key, std::int64_t value, std::int64_t local, bool higherIsBetter = true);
    // Digit groups of the current culture.
    static StatRow GetSingleStatSpace(const std::string& key, std::int64_t value, std::int64_t local, bool higherIsBetter = true);
    // Four significant digits with a K, M, G ... suffix.
    static StatRow GetSingleStatEngineeringNotation(const std::string& key, std::int64_t value, std::int64_t local,
                                                    bool higherIsBetter = true);
    static StatRow GetSingleStatFloatType(const std::string& key, float value, float local, bool higherIsBetter = true);
    static ComparisonResult CompareValues(double value, double local, bool higherIsBetter);

    static std::vector<StatRow> GetMainStats(const UserStatsResponse& user, const UserStatsResponse& local);
    static std::vector<StatRow> GetSlotStats(const UserStatsSlotResponse& user, const UserStatsSlotResponse& local);
    static std::vector<StatRow> GetQuestPassStats(const UserStatsQuestPassResponse& user, const UserStatsQuestPassResponse& local);
    static std::vector<StatRow> GetTreasureHuntStats(const UserStatsTreasureMapResponse& user,
                                                     const UserStatsTreasureMapResponse& local);
    static std::vector<StatRow> GetWheelOfFortuneStats(const UserStatsWheelOfFortuneResponse& user,
                                                       const UserStatsWheelOfFortuneResponse& local);
    static std::vector<StatRow> GetLumoraBetStats(const UserStatsLumoraBetResponse& user, const UserStatsLumoraBetResponse& local);
    static std::vector<StatRow> GetMiniRouletteStats(const UserStatsMiniRouletteResponse& user,
                                                     const UserStatsMiniRouletteResponse& local);
    static std::vector<StatRow> GetLootboxStats(const UserStatsLootboxResponse& user, const UserStatsLootboxResponse& local);

    void CreateStatItemGroup(const std::string& name, const std::vector<StatRow>& rows, PlayerProfileVisibilityMode mode);
    void CreateSeparateStatItem(const StatRow& row, PlayerProfileVisibilityMode mode);
};

}  // namespace game
