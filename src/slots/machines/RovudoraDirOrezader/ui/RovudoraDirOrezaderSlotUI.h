// RovudoraDirOrezader's round presentation. Each round stops the reels on its screen; in a free round
// the wilds that became sticky land on the layer above the reels (each sending its particles to the
// multiplier, which counts up on arrival), a middle reel full of them merges into one wild column and
// three columns into the 3×3 large wild, which brings the treasury passage; then the coin scatters,
// the jackpot celebration, the line hits (a line through a column or the large wild pulses it) and
// the free-spin scatters. The round that opens the shield stage takes the totem passage to the free
// spins screen and spins the shields onto the reels: the reels without bonus symbols are chained, each
// tap on a shield of the others shows the next result the round already decided, the first shield
// opens by itself after timeForAutoShieldReveal seconds without a tap (a hint hand then points at
// another), and the finishing shield ends the stage. The last free round's exit passage clears every
// sticky view. Taps choose only which shield shows the next result. A scene component; main thread.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderRoundResult.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderSlotScreenTransition.h"
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderViews.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RovudoraDirOrezaderSlotUI : public BaseSlotUI {
public:
    static constexpr double ShieldReelDelay = 0.2;
    static constexpr double ShieldReelStep = 0.1;
    static constexpr double RevealLead = 0.7;
    static constexpr double CollectRevealHold = 1.3;
    static constexpr double NumberRevealHold = 0.5;
    static constexpr double HandScaleDuration = 0.5;
    static constexpr float HandBelowShield = 100;
    static constexpr double StickyWildsWait = 1.2;
    static constexpr double ColumnExitWait = 0.6;
    static constexpr double ColumnEntryWait = 2;
    static constexpr double LargeExitWait = 1;
    static constexpr double LargeEntryWait = 2;
    static constexpr float ClearFadeDelay = 2;
    static constexpr double PulseDuration = 0.3;
    static constexpr double PulseHold = 0.2;
    static constexpr float StickyWildPulse = 1.4f;
    static constexpr float ColumnPulse = 1.5f;
    static constexpr float LargeWildPulse = 1.4f;

    struct StickyWildColumn {
        platform::Ref<RovudoraDirOrezaderSlotWildColumn> column;
        std::int32_t columnIndex = 0;
    };

    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<RovudoraDirOrezaderSlotScreenTransition> screenTransition;
    platform::Ref<platform::GameObject> screenSpinButton;
    platform::Ref<platform::RectTransform> diceParticlesDestination;
    platform::Ref<KvSlotDirectionalParticles> diceParticles;
    platform::Ref<platform::Text> linesAmountLeft;
    platform::Ref<platform::Text> linesAmountRight;
    platform::Ref<platform::Text> linesAmountBonusGame;
    platform::Template<platform::RectTransform> helpHandTemplate;
    platform::Ref<platform::Text> roundMultiplier;
    platform::AudioClipPtr freeSpinsShieldNumberRevealSound;
    platform::AudioClipPtr freeSpinsShieldCollectRevealSound;
    platform::AudioClipPtr bonusGameSoundtrack;
    platform::AudioClipPtr jackpotHitSound;
    platform::Ref<platform::GameObject> normalGameScreen;
    platform::Ref<platform::GameObject> bonusGameScreen;
    std::vector<platform::Ref<RovudoraDirOrezaderChain>> reelsChains;
    float timeForAutoShieldReveal = 5;
    float freeSpinsShieldReelsAnimationTime = 1;
    std::vector<StickyWildColumn> stickyWildsColumns;
    platform::Ref<RovudoraDirOrezaderSlotLargeWildSymbolView> largeStickyWildSymbol;
    platform::Ref<platform::RectTransform> stickyLayer;

    void UpdateRoundMultiplier(std::int32_t value);
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    void ClearStickyWilds();
    void FillWildsByColumn();

    bool ShieldPhase() const { return _shieldPhase; }
    const std::vector<platform::Ref<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView>>& ClosedShields() const {
        return _freeSpinsShieldPhaseSymbols;
    }
    std::size_t QueuedShields() const { return _queuedShields.size(); }
    int ShieldsOpened() const { return _shieldsOpened; }
    int ShieldsOpenedByThemselves() const { return _autoReveals; }
    bool HintHandShown() const { return static_cast<bool>(_helpHandObject); }
    std::int64_t ShownFreeSpins() const { return _freeSpinsViewCounter; }
    std::int32_t ShownMultiplier() const { return _multiplierViewCounter; }
    const std::vector<platform::Ref<RovudoraDirOrezaderSlotWildSymbolView>>& StickyWildsOnScreen() const {
        return _stickyWildsOnScreen;
    }
    int ColumnMerges() const { return _columnMerges; }
    int LargeWildMerges() const { return _largeWildMerges; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ServeBonusGame(const RovudoraDirOrezaderRoundResult& round, std::int64_t freeSpins);
    platform::Routine PlayFreeSpinsShieldRound(const RovudoraDirOrezaderBonusGameResult& stage);
    platform::Routine AutoFreeSpinsShieldReveal();
    platform::Routine OnFreeSpinsShieldClick(platform::Ref<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView> view,
                                             FreeSpinsShield shield);
    platform::Routine ShowTutorialHandHelp(bool show);
    platform::Routine ReactToJackpot(std::int64_t jackpotValue);
    platform::Routine SpawnStickyWilds(const std::vector<SlotPosition>& positions);
    platform::Routine MergeStickyWildsToColumn();
    platform::Routine MergeStickyWildsColumnsToLargeWild();
    void OnReelStopped(std::size_t reel);
    bool OnShieldTapped(const platform::Ref<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView>& view);
    void MultiplierStep(std::int32_t bonus, float pulse);
    void ProcessLineHit(const HitInfo& hit);
    platform::Ref<platform::RectTransform> MultiplierRect() const;

    const RovudoraDirOrezaderConfiguration* _configuration = nullptr;
    std::vector<platform::Disposable> _reelSubscriptions;
    bool _shieldPhase = false;
    std::vector<platform::Ref<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView>> _freeSpinsShieldPhaseSymbols;
    std::deque<FreeSpinsShield> _queuedShields;
    std::vector<std::int32_t> _premiumReels;
    double _timeElapsedTillNextAutoShieldReveal = 0;
    std::shared_ptr<const RovudoraDirOrezaderRoundResult> _roundResults;
    platform::Ref<platform::RectTransform> _helpHandObject;
    std::int64_t _freeSpinsViewCounter = 0;
    std::int32_t _multiplierViewCounter = 1;
    std::vector<platform::Ref<RovudoraDirOrezaderSlotWildSymbolView>> _stickyWildsOnScreen;
    std::array<std::array<platform::Ref<RovudoraDirOrezaderSlotWildSymbolView>, 3>, 3> _stickyWildsByColumn{};
    int _shieldsOffered = 0;
    int _shieldsOpened = 0;
    int _autoReveals = 0;
    int _columnMerges = 0;
    int _largeWildMerges = 0;
};

}  // namespace game
