// One Brumbly round: the screen, its hits, the value drawn for every money symbol on it (in paid
// rounds only shown), and in free spins one collector per wild, each collecting every money symbol of
// the screen, the money multiplier of the stage the bonus game stood at when the round began, the
// stage reached in this round (its free spins and multiplier) and the collected wilds before and
// after. Wins the base coins plus the collectors' totals × the money multiplier, in checked
// arithmetic; a reached stage adds its free spins.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/Brumbly/BrumblyConfiguration.h"

namespace game {

struct MoneySymbol {
    const MoneySymbolConfig* SymbolVariant = nullptr;
    std::int64_t CoinsValue = 0;
    std::int32_t BetMultiplier = 0;
};

struct CollectedMoneySymbol {
    SlotPosition SymbolPosition{0, 0};
    std::int64_t CollectedValue = 0;
    std::int32_t BetMultiplier = 0;
};

// Every collector collects the same money symbols: the round's list.
struct MoneySymbolCollector {
    SlotPosition CollectorSymbolPosition{0, 0};
    const std::vector<CollectedMoneySymbol>* CollectedMoneySymbols = nullptr;
    std::int64_t TotalCollectedCoinsValue = 0;
};

struct BonusGameStageUpdate {
    std::int32_t AdditionalFreeSpins = 0;
    std::int32_t MoneySymbolsValueMultiplier = 1;
};

class BrumblyRoundResult final : public BaseSlotRoundResult {
public:
    BrumblyRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        _money.clear();
        _collected.clear();
        MoneySymbolCollectors.clear();
        CurrentMoneySymbolsValueMultiplier = 1;
        BonusGameStageUpdateData.reset();
        SumOfCollectedWilds = 0;
        CollectedWildsOnRoundStart = 0;
    }

    std::vector<MoneySymbolCollector> MoneySymbolCollectors;
    std::int32_t CurrentMoneySymbolsValueMultiplier = 1;
    std::optional<BonusGameStageUpdate> BonusGameStageUpdateData;
    std::int32_t SumOfCollectedWilds = 0;
    std::int32_t CollectedWildsOnRoundStart = 0;

    // The money value drawn for this instance of the screen; none for another.
    const MoneySymbol* MoneySymbolFor(std::uint64_t instanceSerial) const {
        for (const auto& [serial, money] : _money)
            if (serial == instanceSerial) return &money;
        return nullptr;
    }
    const std::vector<std::pair<std::uint64_t, MoneySymbol>>& MoneySymbolDataBySymbolInstance() const { return _money; }
    const std::vector<CollectedMoneySymbol>& CollectedMoneySymbols() const { return _collected; }

    // For the controller.
    void AddMoneySymbol(std::uint64_t serial, const MoneySymbol& money) { _money.emplace_back(serial, money); }
    std::vector<CollectedMoneySymbol>& Collected() { return _collected; }

    bool HasBonusGameResult() const override { return false; }
    std::int64_t WonFreeSpins() const override {
        const std::int64_t base = BaseSlotRoundResult::WonFreeSpins();
        return BonusGameStageUpdateData ? CheckedAdd(base, BonusGameStageUpdateData->AdditionalFreeSpins) : base;
    }
    std::int64_t GetWonCoins() const override {
        std::int64_t coins = BaseSlotRoundResult::GetWonCoins();
        for (const auto& collector : MoneySymbolCollectors)
            coins = CheckedAdd(coins, CheckedMul(collector.TotalCollectedCoinsValue, CurrentMoneySymbolsValueMultiplier));
        return coins;
    }

private:
    std::vector<std::pair<std::uint64_t, MoneySymbol>> _money;
    std::vector<CollectedMoneySymbol> _collected;
};

}  // namespace game
