// ZiviVizori's round. The paid round is drawn with the base weights, drops the last spin's bonus game
// and is played as drawn; when its scatters pay free spins it starts a bonus game from its screen
// (every wild sticky with multiplier 1). Each free spin is drawn with the bonus game's weights: the
// sticky wilds jump first, then the screen is laid under them, and the lines are found on the screen
// as played; free spins win no scatters, so the bonus game lasts the spins the paid round won. The
// view spins its reels with BonusGameSymbolsProvider through the bonus game. Main thread (or one
// simulator worker).
#pragma once

#include <memory>
#include <optional>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZiviVizori/ZiviVizoriBonusGame.h"
#include "slots/machines/ZiviVizori/ZiviVizoriConfiguration.h"
#include "slots/machines/ZiviVizori/ZiviVizoriRoundResult.h"

namespace game {

class ZiviVizoriSlotController : public KVSlotController {
public:
    // The shuffle and the multipliers are drawn from random, which must outlive the controller.
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the
    // checker, or with another kind of configuration.
    ZiviVizoriSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                             platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const ZiviVizoriConfiguration& Configuration() const { return *_configuration; }
    // The running bonus game; none outside one.
    const ZiviVizoriBonusGame* BonusGame() const { return _bonusGame; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const ZiviVizoriConfiguration* _configuration = nullptr;
    // The bonus game's storage, kept across bonus games; _bonusGame points at it while one runs.
    std::optional<ZiviVizoriBonusGame> _bonusGameStorage;
    ZiviVizoriBonusGame* _bonusGame = nullptr;
    // The free spin's screen as played, reused.
    SlotGrid _evaluated;
    RoundResultPool<ZiviVizoriRoundResult> _rounds;
};

}  // namespace game
