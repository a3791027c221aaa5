// What the quest-pass tutorial points at inside the quest pass window: the window's pages, lists,
// tabs and header parts, the two overlays over the reward rows (inactive outside their step), the
// layer that takes the tutorial's transparent tap areas and the tooltips' parent. The tutorial, a
// higher layer, attaches itself to every window through Attach and hears each state the window
// receives through onState; without it a window carries its targets and nothing else happens.
// A window component; main thread only.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ScrollRect.h"
#include "server/rest/QuestPassRecords.h"

namespace game {

class QuestPassTutorialTargets : public platform::Component {
public:
    platform::Ref<platform::GameObject> clickToProgressLayer;
    platform::Ref<platform::GameObject> tooltipContainer;
    platform::Ref<platform::ScrollRect> rewardsScrollRect;
    platform::Ref<platform::ScrollRect> questsScrollRect;
    platform::Ref<platform::GameObject> questsTabContent;
    platform::Ref<platform::GameObject> rewardsTabContent;
    platform::Ref<platform::GameObject> questsContainer;
    platform::Ref<platform::GameObject> rewardsContainer;
    platform::Ref<platform::GameObject> premiumRewardsClickToProgressMask;
    platform::Ref<platform::GameObject> freeRewardsClickToProgressMask;
    platform::Ref<platform::GameObject> questPassIcon;
    platform::Ref<platform::GameObject> activateButton;
    platform::Ref<platform::Button> questsTabButton;
    platform::Ref<platform::GameObject> questResetButton;
    platform::Ref<platform::GameObject> rpBar;
    platform::Ref<platform::GameObject> weeklyQuestsTab;
    platform::Ref<platform::GameObject> monthlyQuestsTab;
    platform::Ref<platform::GameObject> questPassTimer;

    // Every state the window receives, set by the tutorial attached to it.
    std::function<void(const QuestPassState&)> onState;

    // Run on each window as it starts; the tutorial sets it.
    static std::function<void(QuestPassTutorialTargets&)>& Attach();
};

}  // namespace game
