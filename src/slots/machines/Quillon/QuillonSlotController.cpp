/*
 * Plays Quillon rounds: draws a grid, clears some reels by chance, finds the line hits and adds a
 * jackpot on the middle row. The configuration supplies the chance, the jackpot line and the
 * multiples, and the sevens are held in a set for quick lookup during play.
 */
#include "slots/machines/Quillon/QuillonSlotController.h"

#include <stdexcept>

namespace game {

QuillonSlotController::QuillonSlotController(Services services, platform::Random& random)
    : KVSlotController(services), _random(&random) {
    if (SymbolsProvider() == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Quillon machine needs its symbols provider and its hit checker");
    // Must succeed before Initialize runs, which reads through this pointer.
    _configuration = dynamic_cast<const QuillonConfiguration*>(&Config());
    if (_configuration == nullptr) throw std::invalid_argument("the Quillon machine needs a QuillonConfiguration");
    Initialize();
}

void QuillonSlotController::Initialize() {
    if (const auto* config = dynamic_cast<const QuillonConfiguration*>(&Config())) _configuration = config;
    // Emptied first so that names from an earlier configuration do not remain after another call.
    _miniJackpotSevens.clear();
    for (const auto& seven : _configuration->MiniJackpotSevens()) _miniJackpotSevens.insert(seven);
}

void QuillonSlotController::SetBet(std::int32_t betIndex) {
    // The base call comes first because the amounts below are computed from the new Bet: at a bet
    // of 100, a multiple of 50 shows 5000.
    KVSlotController::SetBet(betIndex);
    if (miniJackpotValueText) miniJackpotValueText->UpdateValueWithAnimation(CheckedMul(_configuration->MiniJackpotMultiplier(), Bet));
    if (jackpotValueText) jackpotValueText->UpdateValueWithAnimation(CheckedMul(_configuration->JackpotMultiplier(), Bet));
}

void QuillonSlotController::PlaceEmptySymbols(SlotGrid& grid) {
    const float probability = _configuration->EmptySymbolProbability();
    for (auto& reel : grid) {
        // One number is drawn per reel even when the chance is 0, so the use of the random
        // sequence does not depend on the setting.
        const float draw = _random->value();
        // A chance of 0 never clears, even on a draw of exactly 0.
        if (probability > 0 && draw <= probability) reel.clear();
    }
}

bool QuillonSlotController::IsJackpot(const SlotGrid& grid, bool checkMiniJackpot) const {
    const auto& line = _configuration->JackpotSymbolsLine();
    // Wraps around for an empty grid, but then the loop does not run and the final return gives
    // false.
    const std::size_t last = grid.size() - 1;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // A cleared reel has no rows and ends the check here, so one cleared reel rules out both
        // jackpots.
        if (grid[i].size() <= static_cast<std::size_t>(QuillonConfiguration::JackpotRow)) return false;
        const SlotSymbol* symbol = grid[i][QuillonConfiguration::JackpotRow].Symbol();
        if (symbol == nullptr) return false;
        // For the mini jackpot the first and last reels need any of the sevens, while the inner
        // ones must still match the jackpot line: on six reels, 0 and 5 against 1 to 4.
        if (checkMiniJackpot && (i == 0 || i == last)) {
            if (!_miniJackpotSevens.contains(symbol->symbolName)) return false;
            continue;
        }
        if (i >= line.size() || line[i] == nullptr || symbol->symbolName != line[i]->symbolName) return false;
    }
    return !grid.empty();
}

std::shared_ptr<const BaseSlotRoundResult> QuillonSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                            std::int64_t, const SlotGrid*) {
    auto result = _rounds.Acquire(bet);
    SymbolsProvider()->DrawSymbolsInto(result->FirstDraw);
    // Clearing comes before the hit search and the jackpot tests, so both judge the grid that the
    // result carries.
    PlaceEmptySymbols(result->FirstDraw);
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(result->FirstDraw, lines);
    std::int64_t multiplier = 0;
    // The full jackpot is tested first, as a line whose outer symbols are also among the sevens
    // would pass both tests.
    if (IsJackpot(result->FirstDraw, false)) {
        result->IsJackpot = true;
        multiplier = _configuration->JackpotMultiplier();
    } else if (IsJackpot(result->FirstDraw, true)) {
        result->IsMiniJackpot = true;
        multiplier = _configuration->MiniJackpotMultiplier();
    }
    // Set before WonCoins is asked for, because GetWonCoins adds it to the line wins. Without a
    // jackpot the multiplier is 0 and so is the reward; a bet of 20 at a multiple of 500 gives
    // 10000.
    result->JackpotReward = CheckedMul(bet, multiplier);
    (void)result->WonCoins();
    return result;
}

}  // namespace game
