/*
 * Keeps the points and reel multipliers of a bonus game and turns each screen into a result.
 * ProcessRound counts the free-spin symbols, finds the checkpoints passed since the previous round
 * and has DrawReelMultiplier place a multiplier for each, then copies the new state into the
 * result. Points and multipliers carry over from round to round until Restart.
 */
#include "slots/machines/VivevArerez/BonusGame/VivevArerezBonusGameState.h"

#include <algorithm>
#include <stdexcept>

#include "slots/engine/RoundResults.h"

namespace game {

// Multipliers {1, 2, 3, 1, 1} and length 3 give 1 × 2 × 3 = 6. A length beyond the last reel uses
// all reels; zero or less gives 1.
std::int64_t VivevArerezBonusGameResult::GetMultiplierByLineLength(std::int32_t length) const {
    const auto reels = std::min<std::int64_t>(length, static_cast<std::int64_t>(_reelMultipliers.size()));
    std::int64_t product = 1;
    for (std::int64_t i = 0; i < reels; ++i) product = CheckedMul(product, _reelMultipliers[static_cast<std::size_t>(i)]);
    return product;
}

VivevArerezBonusGameState::VivevArerezBonusGameState(const VivevArerezConfiguration& config, platform::Random& random)
    : _config(&config), _random(&random) {
    Restart();
}

void VivevArerezBonusGameState::Restart() {
    _bonusGamePoints = 0;
    _reelMultipliers.assign(static_cast<std::size_t>(_config->ReelsCount()), 1);
}

// Counts the eligible reels, draws an index among them and walks to it, stepping over reels
// already at 2 or more. With {1, 3, 1} there are two candidates, and a pick of 1 lands on reel 2.
void VivevArerezBonusGameState::DrawReelMultiplier(std::uint32_t multiplier) {
    std::int32_t candidates = 0;
    for (const auto m : _reelMultipliers) candidates += m < 2 ? 1 : 0;
    if (candidates == 0) throw std::logic_error("no reel is left without a multiplier for the checkpoint");
    std::int32_t pick = _random->Range(0, candidates);
    for (auto& m : _reelMultipliers) {
        if (m >= 2) continue;
        if (pick-- == 0) {
            m = static_cast<std::int32_t>(multiplier);
            return;
        }
    }
}

void VivevArerezBonusGameState::ProcessRound(const SlotGrid& grid, VivevArerezBonusGameResult& into) {
    const std::int32_t before = _bonusGamePoints;
    std::int32_t count = 0;
    for (const auto& reel : grid)
        for (const auto& instance : reel) {
            const SlotSymbol* symbol = instance.Symbol();
            if (symbol != nullptr && symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS) ++count;
        }
    // From 4 points, 3 symbols lead to 7 and pass checkpoint 5; 12 symbols stop at 15, pass all
    // three checkpoints and count as 11 added.
    const std::int32_t after = std::min(before + count, VivevArerezConfiguration::BonusGame::MaxBonusPoints);
    const auto& game = _config->BonusGameConfig();
    into._checkpointsReached.clear();
    into._wonFreeSpins = 0;
    const auto& checkpoints = VivevArerezConfiguration::BonusGame::BonusPointsCheckpoints;
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        const std::int32_t checkpoint = checkpoints[i];
        // A checkpoint counts only in the round that crosses it, so its reward is given once per
        // bonus game.
        if (after < checkpoint || before >= checkpoint) continue;
        into._checkpointsReached.push_back(checkpoint);
        // A checkpoint without a configured multiplier draws a reel all the same but gives it 1,
        // which leaves that reel eligible for later checkpoints.
        DrawReelMultiplier(i < game.Multipliers().size() ? game.Multipliers()[i] : 1);
        into._wonFreeSpins += game.FreeSpinsCheckPointReward();
    }
    _bonusGamePoints = after;
    into._reelMultipliers.assign(_reelMultipliers.begin(), _reelMultipliers.end());
    into._reelMultipliersChanged = !into._checkpointsReached.empty();
    into._bonusPoints = after;
    into._addedBonusPoints = after - before;
}

VivevArerezBonusGameResult VivevArerezBonusGameState::ProcessRound(const SlotGrid& grid) {
    VivevArerezBonusGameResult result;
    ProcessRound(grid, result);
    return result;
}

}  // namespace game
