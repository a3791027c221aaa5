/*
 * Plays Vaultix rounds and builds the screens of bought ones. PlayRound evaluates a screen, turns
 * its scatter hits into a tier, draws that tier's rewards and settles which multiplier the round
 * pays. The multiplier state lives in the controller between calls, so the rounds of one spin must
 * be played in order on one controller. The bonus draws and the placing of bought symbols share
 * _random, so the order of the draws is part of what a seed reproduces.
 */
#include "slots/machines/Vaultix/VaultixSlotController.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

VaultixSlotController::VaultixSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider_,
                                             platform::Random& random)
    : KVSlotController(services), freeSpinsSymbolsProvider(freeSpinsSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || freeSpinsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Vaultix machine needs its base and free-spin symbols providers and its hit checker");
    // Initialize leaves _configuration null when the configuration is of another type, which the
    // next line turns into an exception.
    Initialize();
    if (_configuration == nullptr) throw std::invalid_argument("the Vaultix machine needs a VaultixConfiguration");
    DeclareDirectChain<VaultixSlotController>([](VaultixSlotController& self, std::int64_t bet, std::int64_t cost,
                                                 std::int64_t freeSpins, const SlotGrid* draw) {
        return self.PlayRound(bet, cost, freeSpins, draw);
    });
}

void VaultixSlotController::Initialize() {
    _configuration = dynamic_cast<const VaultixConfiguration*>(&Config());
    if (_configuration != nullptr)
        _keptOffBoughtScreen = {_configuration->BonusGameSymbol(), _configuration->WildSymbol()};
}

std::optional<BonusGameTier> VaultixSlotController::GetBonusGameTypeFromScatterHits(
    const std::vector<KVSlotScatterHitResult>& hits) {
    // The first hit that qualifies decides, not the largest: CUSTOM hits of 2, 3 and 5 symbols in
    // that order give TIER_1.
    for (const auto& hit : hits) {
        if (hit.Symbol == nullptr || hit.Symbol->payoutType != SlotSymbol::KVPayoutType::CUSTOM || hit.HitSymbols.size() <= 2)
            continue;
        if (hit.HitSymbols.size() == 3) return BonusGameTier::TIER_1;
        if (hit.HitSymbols.size() == 4) return BonusGameTier::TIER_2;
        return BonusGameTier::TIER_3;
    }
    return std::nullopt;
}

const BonusGameConfigurationEntry& VaultixSlotController::DrawEntry(const std::vector<BonusGameConfigurationEntry>& entries) {
    // The reference points into the given list, so it holds only as long as that list; the callers
    // here read Value() at once.
    return entries[WeightedRandom::DrawIndex(entries, [](const BonusGameConfigurationEntry& e) { return e.Weight(); }, *_random)];
}

std::optional<VaultixBonusGameResult> VaultixSlotController::GetBonusGameRewards(std::optional<BonusGameTier> tier) {
    if (!tier) return std::nullopt;
    const auto& config = *_configuration;
    // TIER_1 takes one draw, TIER_2 two and TIER_3 three, in this order. A reward the tier does
    // not reach takes no draw and stays at 0 free spins or × 1.
    const std::int64_t coins = DrawEntry(config.MultiplierRewards()).Value();
    const std::int64_t freeSpins = *tier >= BonusGameTier::TIER_2 ? DrawEntry(config.FreeSpinRewards()).Value() : 0;
    // The loader keeps the multipliers within 32 bits.
    const auto multiplier = *tier == BonusGameTier::TIER_3
                                ? static_cast<std::int32_t>(DrawEntry(config.FreeSpinMultiplierRewards()).Value())
                                : 1;
    return VaultixBonusGameResult(*tier, coins, freeSpins, multiplier);
}

std::shared_ptr<const BaseSlotRoundResult> VaultixSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                           std::int64_t freeSpins,
                                                                           const SlotGrid* firstDraw) {
    auto result = PlayPlainRound(_rounds, freeSpins <= 0 ? *SymbolsProvider() : *freeSpinsSymbolsProvider, bet, firstDraw);
    if (result->ScatterHitResults.size() > 0) [[unlikely]]
        result->BonusGameResult = GetBonusGameRewards(GetBonusGameTypeFromScatterHits(result->ScatterHitResults));
    // Example: a paid round draws a × 5 bonus and itself pays × 1. The next free-spin round pays ×
    // 5; if it draws a TIER_1 bonus, it stores 1, which applies from the round after it.
    if (freeSpins <= 0) {
        _coinsMultiplier = 1;
        _lastDrawnCoinsMultiplier.reset();
    } else if (_lastDrawnCoinsMultiplier) {
        _coinsMultiplier = *_lastDrawnCoinsMultiplier;
    }
    // Stored only after the stored value has been read above; the other way round, a bonus would
    // multiply the free-spin round that opened it.
    if (result->BonusGameResult) _lastDrawnCoinsMultiplier = result->BonusGameResult->FreeSpinsMultiplier();
    result->RoundRewardMultiplier = _coinsMultiplier;
    // An overflow fails the round here, before the spin is charged.
    (void)result->WonCoins();
    (void)result->WonFreeSpins();
    return result;
}

SlotGrid VaultixSlotController::BonusGameSymbolsDraw(BonusGameTier bonusGameTier) {
    std::array<float, VaultixConfiguration::MinRows> keys{};
    // Sorting the rows by random keys shuffles them: keys 0.7, 0.2, 0.9, 0.4, 0.1 give the rows 4,
    // 1, 3, 0, 2, and TIER_1 uses the first three.
    for (auto& key : keys) key = _random->Range(0.0f, 1.0f);
    std::array<std::int32_t, VaultixConfiguration::MinRows> rows{};
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&keys](std::int32_t a, std::int32_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    const auto tier = static_cast<int>(bonusGameTier);
    if (tier < static_cast<int>(BonusGameTier::TIER_1) || tier > static_cast<int>(BonusGameTier::TIER_3))
        throw std::out_of_range("bonusGameTier: " + std::to_string(tier) + " is not a bonus game tier");
    SlotGrid grid;
    SymbolsProvider()->DrawSymbolsInto(grid, _keptOffBoughtScreen);
    const SlotSymbol& bonus = *_configuration->BonusGameSymbol();
    // The tiers count from 0, so TIER_1 places 3 symbols and TIER_3 5, the whole of rows. Rows
    // never repeat but reels may, so two bonus symbols can share a reel without overwriting each
    // other.
    for (int k = 0; k <= tier + 2; ++k) {
        const auto reel = static_cast<std::size_t>(_random->Range(0, static_cast<int>(grid.size())));
        grid.at(reel).at(static_cast<std::size_t>(rows[static_cast<std::size_t>(k)])) = SlotSymbolInstance(bonus);
    }
    return grid;
}

}  // namespace game
