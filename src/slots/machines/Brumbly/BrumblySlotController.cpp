/*
 * Plays a round: draws the screen, values its money symbols, finds the hits and, in a free spin,
 * lets the wilds collect and moves the stage. The collected wilds and the stage stay in the
 * controller between rounds, while what a round showed and won goes into its result, so the rounds
 * of a bonus game have to be played in order on one controller. The stage counts from 1, with 0
 * for none yet, so stage n is entry n - 1 of the configured stages.
 */
#include "slots/machines/Brumbly/BrumblySlotController.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

BrumblySlotController::BrumblySlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                             platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Brumbly machine needs its base and free-spin symbols providers and its hit checker");
    // While the base constructor runs, a virtual call cannot reach this class's Initialize, so it
    // is called here.
    Initialize();
}

void BrumblySlotController::Initialize() {
    // The cast gives null for another kind of configuration. The pointer is kept without
    // ownership, so the configuration has to outlive the controller; PlayRound uses it and its two
    // symbols without testing them again.
    _configuration = dynamic_cast<const BrumblyConfiguration*>(&Config());
    if (_configuration == nullptr || _configuration->MoneySymbol().symbol == nullptr || _configuration->WildSymbol() == nullptr)
        throw std::invalid_argument("the Brumbly machine needs a BrumblyConfiguration with its money and wild symbols");
}

MoneySymbol BrumblySlotController::DrawMoneySymbol(std::int64_t bet) {
    const auto& variants = _configuration->MoneySymbol().MoneySymbolVariants();
    const auto& variant = variants[WeightedRandom::DrawIndex(variants, &MoneySymbolConfig::Weight, *_random)];
    const auto& multiple =
        variant.Multipliers()[WeightedRandom::DrawIndex(variant.Multipliers(), &MoneySymbolMultiplier::Weight, *_random)];
    // A bet of 100 with a multiple of 5 is worth 500. The variant is a pointer into the
    // configuration, not a copy.
    return {&variant, CheckedMul(bet, multiple.multiplier), multiple.multiplier};
}

std::int32_t BrumblySlotController::GetBonusGameStageByCollectedWildsCount(std::int32_t count) const {
    const std::int32_t step = _configuration->RequiredCollectedWildsToReachNextBonusGameStage();
    // The division rounds down: with a step of 4, 3 wilds give stage 0 and 4 to 7 give stage 1.
    return step == 0 ? 0 : count / step;
}

std::shared_ptr<const BaseSlotRoundResult> BrumblySlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                           std::int64_t freeSpins, const SlotGrid*) {
    const auto& config = *_configuration;
    if (freeSpins == 0) {
        _collectedWildsDuringWholeBonusGame = 0;
        _currentBonusGameStage = 0;
    }
    auto result = _rounds.Acquire(bet);
    auto& screen = result->FirstDraw;
    (freeSpins == 0 ? SymbolsProvider() : bonusGameSymbolsProvider)->DrawSymbolsInto(screen);
    const SlotSymbol* money = config.MoneySymbol().symbol;
    const SlotSymbol* wild = config.WildSymbol();
    // Each money symbol takes two weighted draws, reel by reel, so another order of cells would
    // give other values for the same random numbers.
    for (const auto& reel : screen)
        for (const auto& cell : reel)
            if (cell.Symbol() == money) result->AddMoneySymbol(cell.Serial(), DrawMoneySymbol(bet));
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(screen, lines);
    auto scatters = result->ScatterHitSink();
    HitChecker()->FindScatterHits(screen, scatters);

    if (freeSpins != 0) {
        std::int64_t total = 0;
        auto& collected = result->Collected();
        for (std::size_t x = 0; x < screen.size(); ++x)
            for (std::size_t y = 0; y < screen[x].size(); ++y) {
                const SlotSymbol* symbol = screen[x][y].Symbol();
                const SlotPosition cell{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
                if (symbol == money) {
                    // Not null: the loop above stored a value under the serial of every money cell
                    // of this screen.
                    const auto* drawn = result->MoneySymbolFor(screen[x][y].Serial());
                    collected.push_back({cell, drawn->CoinsValue, drawn->BetMultiplier});
                    total = CheckedAdd(total, drawn->CoinsValue);
                } else if (symbol == wild) {
                    result->MoneySymbolCollectors.push_back({cell, nullptr, 0});
                }
            }
        // Filled in after the scan because a wild may come before some of the money symbols it
        // collects. The list belongs to the result, so the collectors' pointers hold only while
        // the result does.
        for (auto& collector : result->MoneySymbolCollectors) {
            collector.CollectedMoneySymbols = &collected;
            collector.TotalCollectedCoinsValue = total;
        }
        const std::int32_t start = _collectedWildsDuringWholeBonusGame;
        const auto& stages = config.BonusGameStages();
        // Read before the stage can move below, so a stage reached in this round does not raise
        // this round's win.
        result->CurrentMoneySymbolsValueMultiplier =
            _currentBonusGameStage == 0 ? 1 : stages[static_cast<std::size_t>(_currentBonusGameStage - 1)].moneySymbolsCoinsMultiplier;
        _collectedWildsDuringWholeBonusGame =
            std::min(start + static_cast<std::int32_t>(result->MoneySymbolCollectors.size()),
                     config.MaxNumberOfCollectedWildsInWholeBonusGame());
        // freeSpins is 1 on the supply's last spin. With a step of 4 and 9 wilds at stage 0, 9 / 4
        // = 2 differs from 0, yet the game goes to stage 1; stage 2 follows at the end of the next
        // supply. The second test keeps the index below within the list.
        if (freeSpins == 1 && GetBonusGameStageByCollectedWildsCount(_collectedWildsDuringWholeBonusGame) != _currentBonusGameStage &&
            _currentBonusGameStage < config.NumberOfBonusGameStages()) {
            const auto& next = stages[static_cast<std::size_t>(_currentBonusGameStage)];
            ++_currentBonusGameStage;
            result->BonusGameStageUpdateData =
                BonusGameStageUpdate{next.numberOfFreeSpinsWithCurrentStageMultiplier, next.moneySymbolsCoinsMultiplier};
        }
        result->CollectedWildsOnRoundStart = start;
        result->SumOfCollectedWilds = _collectedWildsDuringWholeBonusGame;
    }
    (void)result->WonCoins();
    return result;
}

}  // namespace game
