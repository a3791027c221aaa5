// One row of the partner event's quest lists, for either kind. An app quest shows its progress and,
// tapped while not done, sends the player where it is done (a machine the player's level opens, or
// the quest pass's quests page); done, it says the partner game pays it. A partner quest shows its
// reward, pulses while its reward waits, and a tap claims it: the rewards window, the merged player,
// the owned loot boxes, then a fresh state once the window is gone; not done, it says where it is
// done. Main thread only.
#pragma once

#include <map>
#include <optional>

#include "foundation/i18n/ITranslationsReloader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/VarnholdWS.h"
#include "ui/rewards/RewardView.h"

namespace game {

class VarnholdQuestView : public platform::Component, public ITranslationsReloader {
public:
    static constexpr platform::Color kCompletedTextColor{0.5f, 0.5f, 0.5f, 1};

    // Editor values.
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> checkMark;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::GameObject> zrvRewardContainer;
    platform::Ref<RewardView> varnholdRewardView;
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::Image> highlight;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Image> progressBar;
    platform::Sprite progressBarSprite;
    platform::Sprite completedBarSprite;
    platform::Ref<platform::UiColorEffect> progressBarGreyscale;
    platform::Sprite varnholdIcon;
    platform::Sprite defaultZrvIcon;
    std::map<VarnholdZrvQuest::Type, platform::Sprite> zrvQuestIcons;

    void Bind(const VarnholdZrvQuest& quest);
    void Bind(const VarnholdQuest& quest);
    void UpdateProgressBar(std::int64_t points, std::int64_t requiredPoints);
    void UpdateCollectAnimationState(bool on);
    void OnQuestButtonClicked();
    void CollectQuest();
    void NavigateToQuestTarget();
    // A machine whose level the player meets, drawn uniformly; none of them is logged and opens nothing.
    static void OpenRandomSlot();

    bool IsVarnholdQuest() const { return _isVarnholdQuest; }
    void ReloadTranslations() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine RewardRoutine(CollectRewardResponse answer);

    bool _isVarnholdQuest = false;
    std::optional<VarnholdZrvQuest> _zrvQuest;
    std::optional<VarnholdQuest> _varnholdQuest;
    platform::Tween _highlightAnimation;
};

}  // namespace game
