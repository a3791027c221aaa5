// RoviraveVovureraAnubis's round presentation. The reels stop onto the round's screen (their own stop
// sequence in free spins); every presented cluster gets an outline for the outline drawer's lifetime,
// and a cluster holding the X cell shows its whole win in the value rectangle over its cells. In free
// spins the counter ("X001") shows the free-spin multiplier: every cell of every winning cluster
// highlights and sends particles to it, each arrival adding 1; then each multiplier symbol among the
// scatter hits plays its hit and sends a projectile ("+2", "X3"), after which the counter counts up
// step by step to the new value. A jackpot round shows the jackpot effect. After the last free spin
// the counter counts back down to 1. Count-ups and count-downs take their configured time however
// many steps they have (several steps share a frame when they must). The reels take the free spins'
// draw once the paid round has won free spins and the base draw back after the last one. A scene
// component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisConfiguration.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisRoundResult.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisEffects.h"
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"
#include "slots/presentation/lines/KVSlotOutlineDrawer.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RoviraveVovureraAnubisSlotUI : public BaseSlotUI {
public:
    static constexpr const char* ScreenHitAnimationKey = "Hit";
    static constexpr double CellFlightWait = 0.1;
    static constexpr double MultiplierSymbolHitTime = 0.8;
    static constexpr double ProjectileFlightTime = 0.7;

    // Editor values, set before the UI wakes; both stop sequences are initialised with the UI then.
    platform::Ref<KVSlotOutlineDrawer> outlineDrawer;
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<BaseReelsAnimationController> bonusGameReelsAnimationController;
    platform::Ref<KvSlotDirectionalParticles> directionalParticles;
    platform::Template<RoviraveVovureraAnubisParticleProjectile> projectileView;
    platform::Template<RoviraveVovureraAnubisClusterHitRectView> clusterRectHitView;
    platform::Template<platform::RectTransform> jackpotEffectView;
    float jackpotAnimationDuration = 2;
    float incrementationAnimationTime = 0.5f;
    platform::Ref<platform::RectTransform> multiplierPoint;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::Animator> screenHitAnimator;
    platform::AudioClipPtr jackpotSound;
    platform::AudioClipPtr effectToMultiplierSound;
    platform::AudioClipPtr multiplierIncreaseSound;
    platform::AudioClipPtr xSymbolHitSound;
    float multiplierResetAnimTime = 1;

    // "X{0:D3}".
    static std::string CounterText(std::int32_t multiplier);
    std::int32_t CurrentMultiplier() const { return _currentMultiplier; }
    const platform::Ref<RoviraveVovureraAnubisClusterHitRectView>& ClusterHitRect() const { return _clusterHitRect; }

    // What the presentation did, for the machine's checks: particle flights started and not arrived,
    // flights started in all, values the rectangle showed, outlines drawn, count-up and count-down
    // steps, the projectiles' texts and the jackpot effects shown.
    std::int32_t FlightsInProgress() const { return _flightsInProgress; }
    std::int32_t FlightsStarted() const { return _flightsStarted; }
    std::int32_t ValuesShown() const { return _valuesShown; }
    std::int32_t OutlinesDrawn() const { return _outlinesDrawn; }
    std::int32_t CountUpSteps() const { return _countUpSteps; }
    std::int32_t CountDownSteps() const { return _countDownSteps; }
    const std::vector<std::string>& ProjectileTexts() const { return _projectileTexts; }
    std::int32_t JackpotEffectsShown() const { return _jackpotEffects; }

    // The counter shows this multiplier.
    void ShowCounter(std::int32_t multiplier);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    // The count-up after one multiplier symbol: n = value (ADD) or shown × (value - 1) (MULTIPLY).
    platform::Routine CountUpForMultiplier(std::int32_t value, MultiplierType type);
    // Down to 1, one step each multiplierResetAnimTime / shown multiplier.
    platform::Routine ResetMultiplierSteps();

protected:
    void Awake() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    // n steps spread over total seconds, as many on a frame as the time that passed calls for.
    platform::Routine TimedSteps(std::int32_t n, double total, std::function<void(std::int32_t)> step);
    platform::Routine SendCellsToCounter(const RoviraveVovureraAnubisRoundResult& round);
    platform::Routine ShowMultiplierSymbolScatterHits(const RoviraveVovureraAnubisRoundResult& round);
    platform::Routine CreateAndSendMultiplierProjectile(platform::Ref<platform::RectTransform> destination,
                                                        platform::Ref<platform::RectTransform> source, double duration,
                                                        std::string text);
    platform::Routine ShowJackpot();
    platform::Ref<KVSlotSymbolView> ViewAt(SlotPosition cell) const;

    const RoviraveVovureraAnubisConfiguration* _config = nullptr;
    platform::Ref<RoviraveVovureraAnubisClusterHitRectView> _clusterHitRect;
    std::int32_t _currentMultiplier = 1;
    std::int64_t _currentBet = 0;
    SlotPosition _xSymbolPosition{-1, -1};
    std::int32_t _flightsInProgress = 0;
    std::int32_t _flightsStarted = 0;
    std::int32_t _valuesShown = 0;
    std::int32_t _outlinesDrawn = 0;
    std::int32_t _countUpSteps = 0;
    std::int32_t _countDownSteps = 0;
    std::int32_t _jackpotEffects = 0;
    std::vector<std::string> _projectileTexts;
};

}  // namespace game
