// Ruvudevuv's bonus screen: the wilds and multiplier counters, the cups, the stars that fly from
// every premium symbol of a respin to its counter, the background's change to the bonus look with
// its music, and the dark mask that dissolves in and out on the way back to the base game, the
// screen hidden while the mask covers the machine. The counters end each respin on its own totals
// whatever the stars added. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/DissolveEffect.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Ruvudevuv/RuvudevuvRoundResult.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameCounter.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvBonusGameSpinsScreen.h"
#include "slots/presentation/presenters/HitInfo.h"

namespace game {

class RuvudevuvBonusGameUi : public platform::Component {
public:
    static constexpr const char* ToBonusGameAnimationTrigger = "ToBonus";
    static constexpr const char* ToIdleAnimationTrigger = "Idle";
    static constexpr double StarFlightDuration = 0.5;
    static constexpr double ResetWait = 0.3;
    static constexpr double RespinWait = 0.2;
    static constexpr double MaskDissolveDuration = 1.0;
    static constexpr double MaskPause = 0.3;

    // Editor values.
    platform::Ref<RuvudevuvBonusGameSpinsScreen> spinsScreen;
    platform::Ref<RuvudevuvBonusGameCounter> collectedWildsScreen;
    platform::Ref<RuvudevuvBonusGameCounter> collectedMultiplierScreen;
    float counterScaleAnimDuration = 0.2f;
    platform::AudioClipPtr multiplierIncrementSound;
    platform::Template<platform::RectTransform> flyingStarTemplate;
    platform::AudioClipPtr starInstantiationSound;
    platform::Ref<platform::RectTransform> frontCanvas;
    platform::Ref<platform::Animator> backgroundToBonusAnimator;
    std::string backgroundToBonusAnimationCLip;
    platform::AudioClipPtr bonusGameBackgroundSound;
    platform::Ref<platform::DissolveEffect> darkMaskDissolve;
    platform::Ref<platform::GameObject> bonusBackgroundObject;

    // The name of the bonus wild symbol, whose stars fly to the wilds counter.
    void Init(std::string wildSymbolName) { _bonusGameWildSymbolName = std::move(wildSymbolName); }
    const std::string& BonusGameWildSymbolName() const { return _bonusGameWildSymbolName; }

    // The counters at 1 and 0, the cups silver, both counters shown.
    void InitBonusGame();
    platform::Routine ToBonusGameTransition();
    // The stars and counters of the respin, then the cups to its respins left (and back to 3 after a
    // reset). views: the displayed symbol views, reel by reel.
    platform::Routine UpdateUiAfterStandardBonusGameSpin(
        const RuvudevuvBonusGameResults::BonusGameRound& respin,
        const SymbolViewsGrid& views);
    platform::Routine StartFinalRound();
    platform::Routine UpdateUiAfterFinalRoundSpin(const RuvudevuvBonusGameResults::FinalRound& spin);
    platform::Routine ToStandardGameTransition();
    // The trigger "Idle", the bonus background, both counters and the cups hidden.
    void HideBonusGameUi();

    bool BonusGameUiShown() const { return _shown; }
    // Stars started so far.
    int StarsFlown() const { return _starsFlown; }

private:
    platform::Routine UpdateCounters(const RuvudevuvBonusGameResults::BonusGameRound& respin,
                                     const SymbolViewsGrid& views);
    void FlyStar(const KVSlotSymbolView& view, const platform::Ref<RuvudevuvBonusGameCounter>& counter);

    std::string _bonusGameWildSymbolName;
    bool _shown = false;
    int _starsFlown = 0;
};

}  // namespace game
