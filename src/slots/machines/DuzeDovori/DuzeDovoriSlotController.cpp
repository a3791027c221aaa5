/*
 * Plays DuzeDovori's paid rounds and its free spins with sticky wilds. PlayRound chooses by the
 * free spins left. A free spin draws from its own provider, adds new wilds to the sticky grid,
 * lays that grid over the draw and evaluates the combined screen. The sticky grid and row
 * multipliers persist from one free spin to the next, so results depend on the order of rounds;
 * each result receives copies of both.
 */
#include "slots/machines/DuzeDovori/DuzeDovoriSlotController.h"

#include <algorithm>
#include <stdexcept>

#include "slots/machines/common/StickyWildsGrid.h"

namespace game {

// The free-spin provider is kept as a plain pointer, so its owner must outlive the controller.
DuzeDovoriSlotController::DuzeDovoriSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the DuzeDovori machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

void DuzeDovoriSlotController::Initialize() {
    _configuration = dynamic_cast<const DuzeDovoriConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the DuzeDovori machine needs a DuzeDovoriConfiguration");
    ResetRowMultipliers();
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
}

void DuzeDovoriSlotController::Start() {
    KVSlotController::Start();
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
}

void DuzeDovoriSlotController::ResetPersistentEffects() {
    KVSlotController::ResetPersistentEffects();
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
    ResetRowMultipliers();
}

void DuzeDovoriSlotController::ResetRowMultipliers() {
    const auto& sizes = Config().ReelsSizes();
    // Starts every row at 1, the multiplier of a row without wilds, and takes the row count from
    // the first reel; without reels there are no rows.
    _rowMultipliers.assign(sizes.empty() ? 0 : static_cast<std::size_t>(sizes.front()), 1);
}

// Recounts each row's wilds and returns the spins won by rows that have just become full. With a
// bonus of 10, a row going from 3 to 5 wilds returns 10 and stores 5; if it is still full next
// round it returns 0.
std::int32_t DuzeDovoriSlotController::UpdateRowMultipliersArray(const SlotGrid& grid) {
    std::int32_t spins = 0;
    for (std::size_t row = 0; row < _rowMultipliers.size(); ++row) {
        std::int32_t wilds = 0;
        for (const auto& reel : grid)
            if (row < reel.size() && reel[row].Symbol() != nullptr && reel[row].Symbol()->IsWild()) ++wilds;
        // Compares with the previous round's value, so it has to run before the assignment below.
        if (wilds == DuzeDovoriConfiguration::ReelsCount && _rowMultipliers[row] != DuzeDovoriConfiguration::ReelsCount)
            spins += _configuration->FreeSpinsBonusForWildRow();
        _rowMultipliers[row] = std::max(1, wilds);
    }
    return spins;
}

std::int32_t DuzeDovoriSlotController::CountFreeSpinSymbols(const SlotGrid& grid) {
    std::int32_t count = 0;
    for (const auto& reel : grid)
        for (const auto& instance : reel)
            if (instance.Symbol() != nullptr && instance.Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS)
                ++count;
    return count;
}

std::shared_ptr<const BaseSlotRoundResult> DuzeDovoriSlotController::PlayNormalRound(std::int64_t bet) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    // Wilds held from free spins do not carry past a paid round.
    ResetStickyWilds(_currentStickySymbols, Config().ReelsSizes());
    return result;
}

std::shared_ptr<const BaseSlotRoundResult> DuzeDovoriSlotController::PlayBonusGameRound(std::int64_t bet) {
    auto result = _rounds.Acquire(bet);
    bonusGameSymbolsProvider->DrawSymbolsInto(result->FirstDraw);
    // Done before the sticky grid is applied and copied, so this draw's wilds are already part of
    // the state the result reports.
    StickNewWilds(_currentStickySymbols, result->FirstDraw);
    auto& bonus = result->MutableBonusPart();
    // Copies into the pooled result's own storage: once warm, no cell is allocated.
    bonus._symbolsWithStickyApplied.resize(result->FirstDraw.size());
    for (std::size_t reel = 0; reel < result->FirstDraw.size(); ++reel)
        bonus._symbolsWithStickyApplied[reel].assign(result->FirstDraw[reel].begin(), result->FirstDraw[reel].end());
    ApplyStickyWilds(_currentStickySymbols, bonus._symbolsWithStickyApplied);
    auto lines = result->LineHitSink();
    // Lines are searched on the combined screen, so held wilds can complete them.
    HitChecker()->FindLineHits(bonus._symbolsWithStickyApplied, lines);
    // Scatters are not evaluated here, so a reused result must not keep old hits; free-spin
    // symbols are counted directly below.
    result->ScatterHitResults.clear();
    const std::int32_t rowSpins = UpdateRowMultipliersArray(bonus._symbolsWithStickyApplied);
    // Counts on the combined screen, so a free-spin symbol covered by a sticky wild wins nothing.
    const std::int32_t symbolSpins = CountFreeSpinSymbols(bonus._symbolsWithStickyApplied);
    bonus._stickySymbols.resize(_currentStickySymbols.size());
    for (std::size_t reel = 0; reel < _currentStickySymbols.size(); ++reel)
        bonus._stickySymbols[reel].assign(_currentStickySymbols[reel].begin(), _currentStickySymbols[reel].end());
    bonus._rowMultipliers.assign(_rowMultipliers.begin(), _rowMultipliers.end());
    // Both sources add up: one newly full row with a bonus of 10 and two free-spin symbols give
    // 12.
    bonus._additionalFreeSpins = rowSpins + symbolSpins;
    return result;
}

std::shared_ptr<const BaseSlotRoundResult> DuzeDovoriSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                               std::int64_t freeSpins, const SlotGrid*) {
    // A count of zero or less means a paid round; the unnamed arguments have no effect on this
    // machine.
    return freeSpins <= 0 ? PlayNormalRound(bet) : PlayBonusGameRound(bet);
}

}  // namespace game
