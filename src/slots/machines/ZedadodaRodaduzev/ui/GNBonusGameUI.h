// ZedadodaRodaduzev's board screen: replays a computed board game round by round on 19 small reels
// (one GNSymbolReel per cell, gathered per column). Each round shows the spins in hand before its
// spin, lands its new symbols (landing k spins 10 + 5k pictures over 1.2 + 0.4k s), spins every free
// cell empty over 2 s, shows the spin used, plays each effect step's flying numbers together (change
// j 0.12 s after the one before) and then the board total; a game that reached the cap ends with the
// jackpot celebration. The screen fades in over the machine with its info panel and fades out after
// the game, the bottom board hidden meanwhile. A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameResult.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevConfiguration.h"
#include "slots/machines/ZedadodaRodaduzev/ui/GNSymbolReel.h"
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"

namespace game {

class GNBonusGameUI : public platform::Component {
public:
    static constexpr double FadeDuration = 0.5;
    static constexpr double BackgroundFadeDuration = 1.0;
    static constexpr double LandingSeconds = 1.2;
    static constexpr double LandingSecondsStep = 0.4;
    static constexpr std::int32_t LandingSymbols = 10;
    static constexpr std::int32_t LandingSymbolsStep = 5;
    static constexpr double EmptySpinSeconds = 2.0;
    static constexpr std::int32_t EmptySpinSymbols = 20;
    static constexpr double NumberFlightSeconds = 0.4;
    static constexpr double NumberFlightStep = 0.12;
    static constexpr double JackpotSeconds = 5.0;

    // Editor values.
    const ZedadodaRodaduzevConfiguration* config = nullptr;
    platform::Ref<platform::RectTransform> effectsContainer;
    // One column per board column, its cells in order (the board's cells as the scene gathers them).
    std::vector<std::vector<platform::Ref<GNSymbolReel>>> reels;
    platform::Ref<platform::Image> bonusGameBackground;
    platform::Ref<KVSlotBoardVisibilityController> boardVisibilityController;
    platform::Ref<platform::RectTransform> bonusGameInfoPanel;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::Text> freeSpinsText;
    platform::Ref<platform::ParticleSystem> jackpotPartice;
    platform::Ref<platform::CanvasGroup> jackpotAmination;
    platform::AudioClipPtr spinningSound;
    platform::AudioClipPtr jackpotSound;
    platform::AudioClipPtr reelStopSound;
    std::function<void()> onRoundStarted;

    platform::Routine StartBonusGameSequence(const GNBonusGameResult& result, std::function<void()> onSpinStarted);
    platform::Routine ShowBonusRounds(const GNBonusGameResult& result, std::function<void()> onSpinStarted);
    platform::Routine TryToShowJackpotAnimation(const GNBonusGameResult& result);
    void StartAddedSymbolAnimation(GnCell position, std::int32_t symbolIndex, const GnBonusSymbol* symbol);
    // The numbers of the change's affectors fly onto its cell after delay, which then shows NewValue;
    // none without affectors.
    platform::Tween StartAddedMultiplierChangeAnimation(const GNBonusGameResult::RoundState::SymbolStateChange& change,
                                                        double delay = 0);
    void UpdateFreeSpinsText(std::int32_t freeSpins);

    GNSymbolReel* Cell(GnCell cell) const;
    // Jackpot celebrations shown, games played to their end, for the scene's checks.
    int JackpotsShown() const { return _jackpotsShown; }
    int GamesShown() const { return _gamesShown; }

private:
    platform::Vector3 NumberPosition(GnCell cell) const;
    void Exit();

    int _jackpotsShown = 0;
    int _gamesShown = 0;
};

}  // namespace game
