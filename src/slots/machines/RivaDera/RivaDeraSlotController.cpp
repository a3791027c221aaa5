/*
 * Plays the machine's rounds and carries the bonuses from a paid round into the free spins after
 * it. PlayRound picks the path by the free spins left: the paid path clears _activeBonuses and, on
 * a free-spin scatter hit, refills it from three drawn prizes; the free-spin path applies that
 * record to the grid, finds the hits and copies it into the result. The order of rounds therefore
 * matters, since a free spin pays by whatever the last paid round left. _runningWeights and
 * _targets are scratch space for one draw and carry nothing between calls.
 */
#include "slots/machines/RivaDera/RivaDeraSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

// Runs in the constructor's initializer list, so a wrong configuration type or a missing wild
// symbol stops construction before Initialize or any round can dereference them.
const RivaDeraConfiguration& RequireConfiguration(const KVSlotController::Services& services) {
    const auto* config = dynamic_cast<const RivaDeraConfiguration*>(services.config);
    if (config == nullptr) throw std::invalid_argument("the RivaDera machine needs a RivaDeraConfiguration");
    if (config->WildSymbol() == nullptr) throw std::invalid_argument("the RivaDera machine needs its wild symbol");
    return *config;
}

// The matching name of the first variant whose name, in lower case, holds the kind.
std::string VariantMatchingName(const RivaDeraConfiguration& config, const char* kind) {
    // The name is copied into a string of its own, so the fields filled from it do not point into
    // the configuration.
    if (const auto* variant = config.FirstVariantNamed(kind)) return std::string(variant->MatchingName());
    throw std::invalid_argument(std::string("the RivaDera machine needs a wild variant whose name holds \"") + kind + "\"");
}

// Looks at the payout type of each scatter hit's symbol; a hit without a symbol counts as no
// free-spin hit.
bool FreeSpinsHit(const BaseSlotRoundResult& result) {
    const auto& hits = result.ScatterHitResults;
    return std::any_of(hits.begin(), hits.end(), [](const KVSlotScatterHitResult& hit) {
        return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
    });
}

}  // namespace

// The configuration is checked before the body runs, and Initialize comes after the provider
// checks. Both symbols providers, the random source and the configuration are kept as plain
// pointers, so they must outlive the controller.
RivaDeraSlotController::RivaDeraSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                               platform::Random& random)
    : KVSlotController(services),
      bonusGameSymbolsProvider(bonusGameSymbolsProvider),
      _random(&random),
      _rivaDeraConfiguration(&RequireConfiguration(services)) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the RivaDera machine needs its two symbols providers and its hit checker");
    Initialize();
    _activeBonuses.WildReelIndexes.reserve(3);
    _runningWeights.reserve(_rivaDeraConfiguration->BonusGameConfig().AvailablePrizes().size());
}

void RivaDeraSlotController::Initialize() {
    // Takes the current configuration again on each run; if the cast fails, the pointer checked in
    // the constructor stays in use.
    if (const auto* config = dynamic_cast<const RivaDeraConfiguration*>(&Config())) _rivaDeraConfiguration = config;
    _elfWildName = VariantMatchingName(*_rivaDeraConfiguration, "elf");
    _snowmanWildName = VariantMatchingName(*_rivaDeraConfiguration, "snowman");
    _snowflakeWildName = VariantMatchingName(*_rivaDeraConfiguration, "snowflake");
}

void RivaDeraSlotController::ResetPersistentEffects() {
    // The base class resets its own effects first, then the gift pick's bonuses go too, so no wild
    // reel or multiplier survives the reset.
    KVSlotController::ResetPersistentEffects();
    _activeBonuses.Reset();
}

void RivaDeraSlotController::CreateBonusGameResult(RivaDeraRoundResult::BonusGameResult& bonus) {
    const auto& prizes = _rivaDeraConfiguration->BonusGameConfig().AvailablePrizes();
    _runningWeights.clear();
    std::int64_t total = 0;
    // Each entry is the sum of the weights so far: weights 5, 3 and 2 give 5, 8 and 10. The sums
    // never fall as long as no weight is negative, which the binary search below relies on.
    for (const auto& prize : prizes) _runningWeights.push_back(total += prize.Weight());
    // The loader refuses a table below 3, so three distinct targets exist.
    bonus.Prizes.clear();
    for (std::size_t i = 0; i < 3; ++i) {
        std::int64_t target = 0;
        // Draws again while the target equals one of the first i; leftovers from an earlier call
        // lie beyond that range and are ignored. Targets differ but prizes may repeat: with
        // weights 5, 3 and 2, targets 1 and 4 both give the first prize.
        do target = _random->RangeInt64(1, total + 1);
        while (std::find(_targets, _targets + i, target) != _targets + i);
        _targets[i] = target;
        // Finds the first sum not below the target: with sums 5, 8 and 10, target 5 gives the
        // first prize and 6 the second. A prize of weight 0 adds nothing to the sum and is never
        // found.
        const auto at = std::lower_bound(_runningWeights.begin(), _runningWeights.end(), target);
        // Stores a pointer into the configuration's table, not a copy of the prize.
        bonus.Prizes.push_back(&prizes[static_cast<std::size_t>(at - _runningWeights.begin())]);
    }
}

// Must run before the hits are looked for. Only kinds whose flag is set enter names, so the inner
// loop compares against those alone.
void RivaDeraSlotController::ReplaceDrawnSymbolsWithWildSymbols(SlotGrid& grid) const {
    const std::string* names[3];
    std::size_t count = 0;
    if (_activeBonuses.IsWildElf) names[count++] = &_elfWildName;
    if (_activeBonuses.IsWildSnowman) names[count++] = &_snowmanWildName;
    if (_activeBonuses.IsWildSnowflake) names[count++] = &_snowflakeWildName;
    const auto& wildReels = _activeBonuses.WildReelIndexes;
    const SlotSymbol& wild = *_rivaDeraConfiguration->WildSymbol();
    for (std::size_t reel = 0; reel < grid.size(); ++reel) {
        // Reel indexes count from 0, so a prize value of 2 fills the third reel. Every cell of a
        // wild reel becomes the wild, the empty ones included, and the variants are not tried
        // there.
        if (std::find(wildReels.begin(), wildReels.end(), static_cast<std::int32_t>(reel)) != wildReels.end()) {
            for (auto& cell : grid[reel]) cell = SlotSymbolInstance(wild);
            continue;
        }
        if (count == 0) continue;
        for (auto& cell : grid[reel]) {
            if (cell.IsEmpty()) continue;
            const auto matching = cell.Symbol()->MatchingName();
            for (std::size_t i = 0; i < count; ++i) {
                if (matching != *names[i]) continue;
                // If the configuration has no symbol for the name, the cell keeps the symbol it
                // drew.
                if (const auto* variant = _rivaDeraConfiguration->GetSymbolByMatchingName(matching))
                    cell = SlotSymbolInstance(*variant);
                break;
            }
        }
    }
}

std::shared_ptr<const BaseSlotRoundResult> RivaDeraSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                             std::int64_t freeSpins, const SlotGrid*) {
    // The count decides alone: 0 or less plays a paid round, 1 or more a free spin.
    return freeSpins <= 0 ? PlayStandardRound(bet) : PlayFreeSpinRound(bet);
}

std::shared_ptr<const BaseSlotRoundResult> RivaDeraSlotController::PlayStandardRound(std::int64_t bet) {
    auto result = PlayPlainRound(_rounds, *SymbolsProvider(), bet);
    // Clears on every paid round, with or without a hit, so bonuses of an earlier gift pick cannot
    // reach later free spins.
    _activeBonuses.Reset();
    if (FreeSpinsHit(*result)) {
        auto& bonus = result->Bonus();
        CreateBonusGameResult(bonus);
        auto& own = result->ActiveRoundBonuses;
        // Lets the first free spin keep the one-time bonus about to be summed up.
        _oneTimeBonusSpent = false;
        using Type = RivaDeraBonusGamePrize::Type;
        for (const auto* prize : bonus.Prizes) {
            const std::int32_t v = prize->BonusValue();
            switch (prize->PrizeType()) {
                case Type::WILD_SNOWMAN: _activeBonuses.IsWildSnowman = true; break;
                case Type::WILD_ELF: _activeBonuses.IsWildElf = true; break;
                case Type::WILD_SNOWFLAKE: _activeBonuses.IsWildSnowflake = true; break;
                case Type::REEL_WILD: _activeBonuses.WildReelIndexes.push_back(v); break;
                case Type::FREE_SPINS:
                    // Goes to the paid round's own record, not to _activeBonuses: prizes of 5 and
                    // 10 make this round win 15 extra spins.
                    own.AdditionalFreeSpins = static_cast<std::int32_t>(CheckedAdd(own.AdditionalFreeSpins, v));
                    break;
                case Type::FREE_SPINS_MUTTIPLIER: {
                    const std::int32_t m = _activeBonuses.Multiplier;
                    // The multiplier rests at 1, and that 1 is taken off when the first prize
                    // comes: from 1, a prize of 3 gives 1 + 3 - 1 = 3, and a further 2 gives 5.
                    _activeBonuses.Multiplier = static_cast<std::int32_t>(CheckedAdd(m, v) - (m == 1 ? 1 : 0));
                    break;
                }
                case Type::ONE_TIME_MULTIPLIER:
                    // Several such prizes add up: values 20 and 10 at a bet of 50 give 1000 + 500
                    // = 1500.
                    _activeBonuses.OneTimeBonus = CheckedAdd(_activeBonuses.OneTimeBonus, CheckedMul(v, bet));
                    break;
                default: throw std::out_of_range("a RivaDera prize of an unknown type");
            }
        }
    }
    (void)result->WonCoins();
    (void)result->WonFreeSpins();
    return result;
}

std::shared_ptr<const BaseSlotRoundResult> RivaDeraSlotController::PlayFreeSpinRound(std::int64_t bet) {
    auto result = _rounds.Acquire(bet);
    bonusGameSymbolsProvider->DrawSymbolsInto(result->FirstDraw);
    // The grid is changed before FindHits, so that the wilds take part in the hits.
    ReplaceDrawnSymbolsWithWildSymbols(result->FirstDraw);
    FindHits(*result);
    // The flag is tested before it is set below: the first free spin finds it false and keeps the
    // bonus, the second finds it true and drops it to 0.
    if (_oneTimeBonusSpent) _activeBonuses.OneTimeBonus = 0;
    _activeBonuses.AdditionalFreeSpins = 0;
    _oneTimeBonusSpent = true;
    // The round's own copy: the next rounds change the controller's record, never this one.
    result->ActiveRoundBonuses = _activeBonuses;
    (void)result->WonCoins();
    (void)result->WonFreeSpins();
    return result;
}

}  // namespace game
