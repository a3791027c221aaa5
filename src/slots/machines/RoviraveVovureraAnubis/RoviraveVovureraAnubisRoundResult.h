// One RoviraveVovureraAnubis round: the screen (with the X cell placed in a free spin), its cluster and
// scatter hits, whether the jackpot scatter landed at its full count, the free-spin multiplier after
// the round (1 in a paid round), the clusters holding the X cell and their extra coins (their plain
// payout × (multiplier at the round's start - 1)), and the values drawn for the multiplier symbols in
// the order they were applied. Wins the base coins plus the X clusters' extra, in checked arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisConfiguration.h"

namespace game {

// The value drawn for one multiplier symbol of the screen.
class RoviraveVovureraAnubisMultiplierSymbolHitInfo {
public:
    RoviraveVovureraAnubisMultiplierSymbolHitInfo(SlotSymbolInstance instance, std::int32_t value, ::game::MultiplierType type)
        : _instance(instance), _value(value), _type(type) {}
    std::string InstanceId() const { return _instance.InstanceId(); }
    std::uint64_t InstanceSerial() const { return _instance.Serial(); }
    std::int32_t Value() const { return _value; }
    ::game::MultiplierType MultiplierType() const { return _type; }

private:
    SlotSymbolInstance _instance;
    std::int32_t _value;
    ::game::MultiplierType _type;
};

class RoviraveVovureraAnubisRoundResult final : public BaseSlotRoundResult {
public:
    RoviraveVovureraAnubisRoundResult() = default;
    void ResetForReuse(std::int64_t bet) {
        BaseSlotRoundResult::ResetForReuse(bet);
        IsJackpot = false;
        FreeSpinsMultiplier = 1;
        ClustersWithXHit = 0;
        XSymbolPosition = {-1, -1};
        MultiplierSymbolsHitInfo.clear();
        XSymbolPayoutValue = 0;
    }

    bool IsJackpot = false;
    std::int32_t FreeSpinsMultiplier = 1;
    std::int32_t ClustersWithXHit = 0;
    SlotPosition XSymbolPosition{-1, -1};
    std::vector<RoviraveVovureraAnubisMultiplierSymbolHitInfo> MultiplierSymbolsHitInfo;
    // The extra coins of the clusters that hold the X cell.
    std::int64_t XSymbolPayoutValue = 0;

    // The entry of the multiplier symbol drawn as this instance; none when the round drew it no value.
    const RoviraveVovureraAnubisMultiplierSymbolHitInfo* MultiplierFor(std::uint64_t instanceSerial) const {
        for (const auto& entry : MultiplierSymbolsHitInfo)
            if (entry.InstanceSerial() == instanceSerial) return &entry;
        return nullptr;
    }

    bool HasBonusGameResult() const override { return WonFreeSpins() > 0; }
    std::int64_t GetWonCoins() const override { return CheckedAdd(BaseSlotRoundResult::GetWonCoins(), XSymbolPayoutValue); }
};

}  // namespace game
