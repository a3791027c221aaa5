// The window of one loot box: its thumbnail, title and theme, the reel of what it can give, the owned
// count, the premium hint, the probabilities panel and one spin button that does what the box allows:
// open an owned box (the server draws, the reel spins onto the draw, the rewards window shows the
// claim, then the player record is merged and a level-up celebrated), obtain the spin box for the
// "spin-box" advert once enough paid spins are counted and its wait has passed, buy a store box
// (purchases name LOOTBOX_WINDOW as their origin), or say why nothing is possible yet (the spin
// counter, or a countdown). After the last owned box it moves on to the box's premium box when it
// names one (and closes as without one when that box cannot be loaded), else closes. While it waits
// for the server, an advert, a purchase or the reel, its buttons and its closing are held. The
// acceleration switch is kept in "ACCELERATE_LOOTBOX_SPIN_ANIMATION". Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/model/User.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/LootBoxesWS.h"
#include "stickers/lootboxes/LootBoxReel.h"
#include "stickers/lootboxes/LootBoxViews.h"
#include "stickers/lootboxes/LootBoxesEq.h"
#include "store/purchase/PurchaseInvoker.h"
#include "ui/ads/AdsResult.h"
#include "ui/buttons/Switch.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/rewards/RewardTypeIconResources.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/windows/LootBoxWindows.h"

namespace game {

class LootBoxWindow : public ILootBoxWindow {
public:
    static constexpr const char* kAccelerationPreference = "ACCELERATE_LOOTBOX_SPIN_ANIMATION";
    static constexpr const char* kAdPlacement = "spin-box";

    platform::Ref<LootBoxThemeSetter> themeSetter;
    platform::Ref<platform::Image> boxThumbnail;
    platform::Ref<platform::Text> title;
    platform::Ref<SpinningRewardsReel> rewardsReel;
    platform::Ref<LootBoxSpinButton> spinButton;
    platform::Ref<LootBoxPremiumSpinAdArrow> premiumHint;
    platform::Ref<platform::Text> ownedBoxesText;
    platform::Ref<Switch> accelerationToggle;
    platform::Ref<LootBoxProbabilitiesWindow> probabilitiesPanel;
    platform::Ref<LootBoxBoxTransitionAnimation> boxTransition;
    platform::Ref<CountdownTimer> countdown;
    platform::Ref<platform::GameObject> loadingOverlay;
    platform::Ref<platform::Button> closeButton;
    platform::Template<LevelUpEffect> levelUpEffect;
    std::shared_ptr<const RewardTypeIconResources> icons;
    float singleRewardScaleAnimationDuration = 0.25f;
    float rewardScaleAnimationInterval = 0.05f;

    void Init(std::int64_t boxId) override;
    void Init(const LootBoxResponse& box);
    void OnSpinButtonClicked();
    void OnCloseButtonClicked();
    void OnTimerTick(std::chrono::milliseconds remaining);
    platform::Observable<platform::Unit> OnLootBoxWindowClosed() const override { return _closed.AsObservable(); }

    const std::optional<LootBoxResponse>& CurrentBox() const { return _currentBox; }
    std::int32_t AvailableBoxes() const { return _availableBoxes; }
    bool Loading() const { return _loading; }

    // The box can be obtained now (for a box the player does not own).
    static bool IsBoxReadyToObtain(const LootBoxResponse& box);
    // The count a finished order of this window gives the current box: the entry naming it, else
    // the first entry, else 0.
    static std::int32_t OrderedCount(const CollectRewardResponse& claim, std::int64_t boxId);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetupUi();
    void SetupSpinButton();
    void SetOwnedText(std::int32_t count);
    void LoadNextBoxData(std::int64_t boxId);
    void OpenCurrentBox();
    void OnAdResults(const AdsResult& result);
    void ObtainSpinBox(bool adSkipped);
    void OnBoxObtained(std::int32_t count, const User& user);
    void ShowError(std::exception_ptr error);
    void NotifyAndClose();
    void ShowOverlay(bool shown);
    platform::Routine AfterSpin(Reward claimed, std::optional<PrizeResources> levelUpdate);
    platform::Routine NextBoxTransition();
    bool Accelerated() const;

    std::optional<LootBoxResponse> _currentBox;
    std::optional<LootBoxResponse> _nextBox;
    bool _nextBoxFailed = false;
    std::int32_t _availableBoxes = 0;
    bool _loading = false;
    bool _closedNotified = false;
    std::optional<User> _updatedUser;
    platform::Ref<RewardsWindow> _rewardsWindow;
    platform::Subject<platform::Unit> _closed;
};

}  // namespace game
