// The translated description of a quest: its kind's text with "{0}" the required points and, for a
// quest on one machine, "{1}" that machine's name from the lobby's slot list ("?" when the machine is
// missing or has no name). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/SlotData.h"
#include "server/rest/QuestPassRecords.h"

namespace game {

class QuestPassUtils {
public:
    QuestPassUtils() = delete;
    // std::out_of_range for a kind outside QuestType.
    static std::string GetQuestDescription(QuestType type, std::int64_t requiredPoints, std::int64_t conditionValue);
    // The description's key of a kind; std::out_of_range outside QuestType.
    static const char* DescriptionKey(QuestType type);
    // The machine of the lobby's slot list with that id; none when the list lacks it.
    static std::optional<SlotData> FindSlot(std::int64_t slotId);
};

}  // namespace game
