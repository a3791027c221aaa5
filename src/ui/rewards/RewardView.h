// The one display of a reward wherever a reward appears: an icon and a text for either one component
// or a whole reward (a chest and "N items", or the miss of an empty reward). A component that
// replaced a duplicate first shows the drawn item, then morphs into its replacement with a currency
// flight. Plugins beside the view are told of each binding. A scene component; main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/rewards/Reward.h"
#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "ui/rewards/RewardTypeIconResources.h"

namespace game {

// Behaviour added beside a reward view, told of each binding in list order.
class RewardViewPlugin : public platform::Component {
public:
    // A reward of several components was bound.
    virtual void OnRewardBound(const Reward& reward) = 0;
    // One component was bound: the one shown (the drawn duplicate while that shows first).
    virtual void OnRewardComponentBound(const RewardComponent& component) = 0;
};

class RewardView : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> rewardContainer;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> iconImage;
    std::shared_ptr<const RewardTypeIconResources> iconResources;
    platform::Ref<platform::GameObject> avatarView;
    platform::Ref<platform::Image> avatarIconImage;
    platform::AudioClipPtr duplicateSound;

    // Empty entries and repeats are dropped.
    void SetPlugins(std::vector<platform::Ref<RewardViewPlugin>> plugins);
    const std::vector<platform::Ref<RewardViewPlugin>>& plugins() const { return _plugins; }

    const platform::Ref<platform::Text>& Text() const { return text; }

    // One component binds that component, several the whole reward, none the miss. A picture given
    // replaces the icon afterwards.
    void BindReward(const Reward& reward, const std::optional<platform::Sprite>& sprite = std::nullopt);
    void BindWithSingleComponent(const RewardComponent& component,
                                 const std::optional<platform::Sprite>& sprite = std::nullopt);
    // Hides the avatar frame and shows the picture in the icon.
    void OverrideRewardSprite(const platform::Sprite& sprite);

    // "{component}" or "Not a single component reward", for inspection.
    std::string ComponentData() const;
    bool IsMorphing() const { return _duplicateTween && _duplicateTween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void ShowIcon(const RewardComponent& shown);
    void ShowPlainIcon(const platform::Sprite& sprite);
    void StartDuplicateMorph();
    void FlyReplacement();

    std::vector<platform::Ref<RewardViewPlugin>> _plugins;
    platform::Tween _duplicateTween;
    std::optional<RewardComponent> _boundRewardComponent;
};

// A button that opens the probabilities of a bound loot box; hidden for anything else.
class LootboxPropabilitiesPreviewRewardViewPlugin : public RewardViewPlugin {
public:
    platform::Ref<platform::Button> propabilitiesWindowButton;

    void OnRewardBound(const Reward& reward) override;
    void OnRewardComponentBound(const RewardComponent& component) override;

protected:
    void Start() override;

private:
    void OpenProbabilities();
    std::optional<RewardComponent> _boundRewardComponent;
};

// A button that lists every component of a bound reward of several; hidden for a single component.
class RewardPreviewRewardViewPlugin : public RewardViewPlugin {
public:
    platform::Ref<platform::Button> rewardPreviewButton;

    void OnRewardBound(const Reward& reward) override;
    void OnRewardComponentBound(const RewardComponent& component) override;

protected:
    void Start() override;

private:
    std::optional<Reward> _boundReward;
};

}  // namespace game
