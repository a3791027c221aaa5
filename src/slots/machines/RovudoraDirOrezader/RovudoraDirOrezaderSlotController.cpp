/*
 * Plays rounds over one RovudoraDirOrezaderBonusGame kept between calls, so the sticky wilds that
 * one free round leaves there are on the screen of the next. PlayRound, OnBetChanged and
 * BonusGameSymbolsDraw all read the configuration that Initialize stores, which is why the
 * constructor runs it as soon as its null checks pass. PlayRound then fills a pooled result in a
 * fixed order, each step reading what the earlier ones wrote.
 */
#include "slots/machines/RovudoraDirOrezader/RovudoraDirOrezaderSlotController.h"

#include <stdexcept>

#include "foundation/format/EngineeringNotation.h"

namespace game {

RovudoraDirOrezaderSlotController::RovudoraDirOrezaderSlotController(Services services,
                                                                     KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                                                     KVSlotSymbolsProvider* shieldsSymbolsProvider,
                                                                     platform::Random& random)
    : KVSlotController(services), _bonusGameSymbolsProvider(bonusGameSymbolsProvider),
      _shieldsSymbolsProvider(shieldsSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || _bonusGameSymbolsProvider == nullptr || _shieldsSymbolsProvider == nullptr ||
        HitChecker() == nullptr)
        throw std::invalid_argument(
            "the RovudoraDirOrezader machine needs its base, free-round and shield symbols providers and its hit checker");
    Initialize();
}

void RovudoraDirOrezaderSlotController::Initialize() {
    const auto* configuration = dynamic_cast<const RovudoraDirOrezaderConfiguration*>(&Config());
    if (configuration == nullptr || configuration->BonusGameSymbol() == nullptr || configuration->JackpotSymbol() == nullptr ||
        configuration->WildSymbol() == nullptr || configuration->FreeSpinsShieldSymbol() == nullptr)
        throw std::invalid_argument("the RovudoraDirOrezader machine needs a RovudoraDirOrezaderConfiguration with its symbols");
    // A repeated call with the same configuration keeps the bonus game and the sticky wilds it
    // holds; another configuration replaces it with a new one.
    if (_configuration == configuration && _bonusGame) return;
    _configuration = configuration;
    _bonusGame = std::make_unique<RovudoraDirOrezaderBonusGame>(*configuration, *_shieldsSymbolsProvider, *_random);
    _jackpotSkipped = {configuration->JackpotSymbol()};
    _bonusSkipped = {configuration->BonusGameSymbol()};
    _jackpotValue = JackpotValueForBet(*configuration, Bet);
}

void RovudoraDirOrezaderSlotController::OnBetChanged() {
    _jackpotValue = JackpotValueForBet(*_configuration, Bet);
    if (jackpotValueText) jackpotValueText->UpdateValueWithAnimation(_jackpotValue);
}

std::int64_t RovudoraDirOrezaderSlotController::JackpotValueForBet(const RovudoraDirOrezaderConfiguration& configuration,
                                                                  std::int64_t bet) {
    // A last payout of 5000 and a bet of 20 give 20 × 50 = 1000; a symbol without payouts gives 0.
    const auto& payouts = configuration.JackpotSymbol()->Payouts();
    return payouts.empty() ? 0 : CheckedMul(bet, payouts.back() / 100);
}

std::string RovudoraDirOrezaderSlotController::BuildJackpotValueText(std::int64_t value) {
    return EngineeringNotation::Convert(static_cast<double>(value), 6);
}

std::shared_ptr<const BaseSlotRoundResult> RovudoraDirOrezaderSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                       std::int64_t freeSpins,
                                                                                       const SlotGrid* firstDraw) {
    auto result = _rounds.Acquire(bet);
    // The count includes the round being played: 1 is still a free round, 0 is a base round.
    const bool freeRound = freeSpins >= 1;
    // A reference into the result, so the wilds put on the screen below are there when FindHits
    // gets that result. A given firstDraw is taken as it stands, with no symbol skipped.
    auto& screen = result->FirstDraw;
    if (firstDraw != nullptr)
        screen = *firstDraw;
    else
        (freeRound ? _bonusGameSymbolsProvider : SymbolsProvider())
            ->DrawSymbolsInto(screen, _bonusGame->LargeWildFilled() ? _nothingSkipped : _jackpotSkipped);
    // Before FindHits, so that wilds held from earlier free rounds count in this round's hits.
    if (freeRound) _bonusGame->InsertWildsFromStickyLayer(screen);
    FindHits(*result);
    result->SetHasBonusGame(_bonusGame->GetBonusRound(freeSpins, screen, result->MutableBonusGame()));
    if (freeRound) _bonusGame->GetWildsToStickyLayer(screen, result->StickyWildsPositions);
    // Matches by symbol name and stops at the first hit of the jackpot symbol, so that hit alone
    // decides: 2 symbols make a jackpot, 3 do not.
    for (const auto& hit : result->ScatterHitResults)
        if (hit.Symbol != nullptr && hit.Symbol->symbolName == _configuration->JackpotSymbol()->symbolName) {
            result->IsJackpot = hit.HitSymbols.size() == 2;
            break;
        }
    // Must precede the reading of RoundMultiplier below, so that the result carries this round's
    // own count.
    if (freeRound) _bonusGame->CountBonusGameMultiplier();
    result->JackpotValue = _jackpotValue;
    result->BonusFreeSpins = result->BonusGameResult() != nullptr ? result->BonusGameResult()->FreeSpinsAdded : 0;
    result->RoundMultiplier = _bonusGame->BonusGameRoundMultiplier();
    (void)result->WonCoins();
    return result;
}

SlotGrid RovudoraDirOrezaderSlotController::BonusGameSymbolsDraw(BonusGameTier tier) {
    const auto index = static_cast<int>(tier);
    if (index < 0 || index > 2) throw std::out_of_range("bonusGameTier");
    SlotGrid grid;
    // Bonus symbols are kept out of the draw, so the screen ends with just the ones placed below.
    SymbolsProvider()->DrawSymbolsInto(grid, _bonusSkipped);
    _candidates.clear();
    for (std::size_t reel = 0; reel < grid.size(); ++reel)
        for (std::size_t row = 0; row < grid[reel].size(); ++row)
            _candidates.emplace_back(static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row));
    // Tier 1 places 1 + 3 = 4 symbols. With three rows on five reels the candidates shrink 15, 12,
    // 9, 6, 3; the empty check ends the loop on a grid with too few reels.
    for (int i = 0; i < index + 3 && !_candidates.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_candidates.size())));
        // A copy, not a reference, because the erase below moves the vector's elements.
        const auto [reel, row] = _candidates[pick];
        grid[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = SlotSymbolInstance(*_configuration->BonusGameSymbol());
        // Drops the whole reel and not just the chosen cell, so no reel is picked twice.
        std::erase_if(_candidates, [reel = reel](const SlotPosition& c) { return c.first == reel; });
    }
    return grid;
}

}  // namespace game
