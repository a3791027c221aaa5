// DeredAdoriridure's round: a full screen from the base draw (paid round) or the free-spin draw, handed
// to the machine's mystery session, which reveals the mystery cells (or plays a respin chain when line
// mystery symbols pay on a line); the round carries the session's final screen and the hits the session
// found, or those of the final screen when the session ran a chain. The round's coins are computed
// before it is handed on, so a win too large for 64 bits fails the spin before anything is charged.
// Main thread (or one simulator worker).
#pragma once

#include <memory>
#include <optional>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/engine/mystery/MysterySymbolsSession.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureConfiguration.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureRoundResult.h"

namespace game {

class DeredAdoriridureSlotController : public KVSlotController {
public:
    // freeSpinsSymbolsProvider: the free-spin draw; mysterySymbolsProvider: the draw of a respin chain's
    // fresh screens; random: the reveal draws. Throws std::invalid_argument without a provider, the
    // checker or a DeredAdoriridureConfiguration.
    DeredAdoriridureSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider,
                                   KVSlotSymbolsProvider* mysterySymbolsProvider, platform::Random& random);

    const DeredAdoriridureConfiguration& Configuration() const { return *_configuration; }
    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return _freeSpinsSymbolsProvider; }
    const MysterySymbolsSession& Session() const { return *_mysterySymbolsSession; }

protected:
    void Initialize() override;
    // roundCost and firstDraw are not used: the machine sells no bonus games.
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

private:
    const DeredAdoriridureConfiguration* _configuration = nullptr;
    KVSlotSymbolsProvider* _freeSpinsSymbolsProvider;
    platform::Random* _random;
    // The configuration's mystery settings with the respin draw filled in; the session reads it.
    MysterySymbolsConfiguration _mysteryConfiguration;
    std::optional<MysterySymbolsSession> _mysterySymbolsSession;
    SlotGrid _screen;
    RoundResultPool<DeredAdoriridureRoundResult> _rounds;
};

}  // namespace game
