/*
 * Builds a quest's icon name and description from the name of its kind, which therefore has to be
 * a named enum value.
 */
#include "ui/standins/QuestPassStandIns.h"

#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonRecord.h"

namespace game {

JSON_RECORD(QuestPassQuestCompletionEventNotification, timePeriod, type, requiredPoints, conditionValue, rpReward,
            coinsReward)

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Resumes after the inserted text, so a replacement that contains from is not replaced again;
    // from must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void QuestPassQuestIconView::UpdateIcon(const QuestPassQuest& quest) {
    iconName_ = "quest_icon_" + std::string(*EnumToName(quest.questName));
}

std::string QuestPassUtils::GetQuestDescription(QuestType type, std::int64_t requiredPoints,
                                                std::int64_t conditionValue) {
    // With 3 required points and a condition value of 500, a translation "Win {1} coins {0} times"
    // becomes "Win 500 coins 3 times".
    std::string text = I18n::Get("QUEST_" + std::string(*EnumToName(type)));
    ReplaceAll(text, "{0}", std::to_string(requiredPoints));
    ReplaceAll(text, "{1}", std::to_string(conditionValue));
    return text;
}

}  // namespace game
