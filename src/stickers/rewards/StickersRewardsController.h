// The album's rewards panel: the reward of the season or of the selected collection, as the album's
// screen says. Before it can be collected its parts (the base reward and the bonus for completing
// early) take turns, each with its title, coins and skin; once redeemable a collect button with the
// total and the skin it gives; once collected a collected mark. Collecting is one server call behind
// the dimming loading screen; the merged season turns the panel to its collected mark, and the rewards
// window shows what was won. A failed collection shows the critical error and leaves the reward
// collectable. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "foundation/rewards/Reward.h"
#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "stickers/album/StickersScene.h"

namespace game {

class StickersRewardsController : public platform::Component {
public:
    platform::Ref<StickersNavigationManager> stickersNavigationManager;
    platform::Ref<StickersUIManager> stickersUIManager;
    platform::Ref<StickersRewardsDataProvider> rewardsDataProvider;
    platform::Sprite defaultSkinThumbnail = "skins/default_thumbnail";

    platform::Ref<platform::Button> redeemButton;
    platform::Ref<platform::Text> finalCoinsRewardText;
    platform::Ref<platform::GameObject> finalAvatarRewardContainer;
    platform::Ref<platform::GameObject> finalAvatarView;
    platform::Ref<platform::Image> finalAvatarRewardImage;
    platform::Ref<platform::Image> finalSkinImage;

    platform::Ref<platform::GameObject> rewardContainer;
    platform::Ref<platform::Text> rewardTitleText;
    platform::Ref<platform::Text> rewardText;
    platform::Ref<platform::GameObject> avatarRewardContainer;
    platform::Ref<platform::GameObject> avatarView;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Image> skinImage;

    platform::Ref<platform::GameObject> collectedPanel;
    double rewardComponentsAnimationDuration = 0.3;
    double rewardComponentsAnimationInterval = 2.0;
    float rewardComponentsAnimationTranslation = 200;
    platform::AudioClipPtr coinsSound;

    void UpdateUI();
    void OnCollectButtonClick();
    const std::optional<StickersRewardResponse>& Shown() const { return _currentlyDisplayedReward; }
    bool Animating() const { return _currentAnimationSequence.IsActive(); }
    // One COINS component per part, each followed by a SKIN one when the part gives a skin.
    static Reward ConvertToRewardType(const StickersRewardResponse& reward);
    // "<size=75%><sprite name=coin></size> {0:#,##}"
    static std::string CoinsText(std::int64_t coins);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::optional<StickersRewardResponse> reward);
    void StartRewardComponentsAnimation();
    void UpdateRewardComponent(const StickersRewardComponentResponse& part);
    void ApplySkinLook(std::int32_t skinId, const platform::Ref<platform::GameObject>& avatar,
                       const platform::Ref<platform::Image>& avatarPicture, const platform::Ref<platform::Image>& skinPicture);

    std::optional<StickersRewardResponse> _currentlyDisplayedReward;
    platform::Sequence _currentAnimationSequence;
    bool _collecting = false;
};

}  // namespace game
