/*
 * Plays paid rounds and respins through one method, PlayOwnRound, which PlayRound and the direct
 * chain both call. The prize grid, the prize counts and the counting flag carry over from round to
 * round; ResetState renews the grid and clears the flag at each paid round. A paid round must
 * therefore come before the first respin, and its respins must follow on the same controller.
 * Within a round prizes land first, then payers raise them, and only then is the grid summed.
 */
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {
namespace {

const ZodiDovuVadozarConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const ZodiDovuVadozarConfiguration*>(&config);
    if (configuration == nullptr)
        throw std::invalid_argument("the ZodiDovuVadozar machine needs a ZodiDovuVadozarConfiguration");
    return configuration;
}

// Adds multipliers without wrapping: a sum past 32 bits goes to ThrowCoinOverflow.
std::int32_t Add32(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        ThrowCoinOverflow();
    return sum;
}

std::int32_t Draw(const std::vector<IntValueWeightPair>& table, platform::Random& random) {
    return WeightedRandom::Draw(table, &IntValueWeightPair::Weight, random).value;
}

}  // namespace

ZodiDovuVadozarSlotController::ZodiDovuVadozarSlotController(Services services,
                                                             KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                                             platform::Random& random)
    : KVSlotController(services), _bonusGameSymbolsProvider(bonusGameSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the ZodiDovuVadozar machine needs its base and bonus game symbols providers and its hit checker");
    // Runs after the null checks and before the chain is declared, since every round reads the
    // configuration that Initialize stores.
    Initialize();
    DeclareNoPersistentEffects<ZodiDovuVadozarSlotController>();
    DeclareDirectChain<ZodiDovuVadozarSlotController>([](ZodiDovuVadozarSlotController& self, std::int64_t bet,
                                                         std::int64_t, std::int64_t freeSpins, const SlotGrid*) {
        return self.PlayOwnRound(bet, freeSpins);
    });
}

void ZodiDovuVadozarSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _maxSymbolSize = _configuration->GetMaxSymbolSize();
}

void ZodiDovuVadozarSlotController::SetBet(std::int32_t betIndex) {
    KVSlotController::SetBet(betIndex);
    // Without a configuration there are no labels to update yet. At a bet of 100, a jackpot with
    // multiplier 50 counts to 5000.
    if (_configuration == nullptr) return;
    for (const auto& jackpot : _configuration->prizeJackpotSymbols)
        if (jackpot.valueText) jackpot.valueText->UpdateValueWithAnimation(CheckedMul(Bet, jackpot.betMultiplier));
}

std::shared_ptr<const BaseSlotRoundResult> ZodiDovuVadozarSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                    std::int64_t freeSpins,
                                                                                    const SlotGrid*) {
    return PlayOwnRound(bet, freeSpins);
}

void ZodiDovuVadozarSlotController::ResetState() {
    // Our own reference goes first; otherwise the last grid would count two holders and could not
    // be reused.
    _allPrizeSymbolsData.reset();
    for (const auto& grid : _grids)
        if (grid.use_count() == 1) {
            _allPrizeSymbolsData = grid;
            break;
        }
    if (!_allPrizeSymbolsData) _allPrizeSymbolsData = _grids.emplace_back(std::make_shared<PrizeGrid>());
    const auto& sizes = _configuration->ReelsSizes();
    _allPrizeSymbolsData->resize(sizes.size());
    for (std::size_t reel = 0; reel < sizes.size(); ++reel)
        (*_allPrizeSymbolsData)[reel].assign(static_cast<std::size_t>(sizes[reel]), std::nullopt);
    _countingPrizes = false;
}

// Standard prizes and payers use up a random draw while jackpots do not, so the scan order of the
// screen decides which draw each cell gets.
std::int32_t ZodiDovuVadozarSlotController::GetMultiplier(const SlotSymbol* symbol, bool paidRound) {
    const auto& config = *_configuration;
    if (symbol == config.standardPrizeSymbol)
        return Draw(paidRound ? config.normalPrizeSymbolsMultipliers : config.bonusPrizeSymbolsMultipliers, *_random);
    if (symbol == config.prizePayerSymbol) return Draw(config.prizePayerSymbolMultipliers, *_random);
    if (const auto* jackpot = config.PrizeJackpotSymbolConfigOf(symbol)) return jackpot->betMultiplier;
    return 0;
}

void ZodiDovuVadozarSlotController::CountPrize(const SlotSymbol* symbol) {
    for (auto& count : _numberOfPrizeSymbolsAtEndOfBonusGame)
        if (count.Symbol == symbol) ++count.Count;
}

// freeSpins counts the respins left, this one included: above 0 is a respin, 1 the last one. Zero
// or less is a paid round, but only exactly 0 can start the bonus.
std::shared_ptr<ZodiDovuVadozarRoundResult> ZodiDovuVadozarSlotController::PlayOwnRound(std::int64_t bet,
                                                                                        std::int64_t freeSpins) {
    const auto& config = *_configuration;
    const bool paidRound = freeSpins <= 0;
    if (paidRound) ResetState();
    auto result = _rounds.Acquire(bet);
    result->SetGrid(_allPrizeSymbolsData);
    SlotGrid& screen = result->FirstDraw;
    if (paidRound) {
        SymbolsProvider()->DrawSymbolsInto(screen);
        FindHits(*result);
    } else {
        _bonusGameSymbolsProvider->DrawSymbolsInto(screen);
    }

    PrizeGrid& grid = *_allPrizeSymbolsData;
    std::int32_t standardPrizes = 0;
    _newPayers.clear();
    // Both sizes bound the loops, so a screen larger or smaller than the grid is never read or
    // written outside either.
    for (std::size_t reel = 0; reel < screen.size() && reel < grid.size(); ++reel) {
        for (std::size_t row = 0; row < screen[reel].size() && row < grid[reel].size(); ++row) {
            auto& cell = screen[reel][row];
            // This cell already holds a prize, so the drawn symbol must neither show as a prize
            // nor land as a new one.
            if (!paidRound && grid[reel][row]) {
                cell = _bonusGameSymbolsProvider->GetRandomSymbolForReel(static_cast<std::int32_t>(reel), _maxSymbolSize,
                                                                        config.AllPrizeSymbols());
                continue;
            }
            const SlotSymbol* symbol = cell.Symbol();
            if (paidRound && symbol == config.standardPrizeSymbol) ++standardPrizes;
            const std::int32_t multiplier = GetMultiplier(symbol, paidRound);
            // Zero means no prize, and the cell stays empty for a later respin.
            if (multiplier == 0) continue;
            const PrizeSymbolData prize{symbol, multiplier, config.PrizeJackpotSymbolConfigOf(symbol) != nullptr};
            grid[reel][row] = prize;
            result->AddNewPrize(cell, prize);
            const ZodiDovuVadozarRoundResult::CellPosition position{static_cast<std::int32_t>(reel),
                                                                    static_cast<std::int32_t>(row)};
            result->LastNewPrizeSymbolPosition = position;
            // The trigger screen is not counted here but further down, once the round is known to
            // be a hit.
            if (!paidRound && _countingPrizes) CountPrize(symbol);
            if (symbol == config.prizePayerSymbol) _newPayers.push_back(position);
        }
    }

    // If six are required, five standard prizes and a jackpot do not start the bonus.
    result->IsBonusGameHit = freeSpins == 0 && standardPrizes >= config.requiredPrizeSymbolsToRunBonsGame;
    // Waits until the whole screen has landed, so that prizes later in scan order are raised too.
    // Payers on a paid screen keep their multiplier but never pay, as _newPayers is cleared each
    // round.
    if (!paidRound && !_newPayers.empty()) PayPayers(*result);

    // A paid round that misses the bonus leaves BreakBonusGame unset, so it counts as not full
    // below and pays no prizes.
    if (!paidRound || result->IsBonusGameHit) {
        bool full = true;
        for (const auto& cells : grid)
            for (const auto& prize : cells) full = full && prize.has_value();
        result->BreakBonusGame = full;
    }
    const bool full = result->BreakBonusGame.value_or(false);
    std::int64_t wonFreeSpins = 0;
    // Takes back the respins after this one: with 3 left, 1 - 3 = -2. A trigger screen that fills
    // the grid gets no respins at all.
    if (full && freeSpins > 0)
        wonFreeSpins = 1 - freeSpins;
    else if (result->IsBonusGameHit && !full)
        wonFreeSpins = config.freeSpinsAmountForBonusGameHit;
    result->SetWonFreeSpins(wonFreeSpins);

    // Sums the multipliers as the payers left them: 2, 3 and 5 at a bet of 20 pay 200.
    if (freeSpins == 1 || full) {
        std::int32_t sum = 0;
        for (const auto& cells : grid)
            for (const auto& prize : cells)
                if (prize) sum = Add32(sum, prize->BetMultiplier);
        result->WonCoinsValueInWholeBonusGame = CheckedMul(bet, sum);
    }

    if (result->IsBonusGameHit) {
        // Every prize symbol starts at 0, so one that never lands is still reported. The trigger
        // screen's prizes are then added at once.
        _numberOfPrizeSymbolsAtEndOfBonusGame.clear();
        for (const SlotSymbol* symbol : config.AllPrizeSymbols()) _numberOfPrizeSymbolsAtEndOfBonusGame.push_back({symbol, 0});
        _countingPrizes = true;
        for (const auto& prize : result->NewPrizeSymbolsDataByInstanceId()) CountPrize(prize.Data.Symbol);
    }
    // Comes after the block above so that a trigger that fills the grid already delivers its
    // counts.
    if (_countingPrizes && (full || (freeSpins == 1 && wonFreeSpins == 0)))
        result->SetCounts(_numberOfPrizeSymbolsAtEndOfBonusGame);
    // The coins now, so that a win past 64 bits fails the spin here.
    (void)result->WonCoins();
    return result;
}

// Payers pay in scan order, each with its value at its turn. With payers A 2 and B 3 and a
// standard prize 5, A makes B 5 and the prize 7; B then adds 5, making A 7 and the prize 12.
void ZodiDovuVadozarSlotController::PayPayers(ZodiDovuVadozarRoundResult& result) {
    PrizeGrid& grid = *_allPrizeSymbolsData;
    for (const auto& payer : _newPayers) {
        const auto payerReel = static_cast<std::size_t>(payer.reel), payerRow = static_cast<std::size_t>(payer.row);
        const std::int32_t value = grid[payerReel][payerRow]->BetMultiplier;
        auto& round = result.NextPayerRound(grid);
        round.PrizePayerSymbolPosition = payer;
        for (std::size_t reel = 0; reel < grid.size(); ++reel)
            for (std::size_t row = 0; row < grid[reel].size(); ++row) {
                auto& cell = grid[reel][row];
                if ((reel == payerReel && row == payerRow) || !cell || cell->IsPrizeJackpotSymbol) continue;
                // The jackpot flag can be a plain false, because jackpots were skipped just above.
                const PrizeSymbolData raised{cell->Symbol, Add32(value, cell->BetMultiplier), false};
                cell = raised;
                round.UpdatedPrizeSymbolsDataAfterPayment[reel][row] = raised;
            }
    }
}

}  // namespace game
