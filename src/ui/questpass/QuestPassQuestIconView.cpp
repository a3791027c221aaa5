/*
 * Chooses a quest's picture from its type and puts it on the icon. SpriteFor decides without
 * changing anything; UpdateIcon remembers the result and shows it.
 */
#include "ui/questpass/QuestPassQuestIconView.h"

#include <stdexcept>
#include <string>

#include "ui/questpass/QuestPassUtils.h"

namespace game {

platform::Sprite QuestPassQuestIconView::SpriteFor(const QuestPassQuest& quest) const {
    switch (quest.questName) {
        case QuestType::ANY_SLOT_SPIN: return iconSlotSprite;
        case QuestType::SLOT_SPIN: {
            // The condition value names the machine here; one that is not found, or has no icon,
            // gets the general slot picture.
            const auto slot = QuestPassUtils::FindSlot(quest.conditionValue);
            return slot && !slot->icon.empty() ? slot->icon : iconSlotSprite;
        }
        case QuestType::PLAY_ON_LUMORA_BET: return iconLumoraBetSprite;
        case QuestType::PLAY_ON_MINI_ROULETTE: return iconMiniRouletteSprite;
        case QuestType::OPEN_STICKERS_PACK: return iconStickersSprite;
        case QuestType::SPIN_ON_SPIN_BOX: return iconSpinBoxSprite;
        case QuestType::WHEEL_SPIN_BRONZE:
        case QuestType::WHEEL_SPIN_SILVER:
        case QuestType::WHEEL_SPIN_GOLD: return iconWheelOfFortuneSprite;
        case QuestType::MINI_BOX_SPIN: return iconMiniBoxSprite;
        case QuestType::OPEN_LOOT_BOX: {
            const auto box =
                iconResources ? iconResources->GetIconForType(RewardType::LOOT_BOX, quest.conditionValue) : platform::Sprite();
            // Also covers a view without icon resources, which yields an empty sprite above.
            return box.empty() ? iconSlotSprite : box;
        }
        case QuestType::PLAY_ON_TREASURE_MAP: return iconTreasureHunt;
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum.
    throw std::out_of_range("Unknown quest type " + std::to_string(static_cast<int>(quest.questName)));
}

void QuestPassQuestIconView::UpdateIcon(const QuestPassQuest& quest) {
    // An unknown type throws before the assignment, so the previous picture stays.
    shown_ = SpriteFor(quest);
    if (icon) icon->SetSprite(shown_);
}

}  // namespace game
