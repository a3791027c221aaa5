/*
 * Computes the machine's rounds: the falling-symbols session plays the cascade, then FinishRound
 * adds the scatter hits and, when they win it, the card game. Initialize creates the session and
 * the card game, so it has to run before PlayRound. Results come from a pool, and a reused one has
 * its first screen refilled in place.
 */
#include "slots/machines/TestCascade/TestCascadeController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

// The random source is kept by address and used in FinishRound, so it must outlive the controller.
TestCascadeController::TestCascadeController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random) {}

const TestCascadeConfiguration& TestCascadeController::MachineConfig() const {
    // An unchecked cast: Initialize has already refused a configuration of another type.
    return static_cast<const TestCascadeConfiguration&>(Config());
}

void TestCascadeController::Initialize() {
    if (dynamic_cast<const TestCascadeConfiguration*>(&Config()) == nullptr)
        throw std::invalid_argument("The test cascade machine needs its own configuration");
    if (HitChecker() == nullptr) throw std::invalid_argument("The test cascade machine needs a hit checker");
    _session = std::make_unique<FallingSymbolsSession>(*HitChecker(), Config().ReelsSizes());
    _session->OverrideSymbolsProvider(SymbolsProvider());
    _cardFlip = std::make_unique<CardFlipBonusGameController>(MachineConfig().cardFlipBonusGame);
}

std::shared_ptr<const BaseSlotRoundResult> TestCascadeController::PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                                            const SlotGrid* firstDraw) {
    auto result = _rounds.Acquire(bet);
    auto& cascade = result->FallingSymbolsRoundResult;
    if (firstDraw == nullptr) {
        // The first screen: the grid as step 0 filled it, nothing staying from the last round.
        _session->ComputeRoundInto(cascade, false, false, &result->FirstDraw);
        FinishRound(*result);
        return result;
    }
    _session->ComputeRoundReplacingSymbolsInto(cascade, *firstDraw, nullptr, {}, std::nullopt);
    // The first screen: what step 0 placed on the cleared grid.
    const auto& sizes = Config().ReelsSizes();
    result->FirstDraw.resize(sizes.size());
    for (std::size_t reel = 0; reel < result->FirstDraw.size(); ++reel) {
        auto& cells = result->FirstDraw[reel];
        const auto rows = static_cast<std::size_t>(sizes[reel]);
        // A pooled result's reels have the shape already: emptied in place.
        if (cells.size() == rows)
            std::fill(cells.begin(), cells.end(), SlotSymbolInstance());
        else
            cells.assign(rows, SlotSymbolInstance());
    }
    const auto steps = cascade.Respins();
    if (!steps.empty() && !steps.front().PreHitResultsActions().empty()) {
        // The last pre-hit action set of the first step is taken as the fill. Each CREATE with an
        // end position puts its symbol in that reel, the position's second part being the row;
        // cells without one keep the empty instance.
        const auto& fill = steps.front().PreHitResultsActions().back();
        for (std::int32_t reel = 0; reel < fill.ReelsCount(); ++reel)
            for (const auto& action : fill.GetReelActions(reel))
                if (action.ActionType() == FallingSymbolsAction::Type::CREATE && action.AfterActionPosition())
                    result->FirstDraw[static_cast<std::size_t>(reel)][static_cast<std::size_t>(action.AfterActionPosition()->second)] =
                        action.SymbolInstance();
    }
    FinishRound(*result);
    return result;
}

// Scatters are looked for on the final screen, after the whole cascade, and the bonus count is
// read only once they have been collected. However many bonus games are won, a single card game is
// drawn.
void TestCascadeController::FinishRound(TestCascadeRoundResult& result) {
    result.JoinPassLineHits();
    auto scatters = result.ScatterHitSink();
    HitChecker()->FindScatterHits(result.FallingSymbolsRoundResult.FinalSymbolsState(), scatters);
    if (result.WonBonusGames() > 0) _cardFlip->GetBonusGameResultInto(result.StartBonusGame(), *_random);
}

}  // namespace game
