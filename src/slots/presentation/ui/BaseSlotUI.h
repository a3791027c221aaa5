// Base of every machine's UI, one per machine scene: runs one paid spin from the charge to the profile
// update and publishes the spin events. The controller starts it (StartPaidSpin, from TryToSpin): the
// whole spin is computed at once, its price leaves the local balance, the report goes to the server in
// the background while the reels spin, and once the answer is in the rounds are presented one after
// another through the machine's RoundSimulationResultAnimation; then the win overlay, the level-up
// effect, the merge of the server's player record (the only way winnings reach the balance) and the
// round-completed event. Closing the machine before the answer credits the charge back; after it, the
// answer's record is merged; a late answer is never applied.
//
// Events, in the order of one spin: OnSpinStarted once; per round OnReelsStopTriggered, then
// OnFreeSpinsStarted (once, before the first free-spin round), then OnEverySpinStarted; machines publish
// OnFreeSpinsCountUpdated; then OnSpinCompleted once and OnRoundCompleted once at the very end.
// Game speed: the global time scale is 1, or 2 (fast) only while CanChangeTimeScale; every round's
// presentation, the win overlay and free-spins effects put it back to 1. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/rewards/OpaqueJson.h"
#include "foundation/time/MarkedDateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "server/rest/QuestPassRecords.h"
#include "slots/engine/KVSlotController.h"
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"
#include "slots/presentation/presenters/HitInfo.h"
#include "slots/presentation/ui/CommonSlotUIConfiguration.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class BaseReelsAnimationController;

struct SlotSpinResponse;
struct User;

class BaseSlotUI : public platform::Component, public IKVSlotSpinUI {
public:
    using SpinCompletedEvent = std::pair<std::int64_t, std::int64_t>;  // won coins, bet
    using RoundCompletedEvent = std::pair<SlotFullResult, std::optional<TrackedSlotQuestPassQuest>>;

    struct Events {
        platform::Subject<SlotFullResult> OnSpinStarted;
        platform::Signal OnEverySpinStarted;
        platform::Signal OnReelsStopTriggered;
        platform::Subject<SpinCompletedEvent> OnSpinCompleted;
        platform::Subject<RoundCompletedEvent> OnRoundCompleted;
        platform::Subject<std::int64_t> OnFreeSpinsCountUpdated;
        platform::Signal OnFreeSpinsStarted;
    };

    // Editor values, set before the UI wakes.
    platform::Template<BaseWindowScript> infoWindow;
    platform::Ref<CommonSlotUIConfiguration> commonSlotUIConfiguration;

    // The scene's compass fly-in, found when the UI wakes.
    platform::Ref<::game::SlotsCompassReceivingAnimation> SlotsCompassReceiveAnimation;

    const Events& UiEvents() const { return _uiEvents; }
    // The coin safe of each spin answer, as the server sent it.
    platform::Observable<OpaqueJson> OnResultsSent() const { return _onResultsSent.AsObservable(); }

    // Whether the fast speed may be switched on now.
    bool CanChangeTimeScale = true;
    // A spin (paid or tutorial) runs in this UI.
    bool IsPlaying = false;
    // The running spin presents free-spin rounds.
    bool DuringFreeSpins = false;
    // The views showing the round's symbols; machines refresh it after the reels stop.
    SymbolViewsGrid DisplayedSymbols;

    // The controller's way in: starts PlayRound (or PlayRoundTutorial), whose first step runs before
    // this returns; true when the spin was taken (charged and computed).
    bool StartPaidSpin(std::int64_t bet, const BonusGamePurchase* purchase) override;
    bool StartTutorialSpin(std::int64_t bet) override;
    // Time scale 2 when it is within 0.05 of 1 and CanChangeTimeScale; otherwise nothing.
    void SetFastAnimation() override;

    // The paid spin and the game tutorial's spin (no coin test, no charge, no report).
    platform::Routine PlayRound(std::int64_t bet, std::optional<BonusGamePurchase> bonusGamePurchase);
    platform::Routine PlayRoundTutorial(std::int64_t bet);

    // Shared presentation steps for machines.
    // A negative count (the paid round reports -1) is dropped.
    void NotifyFreeSpinsCountUpdated(std::int64_t count);
    platform::Routine ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits);
    // Only the hits whose symbol pays that way, and only with a scatter presenter.
    platform::Routine ShowScatterSymbolHits(std::vector<KVSlotScatterHitResult> scatterHits,
                                            SlotSymbol::KVPayoutType payoutType);
    // The free-spin scatters, then the free-spins effect when any paid free spins.
    platform::Routine ShowScatterFreeSpinHits(std::vector<KVSlotScatterHitResult> scatterHits);
    platform::Routine TryToShowFreeSpinsEffect();
    void RunPreResultsAnimationOnAllReels();
    void OverrideSymbolsProviderForAllReels(KVSlotSymbolsProvider* symbolsProvider);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void TakeDisplayedSymbolsFromReels();
    // The plain round of a line machine: report the free spins left (freeSpinsCount - 1), stop the
    // reels onto the round's screen through the stop sequence (when there is one), take the displayed
    // symbols, then the line hits and the coin scatters, and with freeSpinScatters the free-spin
    // scatters and the free-spins effect.
    platform::Routine PresentPlainRound(std::shared_ptr<const BaseSlotRoundResult> round, std::int64_t freeSpinsCount,
                                        BaseReelsAnimationController* stops, bool freeSpinScatters);
    // A machine with its own free-spin draw: the reels take it once the paid round has won free
    // spins, and the base draw back after the last free spin when that round won none.
    void SwitchReelsForFreeSpins(const BaseSlotRoundResult& round, std::int64_t freeSpinsCount,
                                 KVSlotSymbolsProvider* freeSpinsProvider, KVSlotSymbolsProvider* baseProvider);
    // Time scale 1 and no fast speed until the next round.
    void LockAcceleration();
    void SetStandardTimeScale();
    // The fast speed when the controller's auto play asks for quick spins.
    void RestoreAutoSpinsTimeScale();
    void ShowInfoWindow();

    KVSlotController* SlotController() const;
    // None when there is no controller.
    const BaseSlotConfig* Configuration() const;
    // Empty when the wiring is missing.
    const std::vector<platform::Ref<BaseReel>>& Reels() const;
    platform::Vector2 SymbolSize() const;
    const platform::Template<KVSlotSymbolView>& SymbolView() const;
    const platform::Template<KvSlotEffect>& FreeSpinEffect() const;
    const platform::Template<::game::LevelUpEffect>& LevelUpEffect() const;
    const platform::Template<::game::CompoundWinEffect>& CompoundWinEffect() const;
    platform::AudioClipPtr LineHitSound() const;
    platform::AudioClipPtr SpinSound() const;
    std::vector<platform::Ref<platform::ParticleSystem>> CoinsParticles() const;
    platform::Ref<platform::RectTransform> EffectsContainer() const;
    // The line presenter's pay-line drawer; none without one.
    platform::Ref<KVSlotLineDrawer> SlotLineDrawer() const;
    double TimeScale() const;
    void SetTimeScale(double scale);

    // The running spin's bet; 0 when no spin runs. The win overlay's thresholds count multiples of it.
    std::int64_t RunningBet() const { return _bet; }

protected:
    // The creation hook: the compass fly-in, the presenters' hit streams and the controller's
    // subscriptions to the spin events. Machines extending it call it first.
    void Awake() override;
    // The first frame: the line drawer gets the symbol size and every reel is initialised. Machines
    // extending it call it first.
    void Start() override;
    void OnDestroy() override;

    // A cascade machine's fall before the first result, and the test for the round that has one.
    virtual platform::Routine RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound);
    virtual bool HasPreResultsFall(const BaseSlotRoundResult& firstRound) const;
    virtual void OnLineHit(const HitInfo& hitInfo);
    virtual void OnScatterHit(const HitInfo& hitInfo);
    // What every machine supplies: the presentation of one computed round. freeSpinsCount is 0 in the
    // paid round, else the free spins left including this one.
    virtual platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) = 0;
    virtual void ShowCoinsEarnedAnimation();

    // Merges the answer's player record unless a newer profile update came after the answer.
    void TryToUpdateUserProfile();
    // The level-up effect when the answer's level is above the player's, created before the merge.
    platform::Ref<::game::LevelUpEffect> TryToShowLevelUpEffect();
    // The win overlay of the stage the won coins reach, waited for until it is gone.
    platform::Routine ShowWinEffect(std::int64_t wonCoins);

private:
    platform::Routine RunSpin(std::int64_t bet, std::optional<BonusGamePurchase> purchase, bool tutorial);
    // The start of a spin up to the charge; none when the spin does not start.
    std::optional<SlotFullResult> BeginSpin(std::int64_t bet, const BonusGamePurchase* purchase, bool tutorial);
    void SendResult(const SlotFullResult& full);
    void OnSpinAnswer(const SlotSpinResponse& answer);
    void ConnectController();

    Events _uiEvents;
    platform::Subject<OpaqueJson> _onResultsSent;
    std::int64_t _bet = 0;
    // What the running spin took from the balance (the bet, or a bought bonus game's cost; nothing in
    // the tutorial): what closing the machine before the answer gives back.
    std::int64_t _charged = 0;
    bool _resultWasSent = false;
    MarkedDateTime _spinResultSentTime;
    std::shared_ptr<User> _pendingUserUpdate;
    std::optional<TrackedSlotQuestPassQuest> _pendingTrackedQuestUpdate;
    bool _startAccepted = false;
};

}  // namespace game
