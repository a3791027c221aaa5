/*
 * Plays a round as a cascade that starts from a freshly drawn grid. In free spins a second grid, a
 * copy with the fixed wild and the drawn extra wilds, goes into the cascade beside the plain one.
 * Initialize must run before the first round, as it makes the cascade session and the list of
 * cells open to extra wilds. The grids and lists for placing wilds are members reused from round
 * to round, so one controller plays one round at a time.
 */
#include "slots/machines/RaduvOzud/RaduvOzudSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

RaduvOzudSlotController::RaduvOzudSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_,
                                                 platform::Random& random)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RaduvOzud machine needs its base and free-spin symbols providers and its hit checker");
}

void RaduvOzudSlotController::Initialize() {
    _configuration = dynamic_cast<const RaduvOzudConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the RaduvOzud machine needs its own configuration");
    _fallingSymbolsSession = std::make_unique<FallingSymbolsSession>(*HitChecker(), Config().ReelsSizes());
    // Cleared first so that a repeated Initialize does not list cells twice. Three rows on each of
    // five reels leave 14 cells here, the most extra wilds the configuration accepts.
    _otherCells.clear();
    const auto& sizes = Config().ReelsSizes();
    for (std::int32_t reel = 0; reel < static_cast<std::int32_t>(sizes.size()); ++reel)
        for (std::int32_t row = 0; row < sizes[static_cast<std::size_t>(reel)]; ++row)
            if (SlotPosition{reel, row} != RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix)
                _otherCells.emplace_back(reel, row);
}

// Lays the wilds over a copy in _modified and leaves the plain grid as drawn. The fixed wild is
// not added to positions, which receives only the extra ones in the order they were placed.
void RaduvOzudSlotController::InsertFreeSpinsWilds(const SlotGrid& plain, std::vector<SlotPosition>& positions) {
    const auto& table = _configuration->WildsAmount();
    // The chance of an entry is its weight over the sum: weights 3 and 1 pick the first entry
    // three times in four.
    const std::int32_t amount =
        table[WeightedRandom::DrawIndex(table, [](const auto& entry) { return entry.weight; }, *_random)].amount;
    CopyGridInto(plain, _modified);
    const SlotSymbol& wild = *_configuration->WildSymbolReference();
    const auto [fixedReel, fixedRow] = RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix;
    _modified[static_cast<std::size_t>(fixedReel)][static_cast<std::size_t>(fixedRow)] = SlotSymbolInstance(wild);
    _cellsLeft.assign(_otherCells.begin(), _otherCells.end());
    for (std::int32_t i = 0; i < amount; ++i) {
        // The index is valid only because Range leaves out its upper bound.
        const auto index = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_cellsLeft.size())));
        const SlotPosition cell = _cellsLeft[index];
        _modified[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)] = SlotSymbolInstance(wild);
        positions.push_back(cell);
        // A used cell leaves the list, so no two extra wilds share one: for three wilds the choice
        // is among 14, then 13, then 12 cells.
        _cellsLeft.erase(_cellsLeft.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::shared_ptr<const BaseSlotRoundResult> RaduvOzudSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                              std::int64_t freeSpins, const SlotGrid*) {
    // Any free spins left select the free-spin provider, for the first screen and for the whole
    // cascade alike.
    KVSlotSymbolsProvider& provider = freeSpins > 0 ? *freeSpinsSymbolsProvider : *SymbolsProvider();
    auto result = _rounds.Acquire(bet);
    // Drawn straight into the result's first screen, which the cascade starts from.
    const SlotGrid& plain = result->FirstDraw;
    provider.DrawSymbolsInto(result->FirstDraw);
    const bool freeSpin = freeSpins > 0;
    if (freeSpin) InsertFreeSpinsWilds(plain, result->AdditionalWildsPositionsRoundResult);
    // The session lives on between rounds, so the provider is set each time; otherwise the first
    // paid round after free spins would go on with the free-spin symbols.
    _fallingSymbolsSession->OverrideSymbolsProvider(&provider);
    auto& cascade = result->FallingSymbolsRoundResult;
    // A paid round passes no modified grid, as _modified may still hold the wilds of an earlier
    // free spin.
    _fallingSymbolsSession->ComputeRoundReplacingSymbolsInto(cascade, plain, freeSpin ? &_modified : nullptr,
                                                             result->AdditionalWildsPositionsRoundResult,
                                                             RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix);
    result->JoinPassLineHits();
    auto scatters = result->ScatterHitSink();
    // Scatters are searched on the grid left after the last pass, so one that appears during the
    // cascade counts and the first screen alone does not decide.
    HitChecker()->FindScatterHits(cascade.FinalSymbolsState(), scatters);
    // A cascade without passes has no first pass to copy, and first(1) needs one.
    if (freeSpin && !cascade.Respins().empty()) {
        // Room for as many hits as the cascade round holds, so that each pooled result grows it once.
        result->FreeSpinsLineHitsRoundResult.reserve(cascade.LineHitsRoom());
        RaduvOzudRoundResult::CopyPassLineHits(cascade.Respins().first(1), result->FreeSpinsLineHitSink());
    }
    (void)result->WonCoins();  // an overflowing win fails the round here, before anything is charged
    return result;
}

}  // namespace game
