// The advert and purchase streaks: two counters of the signed-in player's record (brought by every
// merge of it), whose reward can be collected at 5. A streak view shows one of them as a row of steps
// with check marks, a collect button while the reward is available and an info button with its
// tooltip. A claim writes the owned loot boxes it answers, merges the answered player (which brings
// the server's new counter) and opens the rewards window; a failed claim is logged and changes
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "ui/widgets/Tooltip.h"

namespace game {

enum class StreakType { Ad = 0, Purchase = 1 };

struct StreakRewardsState {
    std::int32_t Streak = 0;
    // The reward can be collected: the counter is above 4.
    bool StreakRewardAvailable = false;
    friend bool operator==(const StreakRewardsState&, const StreakRewardsState&) = default;
};

class StreakRewardsDataSource {
public:
    StreakRewardsDataSource() = delete;

    // The current state at subscription, then every change of the counter; nothing without a
    // signed-in player.
    static platform::Observable<StreakRewardsState> AdStreak();
    static platform::Observable<StreakRewardsState> PurchasesStreak();
    static platform::Observable<StreakRewardsState> Streak(StreakType type);
    // The claims, one attempt each.
    static platform::Observable<CollectRewardResponse> CollectAdReward();
    static platform::Observable<CollectRewardResponse> CollectPurchaseReward();
};

class StreakRewardsProgressItemView : public platform::Component {
public:
    static constexpr platform::Color kEnabledTint{0.5f, 0.5f, 0.5f, 1};
    static constexpr platform::Color kDisabledTint{1, 1, 1, 1};

    platform::Ref<platform::GameObject> checkMark;
    platform::Ref<platform::Image> iconImage;

    void SetEnabled(bool enabled);
};

class StreakRewardsView : public platform::Component {
public:
    StreakType streakType = StreakType::Ad;
    std::vector<platform::Ref<StreakRewardsProgressItemView>> progressItems;
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::Button> infoButton;
    platform::Ref<Tooltip> streakTooltip;
    std::string translationKey;

protected:
    void Start() override;

private:
    void Show(const StreakRewardsState& state);
    void Collect();
    void OnCollected(const CollectRewardResponse& response);

    platform::CompositeDisposable _claim;
};

// A streak view of five steps, for the store window.
platform::Template<StreakRewardsView> StreakRewardsViewTemplate(StreakType type);

}  // namespace game
