/*
 * Plays a round on a screen buffer that the controller reuses. A provider chosen by the free-spin
 * count fills the buffer, the mystery session works out the outcome from it, and the final grid
 * and its hits are written into a result taken from a pool. The constructor checks its
 * collaborators and then calls Initialize, which builds the session, so a constructed controller
 * is ready to play.
 */
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"

#include <stdexcept>

#include "slots/engine/SlotUtils.h"

namespace game {
namespace {

// The cast is made on a pointer, so a configuration of another kind gives null and is reported as
// std::invalid_argument instead of std::bad_cast.
const DeredAdoriridureConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const DeredAdoriridureConfiguration*>(&config);
    if (configuration == nullptr)
        throw std::invalid_argument("the DeredAdoriridure machine needs a DeredAdoriridureConfiguration");
    return configuration;
}

}  // namespace

DeredAdoriridureSlotController::DeredAdoriridureSlotController(Services services,
                                                               KVSlotSymbolsProvider* freeSpinsSymbolsProvider,
                                                               KVSlotSymbolsProvider* mysterySymbolsProvider,
                                                               platform::Random& random)
    : KVSlotController(services), _freeSpinsSymbolsProvider(freeSpinsSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || mysterySymbolsProvider == nullptr ||
        HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DeredAdoriridure machine needs its base, free-spin and respin symbols providers and its hit checker");
    _configuration = RequireConfiguration(Config());
    // Set before Initialize, which fills in the list beside it and then builds the session from
    // these settings.
    _mysteryConfiguration.mysterySymbolsProvider = mysterySymbolsProvider;
    Initialize();
}

void DeredAdoriridureSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _mysteryConfiguration.mysterySymbolsConfigurationsList =
        _configuration->mysterySymbolsConfiguration.MysterySymbolsConfigurationsList();
    // emplace destroys an earlier session before it builds the new one, so a repeated call leaves
    // a single session made from the configuration just read.
    _mysterySymbolsSession.emplace(*HitChecker(), _configuration->MysterySymbolScatter(),
                                   _configuration->MysterySymbolLine(), _configuration->FreeSpinsSymbol(),
                                   _mysteryConfiguration, *_random);
}

namespace {

// The hits of a list appended to a sink, each taking a spare hit's storage.
template <class Hit>
void CopyHits(const std::vector<Hit>& hits, HitSink<Hit> sink) {
    for (const auto& hit : hits) sink.Next() = hit;
}

}  // namespace

std::shared_ptr<const BaseSlotRoundResult> DeredAdoriridureSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                     std::int64_t freeSpins,
                                                                                     const SlotGrid*) {
    KVSlotSymbolsProvider& provider = freeSpins > 0 ? *_freeSpinsSymbolsProvider : *SymbolsProvider();
    provider.DrawSymbolsInto(_screen);
    auto result = _rounds.Acquire(bet);
    auto& mystery = result->MysteryRoundResultToFill();
    _mysterySymbolsSession->ComputeRoundInto(mystery, _screen, freeSpins);
    // The grid has to be copied before the hits are filled, because both fallback searches below
    // read it from FirstDraw.
    SlotUtils::CopyGrid(mystery.FinalSymbolsState(), result->FirstDraw);
    // A null list means the session gives no line hits, so they are searched on the final grid. A
    // list that is present but empty is taken as it is and starts no search.
    if (const auto* lines = mystery.LineHitResults()) {
        CopyHits(*lines, result->LineHitSink());
    } else {
        auto sink = result->LineHitSink();
        HitChecker()->FindLineHits(result->FirstDraw, sink);
    }
    if (const auto* scatters = mystery.ScatterHitResults()) {
        CopyHits(*scatters, result->ScatterHitSink());
    } else {
        auto sink = result->ScatterHitSink();
        HitChecker()->FindScatterHits(result->FirstDraw, sink);
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
