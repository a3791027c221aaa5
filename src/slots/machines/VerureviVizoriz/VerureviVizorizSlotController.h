// VerureviVizoriz's round: one screen drawn with the base weights in the paid round and the free-spin
// weights in free spins, its pay-line and scatter hits (scatters win free spins in free spins too),
// and the round multiplier that multiplies its line wins. The paid round forgets every sticky wild
// and pays × (1 + the multipliers of all its wilds); the free spins go on from that value. In free
// spins every wild of the three kinds that lands on a cell not yet sticky sticks there for the rest of
// the chain and adds its multiplier once; sticky cells show their wild (and act as wilds) in every
// later free spin, and a wild drawn on a sticky cell counts nothing. The view needs
// BonusGameSymbolsProvider to spin its reels with the free-spin weights. Main thread (or one simulator
// worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizConfiguration.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizRoundResult.h"

namespace game {

class VerureviVizorizSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker,
    // or with another kind of configuration.
    VerureviVizorizSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const VerureviVizorizConfiguration& Configuration() const { return *_configuration; }
    std::int32_t RoundMultiplier() const { return _roundMultiplier; }
    const std::vector<SlotPosition>& SingleStickyPositions() const { return _single; }
    const std::vector<SlotPosition>& DoubleStickyPositions() const { return _double; }
    const std::vector<SlotPosition>& TripleStickyPositions() const { return _triple; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    void PlaceStickyWilds(SlotGrid& grid) const;
    void StickNewWilds(const SlotGrid& grid, VerureviVizorizRoundResult& result);

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const VerureviVizorizConfiguration* _configuration = nullptr;
    std::vector<SlotPosition> _single, _double, _triple;
    // One flag per cell, reel-major: sticky before the running round's new wilds.
    std::vector<char> _stickyBefore;
    std::int32_t _roundMultiplier = 1;
    RoundResultPool<VerureviVizorizRoundResult> _rounds;
};

}  // namespace game
