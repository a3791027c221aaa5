// Ruvudevuv's round: a screen drawn with the base weights (or a bought screen), its line and scatter
// hits, and when a BONUS_GAME scatter hits, the whole bonus game. Its respins start with no wilds, a
// multiplier of 1 and 3 respins left; each draws its premium symbols by chance (wilds first, each
// kind only below its cap, on free cells), or, as the last respin while a minimum is not yet
// reached, forces one to three of them of either kind; any premium symbol resets the respins left to
// 3, and the counts stop at their caps. Then three final spins on the final rounds' draw, each with
// the collected wilds on distinct random cells, pay their coin lines times the multiplier. A bought
// screen is a base screen without bonus symbols and three of them on distinct cells off the first
// and the last reel. The controller keeps nothing between rounds; its scratch lists are reused.
// Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Ruvudevuv/RuvudevuvConfiguration.h"
#include "slots/machines/Ruvudevuv/RuvudevuvRoundResult.h"

namespace game {

class RuvudevuvSlotController : public KVSlotController {
public:
    using PremiumSymbol = RuvudevuvBonusGameResults::PremiumSymbol;

    // The premium symbols and cells are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the symbols provider, either bonus provider or the checker, or
    // with another kind of configuration.
    RuvudevuvSlotController(Services services, KVSlotSymbolsProvider* standardBonusGameSymbolsProvider,
                            KVSlotSymbolsProvider* bonusGameFinalRoundsSymbolsProvider, platform::Random& random);

    // The respins' spinning strips (presentation only) and the final spins' draw.
    KVSlotSymbolsProvider* StandardBonusGameSymbolsProvider() const { return _standardBonusGameSymbolsProvider; }
    KVSlotSymbolsProvider* BonusGameFinalRoundsSymbolsProvider() const { return _finalRoundsSymbolsProvider; }
    const RuvudevuvConfiguration& Configuration() const { return *_configuration; }

    // The screen a respin shows: every cell a filler drawn uniformly, then each premium symbol in its cell.
    SlotGrid GetStandardBonusGameSymbolsMatrix(std::span<const PremiumSymbol> premiumSymbols);

protected:
    void Initialize() override;
    // roundCost and freeSpins are not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // The tier is not used: every tier's screen is the same kind.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    void GetBonusGameResult(RuvudevuvBonusGameResults& game);
    void GetStandardBonusGameRounds(RuvudevuvBonusGameResults& game);
    // Appends one respin's premium symbols to drawn; gives how many wilds and multipliers it drew.
    void DrawPremiumSymbolsForStandardBonusGame(std::int32_t wilds, std::int32_t multiplier, bool forced,
                                                std::vector<PremiumSymbol>& drawn, std::int32_t& wildsDrawn,
                                                std::int32_t& multipliersDrawn);
    std::int32_t GetStandardBonusGamePremiumSymbols(const SlotSymbol& symbol, std::int32_t current, std::int32_t cap,
                                                    const std::vector<float>& chances,
                                                    const std::vector<std::int32_t>& counts,
                                                    std::vector<PremiumSymbol>& drawn);
    void GetBonusGameFinalRounds(RuvudevuvBonusGameResults& game);
    // A uniform cell of _freeCells, taken out of it.
    SlotPosition TakeFreeCell();

    KVSlotSymbolsProvider* _standardBonusGameSymbolsProvider;
    KVSlotSymbolsProvider* _finalRoundsSymbolsProvider;
    platform::Random* _random;
    const RuvudevuvConfiguration* _configuration = nullptr;
    SymbolList _bonusOnly;
    // Every cell, reel by reel, row by row; the cells still free in the current draw.
    std::vector<SlotPosition> _allCells;
    std::vector<SlotPosition> _freeCells;
    RoundResultPool<RuvudevuvRoundResult> _rounds;
};

}  // namespace game
