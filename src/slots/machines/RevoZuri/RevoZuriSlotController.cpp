#include "slots/machines/RevoZuri/RevoZuriSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

RevoZuriSlotController::RevoZuriSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_,
                                               platform::Random& random)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RevoZuri machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

void RevoZuriSlotController::Initialize() {
    _configuration = dynamic_cast<const RevoZuriConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the RevoZuri machine needs a RevoZuriConfiguration");
    ResetStickySymbols();
}

void RevoZuriSlotController::ResetPersistentEffects() {
    KVSlotController::ResetPersistentEffects();
    ResetStickySymbols();
    _wildMultipliersBySymbolInstance.clear();
}

void RevoZuriSlotController::ResetStickySymbols() {
    const auto& sizes = Config().ReelsSizes();
    _currentStickySymbols.resize(sizes.size());
    for (std::size_t reel = 0; reel < sizes.size(); ++reel)
        _currentStickySymbols[reel].assign(static_cast<std::size_t>(sizes[reel]), SlotSymbolInstance());
}

void RevoZuriSlotController::UpdateCurrentStickySymbolsList(const SlotGrid& grid) {
    for (std::size_t reel = 0; reel < _currentStickySymbols.size() && reel < grid.size(); ++reel)
        for (std::size_t row = 0; row < _currentStickySymbols[reel].size() && row < grid[reel].size(); ++row) {
            auto& cell = _currentStickySymbols[reel][row];
            const auto& drawn = grid[reel][row];
            if (cell.IsEmpty() && drawn.Symbol() != nullptr && drawn.Symbol()->IsWild()) cell = drawn;
        }
}

void RevoZuriSlotController::ApplyStickySymbols(SlotGrid& grid) const {
    for (std::size_t reel = 0; reel < _currentStickySymbols.size() && reel < grid.size(); ++reel)
        for (std::size_t row = 0; row < _currentStickySymbols[reel].size() && row < grid[reel].size(); ++row)
            if (!_currentStickySymbols[reel][row].IsEmpty()) grid[reel][row] = _currentStickySymbols[reel][row];
}

void RevoZuriSlotController::UpdateWildMultipliersMatrix(const SlotGrid& grid, bool duringFreeSpins) {
    const auto& table = duringFreeSpins ? _configuration->BonusGameWildMultipliers()
                                        : _configuration->NormalGameWildMultipliers();
    for (const auto& reel : grid)
        for (const auto& instance : reel) {
            if (instance.Symbol() == nullptr || !instance.Symbol()->IsWild()) continue;
            bool known = false;
            for (const auto& entry : _wildMultipliersBySymbolInstance) known = known || entry.first == instance.Serial();
            if (known) continue;
            const auto& drawn = WeightedRandom::Draw(table, &RevoZuriConfiguration::RevoZuriWildMultiplier::Weight, *_random);
            _wildMultipliersBySymbolInstance.emplace_back(instance.Serial(), drawn.Multiplier());
        }
}

std::shared_ptr<const BaseSlotRoundResult> RevoZuriSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                             std::int64_t freeSpins, const SlotGrid*) {
    const bool freeSpin = freeSpins >= 1;
    auto result = _rounds.Acquire(bet);
    (freeSpin ? *freeSpinsSymbolsProvider : *SymbolsProvider()).DrawSymbolsInto(result->FirstDraw);
    if (freeSpin) {
        UpdateCurrentStickySymbolsList(result->FirstDraw);
        ApplyStickySymbols(result->FirstDraw);
    }
    UpdateWildMultipliersMatrix(result->FirstDraw, freeSpin);
    FindHits(*result);
    result->WildMultipliersBySymbolInstance = _wildMultipliersBySymbolInstance;
    if (freeSpins == 0) _wildMultipliersBySymbolInstance.clear();
    return result;
}

}  // namespace game
