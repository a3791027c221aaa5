/*
 * Plays the machine's rounds and carries the state of a free-spin chain between them. PlayRound
 * draws a screen, lets the sticky wilds take their cells in free spins, raises the round
 * multiplier and then looks for hits. The sticky lists and the multiplier live in the controller
 * from one call to the next, and a paid round resets them. The rounds of a chain must therefore be
 * played in order on one controller, with no other round between.
 */
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr std::size_t kCells =
    static_cast<std::size_t>(VerureviVizorizConfiguration::Reels * VerureviVizorizConfiguration::Rows);

// Numbers the cells reel by reel: reel 2, row 1 is 2 * 3 + 1 = 7. The result stays within 0 to 14
// only for the 5 by 3 grid that the configuration enforces.
std::size_t CellIndex(const SlotPosition& cell) {
    return static_cast<std::size_t>(cell.first * VerureviVizorizConfiguration::Rows + cell.second);
}

}  // namespace

VerureviVizorizSlotController::VerureviVizorizSlotController(Services services,
                                                             KVSlotSymbolsProvider* bonusGameSymbolsProvider_)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_) {
    // Checked once here, so the rounds use the providers without testing them again.
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the VerureviVizoriz machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
    // Every cell may become sticky once: the lists never grow past the screen.
    for (auto* list : {&_single, &_double, &_triple}) list->reserve(kCells);
    // One flag per cell, sized once and refilled in each free spin.
    _stickyBefore.assign(kCells, 0);
}

// Once this has passed, the configuration pointer is non-null and the other methods use it
// unchecked. It points at the configuration that Config returns and does not own it.
void VerureviVizorizSlotController::Initialize() {
    _configuration = dynamic_cast<const VerureviVizorizConfiguration*>(&Config());
    if (_configuration == nullptr)
        throw std::invalid_argument("the VerureviVizoriz machine needs a VerureviVizorizConfiguration");
}

void VerureviVizorizSlotController::PlaceStickyWilds(SlotGrid& grid) const {
    const auto place = [&grid](const std::vector<SlotPosition>& cells, const SlotSymbol* symbol) {
        for (const auto& [reel, row] : cells)
            grid[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = SlotSymbolInstance(*symbol);
    };
    // A later kind overwrites an earlier one on the same cell.
    place(_single, _configuration->SingleWildSymbol().wildSymbol);
    place(_double, _configuration->DoubleWildSymbol().wildSymbol);
    place(_triple, _configuration->TripleWildSymbol().wildSymbol);
}

// Expects a grid on which PlaceStickyWilds has already run. Each new wild goes into two lists: the
// controller's, which lasts for the chain, and the result's, which tells what this round added.
void VerureviVizorizSlotController::StickNewWilds(const SlotGrid& grid, VerureviVizorizRoundResult& result) {
    // The flags are rebuilt from the lists each time, so those of an earlier chain cannot linger.
    std::fill(_stickyBefore.begin(), _stickyBefore.end(), 0);
    for (const auto* list : {&_single, &_double, &_triple})
        for (const auto& cell : *list) _stickyBefore[CellIndex(cell)] = 1;
    const SlotSymbol* single = _configuration->SingleWildSymbol().wildSymbol;
    const SlotSymbol* twice = _configuration->DoubleWildSymbol().wildSymbol;
    const SlotSymbol* triple = _configuration->TripleWildSymbol().wildSymbol;
    for (std::int32_t reel = 0; reel < static_cast<std::int32_t>(grid.size()); ++reel)
        for (std::int32_t row = 0; row < static_cast<std::int32_t>(grid[static_cast<std::size_t>(reel)].size()); ++row) {
            const SlotPosition cell{reel, row};
            // A cell already sticky shows its wild again in every free spin; without this skip it
            // would be listed again and raise the multiplier each time.
            if (_stickyBefore[CellIndex(cell)] != 0) continue;
            const SlotSymbol* symbol = grid[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)].Symbol();
            if (symbol == single) {
                _single.push_back(cell);
                result.SingleStickyWildsPositions.push_back(cell);
            } else if (symbol == twice) {
                _double.push_back(cell);
                result.DoubleStickyWildsPositions.push_back(cell);
            } else if (symbol == triple) {
                _triple.push_back(cell);
                result.TripleStickyWildsPositions.push_back(cell);
            }
        }
}

// The two unnamed arguments are ignored, so a grid passed in does not replace the draw.
std::shared_ptr<const BaseSlotRoundResult> VerureviVizorizSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                    std::int64_t freeSpins,
                                                                                    const SlotGrid*) {
    const bool freeSpin = freeSpins >= 1;
    // The += counts below rely on a result whose figures start at 0, as ResetForReuse leaves them.
    auto result = _rounds.Acquire(bet);
    (freeSpin ? bonusGameSymbolsProvider : SymbolsProvider())->DrawSymbolsInto(result->FirstDraw);
    const auto& single = _configuration->SingleWildSymbol();
    const auto& twice = _configuration->DoubleWildSymbol();
    const auto& triple = _configuration->TripleWildSymbol();
    // Counted before sticky wilds are placed, so the figures describe the draw alone, including a
    // wild that a sticky one then covers.
    for (const auto& reel : result->FirstDraw)
        for (const auto& cell : reel) {
            const SlotSymbol* symbol = cell.Symbol();
            result->SingleWildsHit += symbol == single.wildSymbol ? 1 : 0;
            result->DoubleWildsHit += symbol == twice.wildSymbol ? 1 : 0;
            result->TripleWildsHit += symbol == triple.wildSymbol ? 1 : 0;
        }
    std::int32_t increase = 0;
    if (freeSpin) {
        PlaceStickyWilds(result->FirstDraw);
        StickNewWilds(result->FirstDraw, *result);
        // In free spins only newly sticky cells raise the multiplier; a wild drawn on a sticky
        // cell adds nothing.
        increase = static_cast<std::int32_t>(result->SingleStickyWildsPositions.size()) * single.multiplier +
                   static_cast<std::int32_t>(result->DoubleStickyWildsPositions.size()) * twice.multiplier +
                   static_cast<std::int32_t>(result->TripleStickyWildsPositions.size()) * triple.multiplier;
    } else {
        // Wilds of a paid round count towards the multiplier but do not stick, so a chain begins
        // with empty lists.
        _single.clear();
        _double.clear();
        _triple.clear();
        _roundMultiplier = 1;
        // Two single wilds of multiplier 1 and one triple of 3 add 5, so the paid round ends at 1
        // + 5 = 6. A new sticky double of 2 in the next free spin makes it 8.
        increase = result->SingleWildsHit * single.multiplier + result->DoubleWildsHit * twice.multiplier +
                   result->TripleWildsHit * triple.multiplier;
    }
    // 15 cells of at most 1000 each, twice over a chain: far inside 32 bits.
    _roundMultiplier += increase;
    result->RoundMultiplier = _roundMultiplier;
    // Runs last because the hits must be found on the screen with the sticky wilds in place.
    FindHits(*result);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
