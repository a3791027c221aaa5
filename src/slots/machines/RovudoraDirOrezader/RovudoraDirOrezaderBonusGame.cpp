/*
 * Carries the bonus state from a paid round through the free rounds that follow it. On a paid
 * round GetBonusRound resets that state, scans the screen and, through PlayFreeSpinsShieldsRound,
 * fills the caller's result. In free rounds GetWildsToStickyLayer records the new wilds and
 * CountBonusGameMultiplier works from the recorded positions, so it has to run second for a wild
 * to count in the round it lands. The multiplier, the sticky positions and the filled flags build
 * up across calls until the next reset.
 */
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderBonusGame.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"
#include "slots/engine/RoundResults.h"

namespace game {

RovudoraDirOrezaderBonusGame::RovudoraDirOrezaderBonusGame(const RovudoraDirOrezaderConfiguration& configuration,
                                                           KVSlotSymbolsProvider& symbolsProvider, platform::Random& random)
    : _configuration(&configuration), _symbolsProvider(&symbolsProvider), _random(&random) {
    _stickyWildsPositions.reserve(RovudoraDirOrezaderConfiguration::Reels * RovudoraDirOrezaderConfiguration::Rows);
    _weights.reserve(configuration.FreeSpinsVariant().size());
}

// The flags have to be cleared with the positions: a column flag left set would withhold that
// column's addition in the next session. The shield total is not touched here; it changes when a
// stage is played.
void RovudoraDirOrezaderBonusGame::ResetBonusGameSettings() {
    _bonusGameRoundMultiplier = 1;
    _stickyWildsPositions.clear();
    _largeWildFilled = false;
    _columnsFilled = {};
}

std::int64_t RovudoraDirOrezaderBonusGame::GetFreeSpinsAmountByScattersCount(std::int32_t premiumReels) const {
    if (premiumReels < 3) return 0;
    const auto& payouts = _configuration->BonusGameSymbol()->Payouts();
    // Payouts are indexed from one symbol, so 3 premium reels read payouts[2] and 5 read
    // payouts[4].
    const auto index = static_cast<std::size_t>(premiumReels - 1);
    if (index >= payouts.size()) throw std::out_of_range("the bonus symbol has no payout for that many premium reels");
    return payouts[index];
}

bool RovudoraDirOrezaderBonusGame::GetBonusRound(std::int64_t freeSpins, const SlotGrid& symbols,
                                                RovudoraDirOrezaderBonusGameResult& result) {
    // A free round must leave before the reset, or it would wipe the sticky wilds and the
    // multiplier gathered so far.
    if (freeSpins > 0) return false;
    ResetBonusGameSettings();
    result.Clear();
    std::int32_t bonusSymbols = 0;
    for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
        bool premium = false;
        for (const auto& cell : symbols[reel])
            if (cell.Symbol() != nullptr && cell.Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) {
                ++bonusSymbols;
                premium = true;
            }
        (premium ? result.ShieldsPartPremiumReels : result.ShieldsPartLockedReels).push_back(static_cast<std::int32_t>(reel));
    }
    // Symbols and reels are tested separately: three bonus symbols stacked on one reel pass here
    // with a single premium reel, and the payout test below then turns them away. On either false
    // return the reel lists stay filled, so callers have to go by the return value.
    if (bonusSymbols < 3) return false;
    const auto premiumReels = static_cast<std::int32_t>(result.ShieldsPartPremiumReels.size());
    if (GetFreeSpinsAmountByScattersCount(premiumReels) <= 0) return false;
    // The draw gives the grid its shape; each drawn symbol is then replaced by the shield symbol.
    _symbolsProvider->DrawSymbolsInto(result.FreeSpinsShieldsSymbolsDraw);
    for (auto& reel : result.FreeSpinsShieldsSymbolsDraw)
        for (auto& cell : reel) cell = SlotSymbolInstance(*_configuration->FreeSpinsShieldSymbol());
    // The first reel's height stands for every reel, so 4 premium reels of 3 cells make 12
    // shields.
    const auto firstReelCells = static_cast<std::int32_t>(result.FreeSpinsShieldsSymbolsDraw.front().size());
    PlayFreeSpinsShieldsRound(premiumReels * firstReelCells, result.FreeSpinsShieldResults);
    for (const auto& shield : result.FreeSpinsShieldResults) result.FreeSpinsAdded += shield.freeSpins;
    _totalFreeSpinsFromShields = result.FreeSpinsAdded;
    return true;
}

void RovudoraDirOrezaderBonusGame::PlayFreeSpinsShieldsRound(std::int32_t shieldCount, std::vector<FreeSpinsShield>& out) {
    out.clear();
    if (shieldCount <= 0) return;
    const auto& variants = _configuration->FreeSpinsVariant();
    // Turns the shield count back into premium reels of three cells: 9 gives 3, 12 gives 4 and 15
    // gives 5. The weights are looked up by this number.
    const std::int32_t columns = shieldCount / 3;
    _weights.clear();
    // One weight is pushed per variant, in variant order, so the drawn index also picks the
    // variant.
    for (const auto& variant : variants) _weights.push_back(variant.GetWeightByColumnsAmount(columns));
    const auto firstFinishing = std::find_if(variants.begin(), variants.end(),
                                             [](const auto& variant) { return variant.isFinishingSymbol; });
    if (firstFinishing == variants.end()) throw std::logic_error("no shield variant finishes the stage");
    for (std::int32_t used = 1;; ++used) {
        // The last shield is always the first finishing variant: nothing is drawn for it, so a stage
        // of fewer shields than three columns (whose weights may all be 0) still ends.
        if (used == shieldCount) {
            out.push_back(firstFinishing->Shield());
            return;
        }
        // The weights do not change between draws, so the same variant can come up several times
        // in one stage.
        const auto index = WeightedRandom::DrawIndex(_weights, [](std::int32_t w) { return w; }, *_random);
        out.push_back(variants[index].Shield());
        if (variants[index].isFinishingSymbol) return;
    }
}

bool RovudoraDirOrezaderBonusGame::IsSticky(SlotPosition position) const {
    return std::find(_stickyWildsPositions.begin(), _stickyWildsPositions.end(), position) != _stickyWildsPositions.end();
}

void RovudoraDirOrezaderBonusGame::GetWildsToStickyLayer(const SlotGrid& symbols, std::vector<SlotPosition>& added) {
    for (std::size_t reel = 0; reel < symbols.size(); ++reel)
        for (std::size_t row = 0; row < symbols[reel].size(); ++row) {
            const auto* symbol = symbols[reel][row].Symbol();
            const SlotPosition position{static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row)};
            // Skipping recorded cells keeps the positions unique. A wild put back by
            // InsertWildsFromStickyLayer therefore adds nothing when the grid is scanned again.
            if (symbol == nullptr || !symbol->IsWild() || IsSticky(position)) continue;
            _stickyWildsPositions.push_back(position);
            added.push_back(position);
            // With a single-wild addition of 1, three new wilds take the multiplier from 1 to 4.
            _bonusGameRoundMultiplier = static_cast<std::int32_t>(
                CheckedAdd(_bonusGameRoundMultiplier, _configuration->SingleWildMultiplierBonus()));
        }
}

void RovudoraDirOrezaderBonusGame::InsertWildsFromStickyLayer(SlotGrid& symbols) const {
    // The checked at() throws when a recorded position lies outside the given grid, instead of
    // writing past its end.
    for (const auto& [reel, row] : _stickyWildsPositions)
        symbols.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row)) =
            SlotSymbolInstance(*_configuration->WildSymbol());
}

void RovudoraDirOrezaderBonusGame::CountBonusGameMultiplier() {
    if (_largeWildFilled) return;
    std::array<std::int32_t, 3> counts{};
    // Reels 1 to 3 map to counts 0 to 2; positions on the outer reels are left out.
    for (const auto& [reel, row] : _stickyWildsPositions)
        if (reel >= 1 && reel <= 3) ++counts[static_cast<std::size_t>(reel - 1)];
    const auto& sizes = _configuration->ReelsSizes();
    // Equality is enough because positions are unique, so a count cannot pass the reel's size. The
    // flag limits the addition to one per column, though the full column is counted again in later
    // rounds.
    for (std::size_t column = 0; column < counts.size(); ++column)
        if (counts[column] == sizes[column + 1] && !_columnsFilled[column]) {
            _bonusGameRoundMultiplier = static_cast<std::int32_t>(
                CheckedAdd(_bonusGameRoundMultiplier, _configuration->ColumnWildMultiplierBonus()));
            _columnsFilled[column] = true;
        }
    // Tested after the columns, so the call that fills the last one grants both additions: with a
    // column addition of 2 and a large one of 5, a multiplier of 14 becomes 21.
    if (_columnsFilled[0] && _columnsFilled[1] && _columnsFilled[2]) {
        _largeWildFilled = true;
        _bonusGameRoundMultiplier = static_cast<std::int32_t>(
            CheckedAdd(_bonusGameRoundMultiplier, _configuration->LargeWildMultiplierBonus()));
    }
}

}  // namespace game
