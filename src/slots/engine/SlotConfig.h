// A machine's configuration (reel sizes, symbols, win-effect thresholds, bonus-purchase packages),
// the game-wide bet list and the bought-bonus record. Loaded from data by SlotConfigLoader; the
// controller calls Initialize once when the machine is created, before any symbol is looked up by
// name. Bets are kept in ascending value, thresholds in ascending order: callers rely on both.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/model/SlotData.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

enum class BonusGameTier { TIER_1 = 0, TIER_2 = 1, TIER_3 = 2 };

struct KvSlotBet {
    KvSlotBet() = default;
    KvSlotBet(std::int64_t value_, std::int32_t requiredLevel_) : value(value_), requiredLevel(requiredLevel_) {}
    std::int64_t value = 0;
    std::int32_t requiredLevel = 0;
};

class GlobalSlotsData {
public:
    std::optional<::game::SlotData> tutorialSlotData;
    // Every machine the game knows, in the order of the data.
    std::vector<SlotData> slots;

    const std::optional<SlotData>& TutorialSlot() const { return tutorialSlotData; }
    const std::vector<KvSlotBet>& Bets() const { return bets; }
    // Bets unlocked at the level, in list order (smallest first).
    std::vector<KvSlotBet> GetAvailableBets(std::int32_t userLevel) const;
    // The first bet still locked at the level, or none.
    std::optional<KvSlotBet> GetNextAvailableStake(std::int32_t userLevel) const;
    void UpdateBetsList(std::vector<KvSlotBet> newList) { bets = std::move(newList); }

private:
    std::vector<KvSlotBet> bets;
};

class BaseSlotConfig {
public:
    struct WinEffect {
        std::string name;
        std::int64_t threshold = 0;  // a multiple of the bet
    };
    struct BonusGamePurchasePackageConfiguration {
        BonusGameTier tier = BonusGameTier::TIER_1;
        std::int32_t betMultiplier = 0;
        std::string icon;
        BonusGameTier Tier() const { return tier; }
        std::int32_t BetMultiplier() const { return betMultiplier; }
        const std::string& Icon() const { return icon; }
    };

    BaseSlotConfig();
    virtual ~BaseSlotConfig() = default;
    BaseSlotConfig(const BaseSlotConfig&) = delete;
    BaseSlotConfig& operator=(const BaseSlotConfig&) = delete;

    ::game::SlotData slotData;
    std::vector<std::int32_t> reelsSizes;
    // Owned here for the machine's life; instances point into these.
    std::vector<std::shared_ptr<SlotSymbol>> symbols;
    std::vector<WinEffect> winEffectsThresholds;
    bool bonusGamePurchaseAvailable = false;
    std::vector<BonusGamePurchasePackageConfiguration> bonusGamePurchasePackages;

    const ::game::SlotData& SlotData() const { return slotData; }
    const std::vector<std::int32_t>& ReelsSizes() const { return reelsSizes; }
    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(reelsSizes.size()); }
    const std::vector<std::shared_ptr<SlotSymbol>>& Symbols() const { return symbols; }
    const std::vector<WinEffect>& WinEffectsThresholds() const { return winEffectsThresholds; }
    bool BonusGamePurchaseAvailable() const { return bonusGamePurchaseAvailable; }
    const std::vector<BonusGamePurchasePackageConfiguration>& BonusGamePurchasePackages() const {
        return bonusGamePurchasePackages;
    }
    const std::unordered_map<std::string, const SlotSymbol*>& SymbolsByName() const { return SymbolByName; }

    // Builds the name dictionary and the scatter list and numbers the symbols for matching; without
    // symbols it logs the error and leaves them empty. Symbols renamed or given another match type
    // afterwards need Initialize again.
    virtual void Initialize();
    // The SCATTER symbols in list order as Initialize found them; null before Initialize and once
    // the symbol list has been changed since (the hit checkers then look through the list).
    const std::vector<const SlotSymbol*>* ScatterSymbols() const {
        if (!_scattersKnown || _scattersOf != symbols.data() || _scattersCount != symbols.size()) return nullptr;
        return &_scatters;
    }
    const SlotSymbol* GetSymbolByName(const std::string& name) const;
    std::int32_t GetMaxSymbolSize() const;
    std::int32_t GetMaxSumOfSymbolsOnScreen() const;
    std::vector<std::string> GetSymbolsNames() const;
    // Every (reel, row) not in the skip lists (none skips nothing), reel by reel.
    std::vector<std::pair<std::int32_t, std::int32_t>> GetIndexesForReels(
        const std::vector<std::int32_t>* reelsToSkip, const std::vector<std::int32_t>* rowsToSkip) const;
    void RegenerateSymbolPayoutsList();
    // No two packages share a bet multiplier.
    bool ValidateBonusGamePurchasePackages() const;

private:
    std::unordered_map<std::string, const SlotSymbol*> SymbolByName;
    std::vector<const SlotSymbol*> _scatters;
    const std::shared_ptr<SlotSymbol>* _scattersOf = nullptr;
    std::size_t _scattersCount = 0;
    bool _scattersKnown = false;
};

struct BonusGamePurchase {
    std::int64_t BonusGameCost = 0;
    SlotGrid GameStartSymbols;
};

}  // namespace game
