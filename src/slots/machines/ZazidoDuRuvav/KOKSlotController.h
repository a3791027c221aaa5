// ZazidoDuRuvav's round: a cascade by the machine's FallingSymbolsSession with the wild as its
// persisting symbol, drawn cell by cell from the base weights (paid round) or the free-spin weights.
// Every line hit of every pass pays; in free spins the hits with a wild are not destroyed, and the
// wilds of the final grid stay into the next free-spin round while their count keeps rising from
// round to round. A count that rises to exactly 9 wins the wild jackpot (bet x multiplier) and starts
// the count again; a paid round resets it. Only the final grid's scatters count. SetBet also counts
// the jackpot label to bet x multiplier. The providers and the checker outlive the controller. Main
// thread (or one simulator worker, without a label).
#pragma once

#include <cstdint>
#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotConfig.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class KOKSlotController : public KVSlotController {
public:
    static constexpr std::int32_t WildJackpotCount = 9;

    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    KOKSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider);

    // Editor value: the board's jackpot label (none: nothing shown).
    platform::Ref<TextValueIncrementationAnimation> jackpotValueText;

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    const KOKSlotConfig& MachineConfig() const { return *_configuration; }
    void SetBet(std::int32_t betIndex) override;

    std::int32_t PreviousWildSymbolsOnScreen() const { return previousWildSymbolsOnScreen; }
    bool WildSymbolsIncreasedPreviousRound() const { return wildSymbolsIncreasedPreviousRound; }
    bool WildJackpotInPreviousRound() const { return wildJackpotInPreviousRound; }

protected:
    // Throws std::invalid_argument for a configuration of another kind.
    void Initialize() override;
    // roundCost and firstDraw are not used. A win that would not fit in 64 bits throws
    // std::overflow_error here, before the spin is charged.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    // Counts the final grid's WILD symbols: raised = above the kept count, which becomes the new count
    // when raised and 0 otherwise.
    void WildJackpotActivation(const SlotGrid& finalGrid);

    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    std::int32_t previousWildSymbolsOnScreen = 0;
    bool wildSymbolsIncreasedPreviousRound = false;
    bool wildJackpotInPreviousRound = false;
    const KOKSlotConfig* _configuration = nullptr;
    std::unique_ptr<FallingSymbolsSession> _fallingSymbolsSession;
    RoundResultPool<KOKSlotRoundResult> _rounds;
};

}  // namespace game
