// RoviraveVovureraAnubis's round: a cluster machine. A paid round draws with the base weights (or is
// the bought screen) and pays its clusters and scatters; it sets the free-spin multiplier M back to 1.
// A free-spin round draws with the free spins' weights, puts an X (a wild) on a cell off the last reel
// and the last row, pays every cluster holding the X cell its plain payout plus that × (M - 1), with M
// as it stood at the round's start, then raises M by the size of every winning cluster and applies
// the multiplier symbols of the screen reel by reel, top row first, each adding its drawn value or
// multiplying by it. M lives in the controller across one paid spin's free spins; past 32 bits the
// round fails (std::overflow_error) before anything is charged, as a win past 64 bits does. A bought
// round places 3, 4 or 5 bonus scatters (by tier) on distinct reels. SetBet also counts the jackpot
// label to the bet × the jackpot's last payout / 100 (divided first). Main thread (or one simulator
// worker, without a label).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisConfiguration.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisRoundResult.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class RoviraveVovureraAnubisSlotController : public KVSlotController {
public:
    // The X cell, the values and the bought cells are drawn from random, which must outlive the
    // controller. Throws std::invalid_argument without the free spins' provider, the symbols provider
    // or the checker, or with another kind of configuration.
    RoviraveVovureraAnubisSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                         platform::Random& random);

    // Editor value: the machine's jackpot label (none: nothing shown).
    platform::Ref<TextValueIncrementationAnimation> jackpotValueText;

    KVSlotSymbolsProvider* BonusGameSymbolsProvider() const { return bonusGameSymbolsProvider; }
    const RoviraveVovureraAnubisConfiguration& Configuration() const { return *_configuration; }
    std::int64_t JackpotValue() const { return _jackpotValue; }
    std::int32_t FreeSpinsMultiplier() const { return _freeSpinsMultiplier; }

    void SetBet(std::int32_t betIndex) override;
    // bet × (the jackpot's last payout / 100), the division first.
    std::int64_t JackpotValueForBet(std::int64_t bet) const;
    // The first scatter hit of the jackpot symbol's kind (match and payout type) at the full count of
    // the jackpot symbol's payouts.
    bool CheckJackpot(const std::vector<KVSlotScatterHitResult>& scatterHits) const;
    // Throws std::out_of_range naming "bonusGameTier" for a tier outside 0 to 2.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier bonusGameTier) override;

protected:
    void Initialize() override;
    // roundCost is not used.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    KVSlotSymbolsProvider* bonusGameSymbolsProvider;
    platform::Random* _random;
    const RoviraveVovureraAnubisConfiguration* _configuration = nullptr;
    std::int64_t _jackpotValue = 0;
    std::int32_t _freeSpinsMultiplier = 1;
    SymbolList _bonusOnly;
    std::vector<std::pair<std::int32_t, std::int32_t>> _candidates;
    RoundResultPool<RoviraveVovureraAnubisRoundResult> _rounds;
};

}  // namespace game
