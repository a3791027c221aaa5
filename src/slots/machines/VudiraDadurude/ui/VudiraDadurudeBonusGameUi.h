// VudiraDadurude's gift bonus screen: three conveyor belts bring fifteen closed gifts in; the player
// opens one at a time (a closed gift opens by itself after AutoOpenSeconds without a tap, the wait
// starting again after every opening but the last), and each opening shows the next round the machine
// already drew, whichever gift was opened: a jackpot symbol, which lights the next part of the progress
// and counts the prize label up to the bet × (the jackpot symbol's payout for the count / 100, truncated
// first), or an empty box. After the last round the jackpot effect plays when it was a jackpot, and the
// screen fades out, hidden and reset for the next bonus. A tap on an opened gift, or after the last
// round, does nothing. Scene components; main thread; game time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeConfiguration.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeRoundResult.h"
#include "slots/machines/VudiraDadurude/ui/SlotVudiraDadurudeConveyorBelt.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeJackpotProgress.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class VudiraDadurudeBonusGameUi : public platform::Component {
public:
    static constexpr double AutoOpenSeconds = 10;
    static constexpr double JackpotPauseSeconds = 0.5;

    // Editor values.
    const VudiraDadurudeConfiguration* configuration = nullptr;
    platform::Ref<platform::GameObject> uiContainer;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Template<SlotVudiraDadurudeConveyorBelt> conveyorBelt;
    platform::Ref<platform::RectTransform> conveyorBeltsContainer;
    platform::Ref<VudiraDadurudeJackpotProgress> jackpotProgress;
    platform::Ref<TextValueIncrementationAnimation> currentJackpotValue;
    platform::Template<KvSlotEffect> jackpotHitEffect;
    float entryAnimationDuration = 0.5f;
    float conveyorsAnimationDuration = 2;
    float giftOpenAnimationDuration = 1;
    platform::AudioClipPtr conveyorBeltSound;

    // Ends when the screen has faded out and been reset.
    platform::Routine StartBonusGame(std::vector<VudiraDadurudeRoundResult::BonusGameRound> rounds, std::int64_t bet);
    // Opens the gift on the next drawn round; nothing for an opened gift or once every round is shown.
    void OnGiftClick(const platform::Ref<SlotVudiraDadurudeBonusGameGift>& gift);
    void ResetGiftsPosition();

    const std::vector<platform::Ref<SlotVudiraDadurudeConveyorBelt>>& ConveyorBelts() const { return _conveyorBelts; }
    std::int32_t OpenedGifts() const { return _openedGifts; }
    bool Showing() const { return _showing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine AutoRandomGiftOpen();
    platform::Routine ShowJackpotEffect();
    void StartAutoOpening();
    void StopAutoOpening();
    void SetInput(bool on);
    void StopBeltSound();

    std::vector<platform::Ref<SlotVudiraDadurudeConveyorBelt>> _conveyorBelts;
    std::int32_t _openedGifts = 0;
    bool _lastGiftOpened = false;
    bool _showing = false;
    std::int64_t _bet = 0;
    platform::RoutineHandle _autoGiftOpenRoutine;
    std::vector<VudiraDadurudeRoundResult::BonusGameRound> _rounds;
};

}  // namespace game
