// ZodiDovuVadozar's round presentation: the reels stop on the round's screen, new prizes show their
// values as they are made (a jackpot its label) and land with their pulse (paid rounds) or stick as
// copies over the reels (respins); the view waits for the last new prize's landing, shows the line
// hits, flies each payer's value to the prizes it raised (one payer after the other), enters the
// respins after a trigger (the bonus draw on the strips, the free-spins effect, the bonus music, the
// screen fading out while the background slides down, the trigger's prizes stuck), and in the round
// that ends the bonus plays the tally: every prize's value flies into the total display, which then
// grows at the centre, and the main strips, the music and the background return. A scene component;
// main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarRoundResult.h"
#include "slots/machines/ZodiDovuVadozar/ui/SlotZodiDovuVadozarBackgroundTransition.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarPrizeSymbolView.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarTotalBonusGameMultiplier.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZodiDovuVadozarConfiguration;

class ZodiDovuVadozarSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::RectTransform> payerMultipliersMoveAnimContainer;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<SlotZodiDovuVadozarBackgroundTransition> backgroundTransition;
    platform::Ref<platform::GameObject> bonusGameTotalMultiplierEffect;
    platform::Ref<platform::CanvasGroup> bonusGameTotalMultiplierEffectBackground;
    platform::Ref<platform::CanvasGroup> bonusGameTotalMultiplierEffectCanvasGroup;
    platform::Ref<ZodiDovuVadozarTotalBonusGameMultiplier> bonusGameTotalMultiplier;
    platform::Ref<platform::RectTransform> bonusGameFinishPrizeSymbolsContainer;
    platform::Ref<platform::RectTransform> bonusGameMultipliersMoveAnimContainer;
    platform::AudioClipPtr bonusGameBackgroundMusic;
    platform::AudioClipPtr prizeSymbolHitSound;
    float backgroundTransitionDuration = 1;
    float payerPayoutsInterval = 0.1f;
    float prizeSymbolCoinsValueUpdateAnimationDuration = 0.15f;
    float payerMoveAnimationDuration = 0.5f;

    // What the presentation did so far, for the scene's checks.
    struct Played {
        int landingWaits = 0;
        int bonusEntries = 0;
        int tallies = 0;
        // The value text each payer flight carried, in order ("x5").
        std::vector<std::string> payerFlights;
        // The bet multiplier each tally flight added, and whether it was a jackpot's.
        std::vector<std::pair<std::int32_t, bool>> tallyFlights;
        // The tally's presentations that followed the bonus entry in the same round.
        int talliesInTheEntryRound = 0;
    };
    const Played& PlayedSoFar() const { return _played; }
    const std::vector<platform::Ref<StickyReel>>& StickyReels() const { return _reels; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    const ZodiDovuVadozarConfiguration* MachineConfig() const;
    ZodiDovuVadozarPrizeSymbolView* PrizeViewAt(std::size_t reel, std::size_t row) const;
    bool IsPrize(const SlotSymbol* symbol) const;
    void OnSymbolInstantiated(const platform::Ref<KVSlotSymbolView>& view);
    void OnReelStopped(std::size_t reel);
    void UpdateStickySymbols(std::size_t reel, bool animate);
    platform::Routine ShowPayerRounds(std::shared_ptr<const ZodiDovuVadozarRoundResult> round);
    platform::Routine SetupBonusGame();
    platform::Routine ShowFinalTally(std::shared_ptr<const ZodiDovuVadozarRoundResult> round);
    platform::Routine ShowFinalBonusGameMultiplier(std::shared_ptr<const ZodiDovuVadozarRoundResult> round);
    platform::Routine DoBonusTransition(SlotZodiDovuVadozarBackgroundTransition::TransitionDirection direction);
    void SwitchReelsProvider(bool bonus);

    std::shared_ptr<const ZodiDovuVadozarRoundResult> _round;
    std::vector<platform::Ref<StickyReel>> _reels;
    std::vector<platform::Disposable> _reelSubscriptions;
    Played _played;
};

}  // namespace game
