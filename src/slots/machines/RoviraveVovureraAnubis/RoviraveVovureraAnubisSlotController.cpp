/*
 * Plays one round from draw to finished result. PlayRound fills a pooled result's screen, lets the
 * hit checker find clusters and scatters on it, and then works out the free-spin extras. The
 * multiplier kept between calls is the only carry-over from round to round, so free spins must be
 * played in order after their paid round. BonusGameSymbolsDraw prepares a screen separately and
 * leaves that multiplier alone.
 */
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {
namespace {

// M past 32 bits fails the round as a coin overflow does: before anything is charged.
std::int32_t CheckedMultiplier(std::int64_t value) {
    // Run after each step of the running multiplier, this keeps both factors of the next product
    // within 32 bits, so the 64-bit arithmetic can't overflow before the test.
    if (value > INT32_MAX || value < INT32_MIN) [[unlikely]]
        ThrowCoinOverflow();
    return static_cast<std::int32_t>(value);
}

}  // namespace

RoviraveVovureraAnubisSlotController::RoviraveVovureraAnubisSlotController(Services services,
                                                                           KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                                           platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RoviraveVovureraAnubis machine needs its base and free-spin symbols providers and its hit checker");
    // A virtual call from a constructor runs this class's version, so an override in a derived
    // class would not be reached here.
    Initialize();
}

void RoviraveVovureraAnubisSlotController::Initialize() {
    // The cast gives null for another configuration kind, which the next test refuses together
    // with missing symbols; later code uses these pointers unchecked.
    _configuration = dynamic_cast<const RoviraveVovureraAnubisConfiguration*>(&Config());
    if (_configuration == nullptr || _configuration->XSymbol() == nullptr || _configuration->JackpotSymbol() == nullptr ||
        _configuration->BonusGameSymbol() == nullptr || _configuration->MultiplierSymbol().symbol == nullptr)
        throw std::invalid_argument("the RoviraveVovureraAnubis machine needs a RoviraveVovureraAnubisConfiguration with its symbols");
    _bonusOnly = {_configuration->BonusGameSymbol()};
}

void RoviraveVovureraAnubisSlotController::SetBet(std::int32_t betIndex) {
    KVSlotController::SetBet(betIndex);
    // Without a configuration there is no jackpot payout to read, so only the base part of the bet
    // change takes place.
    if (_configuration == nullptr) return;
    _jackpotValue = JackpotValueForBet(Bet);
    if (jackpotValueText) jackpotValueText->UpdateValueWithAnimation(_jackpotValue);
}

// With a last payout of 250 and a bet of 40 this gives 2 × 40 = 80, where dividing last would give
// 100. The payout list must not be empty.
std::int64_t RoviraveVovureraAnubisSlotController::JackpotValueForBet(std::int64_t bet) const {
    // The payout is divided first, as the label has always shown it.
    return CheckedMul(bet, _configuration->JackpotSymbol()->Payouts().back() / 100);
}

bool RoviraveVovureraAnubisSlotController::CheckJackpot(const std::vector<KVSlotScatterHitResult>& scatterHits) const {
    const SlotSymbol& jackpot = *_configuration->JackpotSymbol();
    for (const auto& hit : scatterHits) {
        // Hits are matched by kind and not by symbol pointer. The first hit of that kind decides
        // alone: with five payouts, five symbols make a jackpot and four return false without a
        // look at later hits.
        if (hit.Symbol->matchType != jackpot.matchType || hit.Symbol->payoutType != jackpot.payoutType) continue;
        return hit.HitSymbols.size() == jackpot.Payouts().size();
    }
    return false;
}

std::shared_ptr<const BaseSlotRoundResult> RoviraveVovureraAnubisSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                          std::int64_t freeSpins,
                                                                                          const SlotGrid* firstDraw) {
    const auto& config = *_configuration;
    auto result = _rounds.Acquire(bet);
    // A reference into the result, so the X placed below is also part of the screen that the
    // result reports.
    auto& screen = result->FirstDraw;
    if (firstDraw != nullptr)
        screen = *firstDraw;
    else
        (freeSpins < 1 ? SymbolsProvider() : bonusGameSymbolsProvider)->DrawSymbolsInto(screen);

    // The X has to be in place before the hit checks, or it couldn't complete a cluster. Range
    // leaves out its upper bound: 5 reels and 3 rows allow reels 0 to 3 and rows 0 to 1.
    if (freeSpins > 0) {
        const int reels = static_cast<int>(screen.size());
        const int rows = static_cast<int>(screen.front().size());
        const int reel = _random->Range(0, reels - 1);
        const int row = _random->Range(0, rows - 1);
        screen[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = SlotSymbolInstance(*config.XSymbol());
        result->XSymbolPosition = {reel, row};
    }
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(screen, lines);
    auto scatters = result->ScatterHitSink();
    HitChecker()->FindScatterHits(screen, scatters);

    if (freeSpins < 1) {
        _freeSpinsMultiplier = 1;
    } else {
        // The starting value is kept apart because clusters raise the multiplier inside the same
        // loop. At a start of 3, a cluster with the X paying 100 coins adds 200 extra, whatever
        // clusters came before it. At a start of 1 the extra is 0, but the cluster is still
        // counted.
        const std::int64_t before = _freeSpinsMultiplier;
        std::int64_t multiplier = before;
        std::int64_t extra = 0;
        std::int32_t withX = 0;
        for (const auto& hit : result->LineHitResults) {
            for (const auto& cell : hit.HitPositions)
                if (cell == result->XSymbolPosition) {
                    ++withX;
                    extra = CheckedAdd(extra, CheckedMul(CoinsForPayout(hit.PayoutValue, bet), before - 1));
                    break;
                }
            multiplier = CheckedMultiplier(multiplier + static_cast<std::int64_t>(hit.Line.size()) +
                                           static_cast<std::int64_t>(hit.HitPositions.size()));
        }
        // Screen order changes the outcome: from 4, adding 3 and then multiplying by 2 gives 14,
        // while the reverse gives 11.
        const auto& symbol = config.MultiplierSymbol();
        for (const auto& reel : screen)
            for (const auto& cell : reel) {
                if (cell.Symbol() != symbol.symbol) continue;
                const auto& drawn = symbol.MultiplierSymbolConfigs()[WeightedRandom::DrawIndex(
                    symbol.MultiplierSymbolConfigs(), &MultiplierSymbolConfig::Weight, *_random)];
                result->MultiplierSymbolsHitInfo.emplace_back(cell, drawn.multiplier, drawn.multiplierType);
                multiplier = CheckedMultiplier(drawn.multiplierType == MultiplierType::ADD ? multiplier + drawn.multiplier
                                                                                         : multiplier * drawn.multiplier);
            }
        result->ClustersWithXHit = withX;
        result->XSymbolPayoutValue = extra;
        // Stored only after both loops, so an overflow inside them leaves the carried multiplier
        // as it was.
        _freeSpinsMultiplier = static_cast<std::int32_t>(multiplier);
    }
    result->FreeSpinsMultiplier = _freeSpinsMultiplier;
    // The WonCoins call after this discards its value; it is there to make an overflowing total
    // throw before the result is returned.
    result->IsJackpot = CheckJackpot(result->ScatterHitResults);
    (void)result->WonCoins();
    return result;
}

SlotGrid RoviraveVovureraAnubisSlotController::BonusGameSymbolsDraw(BonusGameTier bonusGameTier) {
    const auto tier = static_cast<int>(bonusGameTier);
    if (tier < 0 || tier > 2) throw std::out_of_range("bonusGameTier");
    SlotGrid grid;
    SymbolsProvider()->DrawSymbolsInto(grid, _bonusOnly);
    _candidates = Config().GetIndexesForReels(nullptr, nullptr);
    // Tiers 0, 1 and 2 ask for 3, 4 and 5 symbols. Starting from all cells of 5 reels and 2 rows,
    // the candidates go 10, 8, 6, 4, 2, so even the fifth symbol finds more than one; with a
    // single row it would not be placed.
    for (int placed = 0; placed < tier + 3 && _candidates.size() > 1; ++placed) {
        // The last candidate is never taken, as the machine has always drawn them.
        const auto k = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_candidates.size()) - 1));
        // The pair is copied, since the erase below moves the list's elements. Removing the whole
        // reel is what keeps the symbols on distinct reels.
        const auto [reel, row] = _candidates[k];
        grid[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = SlotSymbolInstance(*_configuration->BonusGameSymbol());
        std::erase_if(_candidates, [reel](const auto& candidate) { return candidate.first == reel; });
    }
    return grid;
}

}  // namespace game
