// The picture of a quest's kind: a machine's own icon for a quest on one machine, the loot box's
// thumbnail for a quest on one box, a sprite per kind otherwise. Used by the quest tiles and by the
// quest-completion banner. The sprites are layout data set by the scene; main thread only.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Image.h"
#include "server/rest/QuestPassRecords.h"
#include "ui/rewards/RewardTypeIconResources.h"

namespace game {

class QuestPassQuestIconView : public platform::Component {
public:
    platform::Ref<platform::Image> icon;
    platform::Sprite iconMiniRouletteSprite = "quest_icon_mini_roulette";
    platform::Sprite iconMiniBoxSprite = "quest_icon_mini_box";
    platform::Sprite iconLumoraBetSprite = "quest_icon_lumora_bet";
    platform::Sprite iconStickersSprite = "quest_icon_stickers";
    platform::Sprite iconWheelOfFortuneSprite = "quest_icon_wheel_of_fortune";
    platform::Sprite iconSlotSprite = "quest_icon_slot";
    platform::Sprite iconSpinBoxSprite = "quest_icon_spin_box";
    platform::Sprite iconTreasureHunt = "quest_icon_treasure_hunt";
    // None: the loot-box quests show the generic slot sprite.
    std::shared_ptr<const RewardTypeIconResources> iconResources;

    // std::out_of_range for a kind outside QuestType.
    void UpdateIcon(const QuestPassQuest& quest);
    // The sprite UpdateIcon shows for the quest.
    platform::Sprite SpriteFor(const QuestPassQuest& quest) const;
    // The sprite last shown (also without an image to show it on).
    const platform::Sprite& shownSprite() const { return shown_; }

private:
    platform::Sprite shown_;
};

}  // namespace game
