// The test cascade machine's controller: every paid round is a cascade of the machine's
// FallingSymbolsSession on five reels of five rows (data/slots/test_cascade.json): the grid is cleared
// and refilled, clusters are destroyed, the symbols above fall and new ones drop in until no cluster
// is left. Three or more bonus scatters on the grid the round ends on start the card-flip game, drawn
// here in full. A given first screen (the tutorial's) replaces the first fill. The providers, the
// checker and the generator are the scene's (or the simulator worker's), outliving the controller.
#pragma once

#include <memory>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/machines/TestCascade/TestCascadeConfiguration.h"
#include "slots/machines/TestCascade/TestCascadeRoundResult.h"

namespace game {

class TestCascadeController final : public KVSlotController {
public:
    // The configuration in services must be a TestCascadeConfiguration; the generator draws the
    // card games.
    TestCascadeController(Services services, platform::Random& random);

    const TestCascadeConfiguration& MachineConfig() const;

protected:
    // Throws std::invalid_argument for a configuration of another kind or without a hit checker.
    void Initialize() override;
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost, std::int64_t freeSpins,
                                                         const SlotGrid* firstDraw) override;

private:
    // The round's line hits, its final screen's scatters and its card-flip game.
    void FinishRound(TestCascadeRoundResult& result);

    platform::Random* _random;
    std::unique_ptr<FallingSymbolsSession> _session;
    std::unique_ptr<CardFlipBonusGameController> _cardFlip;
    RoundResultPool<TestCascadeRoundResult> _rounds;
};

}  // namespace game
