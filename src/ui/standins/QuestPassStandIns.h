// What the in-game notification banner needs of the quest pass, until the quest pass itself comes:
// the quest periods and kinds, the record of a completed quest that the server pushes, a quest record
// to pick an icon from, the icon view and the quest's description. The quest pass will replace the
// stand-in parts (the kinds, the icon's picture and the description) with its own.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "platform/engine/Component.h"

namespace game {

enum class QuestTimePeriod { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };
JSON_ENUM(QuestTimePeriod, DAILY, WEEKLY, MONTHLY)

// Stand-in: the kinds of quest the stand-in game server completes.
enum class QuestType { SPIN = 0, WIN_COINS = 1 };
JSON_ENUM(QuestType, SPIN, WIN_COINS)

struct QuestPassQuestCompletionEventNotification {
    QuestTimePeriod timePeriod = QuestTimePeriod::DAILY;
    QuestType type = QuestType::SPIN;
    std::int64_t requiredPoints = 0;
    std::int64_t conditionValue = 0;
    std::int64_t rpReward = 0;
    std::int64_t coinsReward = 0;
};
JSON_DECLARE(QuestPassQuestCompletionEventNotification);

struct QuestPassQuest {
    QuestType questName = QuestType::SPIN;
    QuestTimePeriod questPeriodType = QuestTimePeriod::DAILY;
    std::int64_t conditionValue = 0;
    std::int64_t points = 0;
    std::int64_t requiredPoints = 0;

    QuestPassQuest() = default;
    QuestPassQuest(QuestType questName, QuestTimePeriod questPeriodType, std::int64_t conditionValue,
                   std::int64_t points, std::int64_t requiredPoints)
        : questName(questName),
          questPeriodType(questPeriodType),
          conditionValue(conditionValue),
          points(points),
          requiredPoints(requiredPoints) {}
};

// Stand-in: keeps the name of the icon picked for the quest's kind ("quest_icon_SPIN").
class QuestPassQuestIconView : public platform::Component {
public:
    void UpdateIcon(const QuestPassQuest& quest);
    const std::string& iconName() const { return iconName_; }

private:
    std::string iconName_;
};

class QuestPassUtils {
public:
    QuestPassUtils() = delete;
    // Stand-in: the translation of "QUEST_<kind>" with {0} the required points and {1} the condition
    // value.
    static std::string GetQuestDescription(QuestType type, std::int64_t requiredPoints, std::int64_t conditionValue);
};

}  // namespace game
