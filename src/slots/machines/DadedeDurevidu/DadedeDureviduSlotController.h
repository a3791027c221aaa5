// DadedeDurevidu's round: draw the screen (the base weights in the paid round, the free-spin weights in
// free spins, or a bought bonus game's screen) and its hits; a free-spin round always, and a paid round
// when the roll is at most the feature chance, puts drawn multipliers on a drawn number of cells that
// are not free-spins symbols, and every line hit is multiplied by the product along it. No state
// between rounds. The bought bonus game is a base screen without free-spins symbols with 3, 4 or 5 of
// them placed on distinct cells by tier. Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduConfiguration.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduRoundResult.h"

namespace game {

class DadedeDureviduSlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the
    // checker, or when the configuration is not DadedeDurevidu's.
    DadedeDureviduSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                 platform::Random& random);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const DadedeDureviduConfiguration& Configuration() const { return *_configuration; }

    // Up to count cells of the grid that are not free-spins symbols, picked uniformly, each with a
    // multiplier drawn from the table, into data (cleared first). Every eligible cell when fewer than
    // count exist; none for a count of 0 or less.
    void DrawMultipliersForSymbols(const SlotGrid& grid, std::int32_t count, const std::vector<LinePayoutMultiplier>& table,
                                   MultipliedSymbolsData& data);
    // Per line hit, the product of the multipliers of the instances along it (1 for an instance
    // without one), into out (cleared first; stays empty without line hits).
    static void GetLinesMultipliers(const std::vector<KVSlotLinesHitResult>& lineHits, const SlotGrid& grid,
                                    const MultipliedSymbolsData& data, std::vector<std::int64_t>& out);

protected:
    void Initialize() override;
    // roundCost is not used; firstDraw is a bought bonus game's screen.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;
    // Throws std::out_of_range naming "bonusGameTier" for a tier other than TIER_1 to TIER_3.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const DadedeDureviduConfiguration* _configuration = nullptr;
    platform::Random* _random;
    SymbolList _bonusSymbolOnly;
    std::vector<SlotPosition> _candidates;
    RoundResultPool<DadedeDureviduRoundResult> _rounds;
};

}  // namespace game
