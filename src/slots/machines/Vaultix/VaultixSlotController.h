// Vaultix's round: a screen (the bought one, else drawn from the base weights in the paid round and
// from the free-spin weights in free-spin rounds), its line and scatter hits, and, when the first
// CUSTOM scatter hit of three or more symbols decides a tier (3: TIER_1, 4: TIER_2, 5 or more:
// TIER_3), the whole case-opening bonus drawn by weight: coins always, free spins from TIER_2, a
// free-spin multiplier at TIER_3. The paid round pays × 1 and forgets any multiplier; a free-spin
// round pays × the multiplier of the latest bonus of the spin drawn before it (a TIER_1 or TIER_2
// bonus brings it back to 1), so the round that opens a bonus still pays the old one. A bought screen
// is a base screen without the bonus symbol and the wild, with 3, 4 or 5 bonus symbols, each on its
// own row (0 to 4) of a uniform reel. The round's coins and free spins are computed before it is
// handed on, so a win too large for 64 bits fails the spin before anything is charged.
// Main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/Random.h"
#include "slots/engine/KVSlotController.h"
#include "slots/machines/Vaultix/VaultixConfiguration.h"
#include "slots/machines/Vaultix/VaultixRoundResult.h"

namespace game {

class VaultixSlotController final : public KVSlotController {
public:
    // The bonus draws come from random, which must outlive the controller. Throws
    // std::invalid_argument without either symbols provider, the checker or a VaultixConfiguration.
    VaultixSlotController(Services services, KVSlotSymbolsProvider* freeSpinsSymbolsProvider, platform::Random& random);

    KVSlotSymbolsProvider* FreeSpinsSymbolsProvider() const { return freeSpinsSymbolsProvider; }
    const VaultixConfiguration& Configuration() const { return *_configuration; }
    std::int32_t CoinsMultiplier() const { return _coinsMultiplier; }

    static std::optional<BonusGameTier> GetBonusGameTypeFromScatterHits(const std::vector<KVSlotScatterHitResult>& hits);
    std::optional<VaultixBonusGameResult> GetBonusGameRewards(std::optional<BonusGameTier> tier);
    // Throws std::out_of_range naming "bonusGameTier" for a tier outside the three.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier bonusGameTier) override;

    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost,
                                                         std::int64_t freeSpins, const SlotGrid* firstDraw) override;

protected:
    void Initialize() override;

private:
    const BonusGameConfigurationEntry& DrawEntry(const std::vector<BonusGameConfigurationEntry>& entries);

    KVSlotSymbolsProvider* freeSpinsSymbolsProvider;
    const VaultixConfiguration* _configuration = nullptr;
    std::int32_t _coinsMultiplier = 1;
    std::optional<std::int32_t> _lastDrawnCoinsMultiplier;
    platform::Random* _random;
    SymbolList _keptOffBoughtScreen;
    RoundResultPool<VaultixRoundResult> _rounds;
};

}  // namespace game
