/*
 * Builds a quest's text in three steps: the kind selects a translation key, I18n supplies the
 * pattern, and plain text replacement fills in its placeholders. The slot list is searched just
 * for SLOT_SPIN, the one kind here whose condition value is read as a machine id.
 */
#include "ui/questpass/QuestPassUtils.h"

#include <stdexcept>

#include "foundation/i18n/I18n.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

namespace {
// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again and the loop ends.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

const char* QuestPassUtils::DescriptionKey(QuestType type) {
    switch (type) {
        case QuestType::ANY_SLOT_SPIN: return "QUEST_PASS_QUEST_SPIN_ON_ANY_SLOT";
        case QuestType::SLOT_SPIN: return "QUEST_PASS_QUEST_SPIN_ON_SLOT";
        case QuestType::PLAY_ON_LUMORA_BET: return "QUEST_PASS_QUEST_LUMORA_BET";
        case QuestType::PLAY_ON_MINI_ROULETTE: return "QUEST_PASS_QUEST_MINI_ROULETTE";
        case QuestType::OPEN_STICKERS_PACK: return "QUEST_PASS_QUEST_OPEN_STICKERS_PACKS";
        case QuestType::SPIN_ON_SPIN_BOX: return "QUEST_PASS_QUEST_SPIN_BOX";
        case QuestType::WHEEL_SPIN_BRONZE: return "QUEST_PASS_QUEST_WHEEL_BRONZE";
        case QuestType::WHEEL_SPIN_SILVER: return "QUEST_PASS_QUEST_WHEEL_SILVER";
        case QuestType::WHEEL_SPIN_GOLD: return "QUEST_PASS_QUEST_WHEEL_GOLD";
        case QuestType::MINI_BOX_SPIN: return "QUEST_PASS_QUEST_MINI_BOX";
        case QuestType::OPEN_LOOT_BOX: return "QUEST_PASS_QUEST_OPEN_LOOT_BOX";
        case QuestType::PLAY_ON_TREASURE_MAP: return "QUEST_PASS_QUEST_PLAY_TREASURE_HUNT";
    }
    // The switch has no default, so a number cast to QuestType without an enumerator lands here.
    throw std::out_of_range("Unknown quest type " + std::to_string(static_cast<int>(type)));
}

// Linear search; the first entry with the id wins, and the result holds its own copy of it.
std::optional<SlotData> QuestPassUtils::FindSlot(std::int64_t slotId) {
    for (auto& slot : NeighbourServices::AllSlotsData())
        if (slot.id == slotId) return slot;
    return std::nullopt;
}

std::string QuestPassUtils::GetQuestDescription(QuestType type, std::int64_t requiredPoints,
                                                std::int64_t conditionValue) {
    std::string text = I18n::Get(DescriptionKey(type));
    if (type == QuestType::SLOT_SPIN) {
        const auto slot = FindSlot(conditionValue);
        // A missing machine and a nameless one both become "?", so the placeholder never reaches
        // the player.
        ReplaceAll(text, "{1}", slot && !slot->name.empty() ? slot->name : "?");
    }
    ReplaceAll(text, "{0}", std::to_string(requiredPoints));
    return text;
}

}  // namespace game
