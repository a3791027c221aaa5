// ZodiDovuVadozar's round. A paid round starts a new prize grid, draws from the base draw and takes
// the line and scatter hits; every prize on its screen lands on the grid with its multiplier (the
// standard prize's drawn from the paid table, a jackpot's fixed, a payer's drawn), and enough standard
// prizes (jackpots and payers do not count) start the prize respins. A respin draws from the bonus
// draw, keeps every prize where it is (the symbol drawn over one is replaced by a non-prize symbol),
// lands new prizes on the empty cells (standard ones from the respin table) and pays nothing but, in
// scan order, each new payer's value (as it stands then, raised by earlier payers of the round) added
// to every other prize but the jackpots. The respins end when they run out or when the grid is full
// (that round wins 1 − the respins left, so the chain stops); the round that ends them pays bet × the
// sum of all multipliers on the grid, in checked arithmetic, so an overflow (a raise or a sum past 32
// bits, a total past 64) fails the spin before anything is charged. SetBet counts each jackpot label
// to the bet × its multiplier. The machine sells no bonus games. Main thread (or one simulator worker,
// without labels).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarConfiguration.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarRoundResult.h"

namespace game {

class ZodiDovuVadozarSlotController final : public KVSlotController {
public:
    using PrizeSymbolData = ZodiDovuVadozarRoundResult::PrizeSymbolData;
    using PrizeGrid = ZodiDovuVadozarRoundResult::PrizeGrid;

    // bonusGameSymbolsProvider: the respins' draw; random: the prize multipliers' draws. Throws
    // std::invalid_argument without a provider, the checker or a ZodiDovuVadozarConfiguration.
    ZodiDovuVadozarSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                  platform::Random& random);

    const ZodiDovuVadozarConfiguration& Configuration() const { return *_configuration; }
    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return _bonusGameSymbolsProvider; }
    void SetBet(std::int32_t betIndex) override;

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    std::shared_ptr<ZodiDovuVadozarRoundResult> PlayOwnRound(std::int64_t bet, std::int64_t freeSpins);
    // A grid nobody else holds, emptied to the reels' shape, and no end-of-bonus counts.
    void ResetState();
    // The prize value of a symbol landing now, or 0 for a symbol that is no prize.
    std::int32_t GetMultiplier(const SlotSymbol* symbol, bool paidRound);
    void PayPayers(ZodiDovuVadozarRoundResult& result);
    void CountPrize(const SlotSymbol* symbol);

    const ZodiDovuVadozarConfiguration* _configuration = nullptr;
    KVSlotSymbolsProvider* _bonusGameSymbolsProvider;
    platform::Random* _random;
    std::int32_t _maxSymbolSize = 1;
    // This paid spin's grid; the spins before keep theirs while their results are held.
    std::shared_ptr<PrizeGrid> _allPrizeSymbolsData;
    std::vector<std::shared_ptr<PrizeGrid>> _grids;
    std::vector<ZodiDovuVadozarRoundResult::SymbolCount> _numberOfPrizeSymbolsAtEndOfBonusGame;
    bool _countingPrizes = false;
    std::vector<ZodiDovuVadozarRoundResult::CellPosition> _newPayers;
    RoundResultPool<ZodiDovuVadozarRoundResult> _rounds;
};

}  // namespace game
