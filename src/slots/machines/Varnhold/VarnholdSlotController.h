// Varnhold's round: a screen drawn with the base weights (the free spins' weights in free spins, or
// a bought screen). When its scatters win free spins, every PvP symbol on it is redrawn as another
// symbol of its reel; otherwise each reel's upper PvP symbol holds a duel of multipliers. A free spin
// without a duel gets a PvP symbol inserted on a cell that holds no free-spin symbol, so a landed
// retrigger is never lost. The scatter hits are those of the screen the reels show; the reels with a
// duel are then filled with PvP symbols from the first one on, and the line hits are found on that
// filled screen. A bought bonus game is a base screen with exactly the smallest paying number of
// free-spin symbols. The controller keeps nothing between rounds. Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Varnhold/VarnholdConfiguration.h"
#include "slots/machines/Varnhold/VarnholdRoundResult.h"

namespace game {

class VarnholdSlotController : public KVSlotController {
public:
    // The duels and cells are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the free spins' provider, the symbols provider or the checker, or
    // with another kind of configuration.
    VarnholdSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const VarnholdConfiguration& Configuration() const { return *_configuration; }

    // One duel from the free spins' pool (freeSpins above 0) or the paid round's.
    VarnholdRoundResult::MultipliersPvpResult GetPvpResults(std::int64_t freeSpins, SlotPosition cell);

protected:
    void Initialize() override;
    // roundCost is not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // The tier is not used. Throws std::logic_error when the free-spin symbol pays for no count (the
    // loader refuses such a file).
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    void InsertPvpSymbol(VarnholdRoundResult& result, std::int64_t freeSpins);
    // Every cell of the grid, reel by reel, row by row, into _cells.
    void CollectCells(const SlotGrid& grid, const SlotSymbol* leaveOut);

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const VarnholdConfiguration* _configuration = nullptr;
    SymbolList _pvpAndFreeSpins;
    SymbolList _freeSpinsOnly;
    // Per round, reused: the filled screen, the decision's scatter hits, the duel's pool and fighters,
    // and the candidate cells of an insertion.
    SlotGrid _filled;
    std::vector<KVSlotScatterHitResult> _scatters;
    std::vector<KVSlotScatterHitResult> _spareScatters;
    std::vector<VarnholdConfiguration::PvpSymbolMultiplier> _pool;
    std::vector<VarnholdConfiguration::PvpSymbolMultiplier> _fighters;
    std::vector<SlotPosition> _cells;
    RoundResultPool<VarnholdRoundResult> _rounds;
};

}  // namespace game
