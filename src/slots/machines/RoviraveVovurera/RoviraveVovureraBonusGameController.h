// RoviraveVovurera's bonus game, one per free spin: a screen of the bonus draw gets one wild on a
// uniformly drawn cell, and the screen is respun (a fresh bonus draw under the sticky cells) while
// each respin brings a winning line not seen before in this game, a line and hit length together;
// the cells of every new winning line stay for the later respins. The free-spins scatters of every
// respin's screen add free spins. The game ends at the first respin without a new line; it cannot
// run on, since every respin that goes on adds a pair of line and length, and those are bounded.
// Main thread (or one simulator worker).
#pragma once

#include <utility>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/SymbolsProvider.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraRoundResult.h"

namespace game {

class RoviraveVovureraBonusGameController {
public:
    RoviraveVovureraBonusGameController(const KVSlotLineHitChecker& lineHitChecker,
                                        KVSlotSymbolsProvider& symbolsProvider,
                                        const RoviraveVovureraConfiguration& configuration, platform::Random& random)
        : _lineHitChecker(&lineHitChecker), _symbolsProvider(&symbolsProvider), _configuration(&configuration),
          _random(&random) {}

    KVSlotSymbolsProvider* SymbolsProvider() const { return _symbolsProvider; }

    // Replaces what the record held (a record nobody reads any more: its respins go to the controller's
    // spares, which every record draws from, so a warm game allocates nothing per respin).
    void ProcessBonusGameRoundInto(RoviraveVovureraRoundResult::BonusGameRoundResult& result);

private:
    const KVSlotLineHitChecker* _lineHitChecker;
    KVSlotSymbolsProvider* _symbolsProvider;
    const RoviraveVovureraConfiguration* _configuration;
    platform::Random* _random;
    // The (line index, hit length) pairs won so far in the running game.
    std::vector<std::pair<std::int32_t, std::int32_t>> _seen;
    // The sticky cells of the running game and a respin's scatter hits, kept across games.
    SlotGrid _sticky;
    std::vector<KVSlotScatterHitResult> _scatters;
    std::vector<KVSlotScatterHitResult> _spareScatters;
    std::vector<RoviraveVovureraRoundResult::BonusGameRoundResult::Respin> _spareRespins;
    std::size_t _longestGame = 0;
};

}  // namespace game
