/*
 * Plays one round into a pooled result: the screen is drawn, its line hits are written into the
 * result, and the jackpot chain is then split from the ordinary hits before the coins are counted.
 * Jackpot amounts are computed in two places from the same formula. SetBet and SimulationSetBet
 * store the pair that the getters and texts show, while PlayRound works from the bet it is given
 * and leaves that pair alone. The configuration pointer is borrowed and set at construction, so
 * the other methods use it without a null check.
 */
#include "slots/machines/RezudUzurOzivo/RezudUzurOzivoSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

// Lines match only when they have the same length and the same indexes in the same order: {0, 1,
// 1} does not match {0, 1, 1, 2}.
bool IsAnyOf(std::span<const std::int32_t> line,
             const std::vector<RezudUzurOzivoConfiguration::ReelIndexesListWrapper>& lines) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& candidate) { return std::ranges::equal(line, candidate); });
}

}  // namespace

RezudUzurOzivoSlotController::RezudUzurOzivoSlotController(Services services) : KVSlotController(services) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the RezudUzurOzivo machine needs its symbols provider and its hit checker");
    _configuration = dynamic_cast<const RezudUzurOzivoConfiguration*>(&Config());
    if (_configuration == nullptr)
        throw std::invalid_argument("the RezudUzurOzivo machine needs a RezudUzurOzivoConfiguration");
}

void RezudUzurOzivoSlotController::Initialize() {
    // A failed cast keeps the pointer from the constructor, so _configuration never becomes null
    // here.
    if (const auto* config = dynamic_cast<const RezudUzurOzivoConfiguration*>(&Config())) _configuration = config;
}

std::int64_t RezudUzurOzivoSlotController::JackpotValue(std::int64_t multiplier, std::int64_t bet) {
    // With multiplier 10, a bet of 250 gives 10 × 2 = 20, not 25, and a bet below 100 gives 0.
    return CheckedMul(multiplier, bet / 100);
}

void RezudUzurOzivoSlotController::SimulationSetBet(std::int64_t bet) {
    _miniJackpotValue = JackpotValue(_configuration->MiniJackpotMultiplier(), bet);
    _majorJackpotValue = JackpotValue(_configuration->MajorJackpotMultiplier(), bet);
}

void RezudUzurOzivoSlotController::SetBet(std::int32_t betIndex) {
    KVSlotController::SetBet(betIndex);
    // Runs after the base call because it reads Bet, and before the texts because they count to
    // the values it stores.
    SimulationSetBet(Bet);
    if (miniJackpotValueText) miniJackpotValueText->UpdateValueWithAnimation(_miniJackpotValue);
    if (majorJackpotValueText) majorJackpotValueText->UpdateValueWithAnimation(_majorJackpotValue);
}

std::shared_ptr<const BaseSlotRoundResult> RezudUzurOzivoSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                   std::int64_t, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    SymbolsProvider()->DrawSymbolsInto(result->FirstDraw);
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(result->FirstDraw, lines);

    auto& hits = result->LineHitResults;
    const std::string& jackpotName = _configuration->JackpotSymbol()->symbolName;
    // Stops at the first match in hit order and passes over hits that carry no symbol.
    const auto jackpot = std::find_if(hits.begin(), hits.end(), [&](const KVSlotLinesHitResult& hit) {
        return hit.HitSymbol != nullptr && hit.HitSymbol->symbolName == jackpotName;
    });
    if (jackpot != hits.end()) {
        // The jackpot is the round's own bet's: a round never pays the jackpot of a bet selected since.
        if (IsAnyOf(jackpot->Line, _configuration->MiniJackpotLines())) {
            result->IsMiniJackpot = true;
            result->JackpotValue = JackpotValue(_configuration->MiniJackpotMultiplier(), bet);
        } else if (IsAnyOf(jackpot->Line, _configuration->MajorJackpotLines())) {
            result->IsMajorJackpot = true;
            result->JackpotValue = JackpotValue(_configuration->MajorJackpotMultiplier(), bet);
        }
        // Runs even when neither table holds the line. The iterator must still be valid, so
        // nothing may add or remove hits after the search, and the chain has to be gone before
        // WonCoins is called.
        result->TakeJackpotLineHit(jackpot);
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
