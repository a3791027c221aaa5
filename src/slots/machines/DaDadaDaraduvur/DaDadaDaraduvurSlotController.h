// DaDadaDaraduvur's round: one screen drawn with the base weights; every line wild (match type
// WILD_LINE) on it draws a look and a multiplier; a line hit made with wilds pays × the sum of the
// multipliers of the line wilds on its cells when that sum is 2 or more. When the screen shows at
// least WildsCountToFireBonusGame line wilds, a bonus game of respins follows inside the round: the
// wilds stay on their cells, each respin (drawn with the respins' weights) makes every new line wild
// sticky with its own values and pays its lines with all sticky wilds, and three respins in a row
// without a new wild end it. Wilds of match type WILD act as wilds on lines but get no values, count
// nothing and never stick. No scatters, no free spins; the controller keeps nothing between rounds.
// Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurConfiguration.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurRoundResult.h"

namespace game {

class DaDadaDaraduvurSlotController : public KVSlotController {
public:
    static constexpr std::int32_t Respins = 3;

    // The looks and multipliers are drawn from random, which must outlive the controller. Throws
    // std::invalid_argument without the respins' provider, the symbols provider or the checker, or with
    // another kind of configuration.
    DaDadaDaraduvurSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                  platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const DaDadaDaraduvurConfiguration& Configuration() const { return *_configuration; }

    // Appends the values of the grid's line wilds, reel by reel, row by row, leaving out the cells
    // flagged in skip (reel-major, one flag per row of each reel; none leaves out nothing).
    void DrawMultipliersForWildSymbols(const SlotGrid& grid, const std::vector<char>* skip,
                                       std::vector<WildMultiplierInfo>& into);
    // The sum of the multipliers of the wilds on the hit's cells (0 without any).
    static std::int64_t WildMultiplierSum(const KVSlotLinesHitResult& hit, const std::vector<WildMultiplierInfo>& wilds);
    // Multiplies, in place, every hit made with a wild by the sum of the multipliers of the wilds on
    // its cells, when that sum is 2 or more.
    static void ProcessLineHits(std::vector<KVSlotLinesHitResult>& hits, const std::vector<WildMultiplierInfo>& wilds);
    // Plays the respins from the paid screen's wilds into the result's bonus game.
    void PlayBonusGame(const std::vector<WildMultiplierInfo>& initialWilds, DaDadaDaraduvurRoundResult& result);

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games; freeSpins is always 0.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    std::size_t CellIndex(std::int32_t reel, std::int32_t row) const;

    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const DaDadaDaraduvurConfiguration* _configuration = nullptr;
    // The bonus game's sticky cells, one flag per cell, and its sticky wilds in the order they stuck.
    std::vector<char> _sticky;
    std::vector<WildMultiplierInfo> _stickyWilds;
    RoundResultPool<DaDadaDaraduvurRoundResult> _rounds;
};

}  // namespace game
