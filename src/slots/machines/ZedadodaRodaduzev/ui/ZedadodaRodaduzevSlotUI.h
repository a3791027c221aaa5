// ZedadodaRodaduzev's round presentation: every reel stops at once on the round's screen (reel i
// over 0.8 + 0.25 i s), the ways hits and the bonus scatters are shown, and a round with a board game
// plays the intro at normal speed (the bonus symbol's picture growing in and out of a fading group)
// and then the board screen's replay of the game, fast mode coming back with the first spin when
// auto play asks for it. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/ZedadodaRodaduzev/ui/GNBonusGameUI.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZedadodaRodaduzevSlotUI : public BaseSlotUI {
public:
    static constexpr double ReelStopSeconds = 0.8;
    static constexpr double ReelStopStep = 0.25;

    // Editor values.
    platform::Ref<GNBonusGameUI> bonusGameUI;
    platform::Ref<platform::RectTransform> bonusGameAnimationSymbol;
    platform::Ref<platform::CanvasGroup> bonusGameAnimationContainer;
    platform::AudioClipPtr bonusGameSound;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    int IntrosPlayed() const { return _introsPlayed; }

protected:
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine PlayIntro();

    int _introsPlayed = 0;
};

}  // namespace game
