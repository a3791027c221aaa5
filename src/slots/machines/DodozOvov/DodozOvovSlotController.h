// DodozOvov's round: each reel draws a symbol size from the configuration's table, and the screen is
// filled with symbols of those sizes by the base draw (paid round) or the free-spin draw. A paid round
// takes the ways checker's hits; a free-spin round plays the sticky session on its screen. Both take
// the scatter hits of the first screen, of which only the first paying free spins counts, moved to
// the end of the list. The round's coins are computed before it is handed on, so a win too large for
// 64 bits fails the spin before anything is charged. Main thread (or one simulator worker).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/DodozOvov/DodozOvovConfiguration.h"
#include "slots/machines/DodozOvov/DodozOvovRoundResult.h"

namespace game {

class DodozOvovSlotController : public KVSlotController {
public:
    // The services' symbols provider must be a DodozOvovRandomSymbolsProvider, as must
    // freeSpinsSymbolsProvider; random draws the sizes. Throws std::invalid_argument otherwise, or
    // without the checker or a DodozOvovConfiguration.
    DodozOvovSlotController(Services services, DodozOvovRandomSymbolsProvider* freeSpinsSymbolsProvider,
                            platform::Random& random);

    const DodozOvovConfiguration& Configuration() const { return *_configuration; }
    DodozOvovRandomSymbolsProvider* FreeSpinsSymbolsProvider() const { return _freeSpinsSymbolsProvider; }

    // One weighted draw of the size table per reel.
    void DrawReelSymbolSizes(std::vector<std::int32_t>& sizes);

protected:
    void Initialize() override;
    // roundCost is not used; firstDraw, when given, is the round's screen.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    DodozOvovRandomSymbolsProvider* _freeSpinsSymbolsProvider;
    platform::Random* _random;
    const DodozOvovConfiguration* _configuration = nullptr;
    std::optional<DodozOvovStickySymbolsSession> _dodozOvovStickySymbolsSession;
    DodozOvovRandomSymbolsProvider* _symbolsProvider = nullptr;
    std::vector<std::int32_t> _sizes;
    std::vector<std::int64_t> _sizeTargets;
    RoundResultPool<DodozOvovRoundResult> _rounds;
};

}  // namespace game
