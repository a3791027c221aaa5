// DeveverEdezur's round: one screen drawn with the base weights in the paid round and with the
// free-spin weights in every free-spin round, then its pay-line and scatter hits; the common chain
// runs the free spins its scatters award. The view needs BonusGameSymbolsProvider to spin its reels
// with the free-spin weights from the paid round that won free spins until the last free spin.
// Main thread (or one simulator worker).
#pragma once

#include <memory>

#include "slots/engine/KVSlotController.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurConfiguration.h"
#include "slots/machines/DeveverEdezur/DeveverEdezurRoundResult.h"

namespace game {

class DeveverEdezuRlotController : public KVSlotController {
public:
    // Throws std::invalid_argument without the free-spin provider, the symbols provider or the checker.
    DeveverEdezuRlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider);

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    // None when the machine was given another kind of configuration (nothing in the round needs it).
    const DeveverEdezurConfiguration* Configuration() const { return _configuration; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    const DeveverEdezurConfiguration* _configuration = nullptr;
    RoundResultPool<DeveverEdezurRoundResult> _rounds;
};

}  // namespace game
