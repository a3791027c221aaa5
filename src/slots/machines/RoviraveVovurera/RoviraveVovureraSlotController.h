// RoviraveVovurera's round: every round draws a full screen from the normal draw. A paid round keeps
// only the upper free-spins symbol of each reel (a later one on the same reel becomes a one-row symbol
// drawn without the free-spins symbols) and takes that screen's line and scatter hits. A free-spin
// round is one bonus game, whose line hits are those of its last screen and which has no scatter
// hits of its own. The round's coins are computed before it is handed on, so a win too large for 64
// bits fails the spin before anything is charged. Main thread (or one simulator worker).
#pragma once

#include <memory>
#include <optional>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraBonusGameController.h"

namespace game {

class RoviraveVovureraSlotController : public KVSlotController {
public:
    // bonusGameSymbolsProvider: the bonus game's draw; random: the bonus game's wild cell. Throws
    // std::invalid_argument without a provider, the checker or a RoviraveVovureraConfiguration.
    RoviraveVovureraSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                   platform::Random& random);

    const RoviraveVovureraConfiguration& Configuration() const { return *_configuration; }
    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return _bonusGameController->SymbolsProvider(); }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const RoviraveVovureraConfiguration* _configuration = nullptr;
    KVSlotSymbolsProvider* _bonusGameSymbolsProvider;
    platform::Random* _random;
    std::optional<RoviraveVovureraBonusGameController> _bonusGameController;
    SymbolList _freeSpinSymbols;
    RoundResultPool<RoviraveVovureraRoundResult> _rounds;
};

}  // namespace game
