// The loot box window's reel: reward cells under a row of fixed indicators. Idle, the reel drifts
// left one cell width per entryAnimationSpeed seconds, its cells showing random rewards of the box
// (picked uniformly, the probabilities unused). A spin scrolls minTicksCount plus a random number of
// extra cells with an eased motion over animationTime seconds, drops the drawn rewards into the last
// cell just before it comes into view, and stops with the k-th drawn reward under the k-th indicator,
// at a random offset inside the cells; each frame in which a cell boundary passes the first
// indicator plays the tick sound once. The spin runs on unscaled time, three times as fast while
// accelerated. Cells are made once per window and recycled from the left end to the right end, never
// made or destroyed during drift or spin. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "server/rest/LootBoxesWS.h"
#include "ui/rewards/RewardView.h"

namespace game {

// A two-colour gradient as the box's theme gives it; its picture takes the first colour.
class LootBoxGradient : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Color from;
    platform::Color to;
    void Set(platform::Color first, platform::Color second);
};

// The box's theme colours: HTML colours ("#RRGGBB" or "#RRGGBBAA"). A colour that cannot be read keeps
// the configured one (logged).
platform::Color ThemeColor(const std::string& html, platform::Color configured);
std::optional<platform::Color> ParseHtmlColor(const std::string& html);

class LootBoxRewardView : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<LootBoxGradient> mainBackground;
    platform::Ref<platform::Image> rewardBackground;
    platform::Ref<platform::Image> rewardHighlight;
    platform::Ref<LootBoxGradient> bottomLabelBackground;
    platform::Ref<platform::Text> valueText;
    platform::Ref<RewardView> rewardView;
    float TransitionAnimationDuration = 0.5f;

    float Width() const { return rect ? rect->sizeDelta().x : 0; }
    float Height() const { return rect ? rect->sizeDelta().y : 0; }
    void Init(std::size_t index);
    void UpdateReward(const Reward& reward);
    void SetTheme(platform::Color primary, platform::Color secondary, platform::Color backgrounds,
                  platform::Color highlight, platform::Color text);
    const Reward& ShownReward() const { return _reward; }

private:
    Reward _reward;
};

class LootBoxRewardIndicators : public platform::Component {
public:
    platform::Template<platform::RectTransform> indicatorTemplate;
    // Where the row stands in the reel's container: the first indicator's x from its left edge.
    platform::Ref<platform::RectTransform> container;
    float firstIndicatorX = 0;
    std::vector<platform::Ref<platform::RectTransform>> indicators;

    // Count indicators (at least one, so the reel always has a place to land), one cell width apart.
    void Init(std::int32_t count, float cellWidth);
    std::optional<float> GetFirstElementPosition() const;
};

class SpinningRewardsReel : public platform::Component {
public:
    static constexpr double AcceleratedSpinAnimationTimeScale = 3.0;
    static constexpr double StandardSpinAnimationTimeScale = 1.0;

    platform::Ref<platform::RectTransform> container;
    platform::Ref<LootBoxRewardIndicators> rewardIndicators;
    platform::Template<LootBoxRewardView> rewardTemplate;
    platform::AudioClipPtr tickSound;
    float entryAnimationSpeed = 4.0f;
    platform::Ease spinAnimationEase = platform::Ease::OutQuart;
    float animationTime = 6.0f;
    std::int32_t minTicksCount = 30;
    std::int32_t additionalTicksCountFrom = 0;
    std::int32_t additionalTicksCountTo = 10;

    void Init(std::int32_t indicatorCount, std::vector<LootBoxRewardResponse> possibleRewards);
    void StartEntryAnimation();
    void StopEntryAnimation() { _drifting = false; }
    // The drawn rewards land under the indicators in order; onComplete runs when the spin ends.
    void StartSpinAnimation(std::vector<Reward> drawnRewards, bool accelerated, std::function<void()> onComplete);
    void TryToAccelerateCurrentTween();
    void TryToResetSpinTweenSpeed();
    // Every cell to the scale over the duration, cell k after k x interval when staggered; the
    // indicator row over the same duration without delay.
    void ChangeRewardsVisibility(float targetScale, float duration, bool staggered, float interval);
    void SetTheme(const std::string& primary, const std::string& secondary, const std::string& backgrounds,
                  const std::string& highlight, const std::string& text);

    std::size_t RewardsCount() const { return _cells.size(); }
    bool PlayingSpinTween() const { return _spin.has_value(); }
    bool Drifting() const { return _drifting; }
    const std::vector<platform::Ref<LootBoxRewardView>>& Cells() const { return _cells; }
    // The cell under a horizontal position of the container: the first whose right edge is at or
    // right of it, the last when none is.
    std::size_t GetRewardIndexForXPosition(float x) const;
    float CellWidth() const;
    // Ticks played since the reel was made.
    std::int32_t TicksPlayed() const { return _ticksPlayed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Spin {
        double elapsed = 0;
        double speed = 1;
        float target = 0;
        float value = 0;
        float diff = 0;
        float indicatorX = 0;
        std::int32_t ticks = 0;
        std::int32_t lastTick = 0;
        std::vector<Reward> drawn;
        std::function<void()> onComplete;
    };

    void DoRewardsXTranslation(float distance);
    Reward GetRandomReward() const;
    void SpinStep(float value);

    std::vector<platform::Ref<LootBoxRewardView>> _cells;
    std::vector<LootBoxRewardResponse> _possibleRewards;
    bool _drifting = false;
    double _driftValue = 0;
    std::optional<Spin> _spin;
    std::int32_t _ticksPlayed = 0;
    std::vector<platform::Tween> _scaleTweens;
};

}  // namespace game
