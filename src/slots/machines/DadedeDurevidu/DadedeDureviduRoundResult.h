// One DadedeDurevidu round: the common hits of its screen, whether the paid round's feature started,
// the multiplied cells with their multipliers, and each line hit's product of the multipliers along
// it. Won coins: without multiplied lines the common coins; with them every line pays payout × its
// multiplier × bet / 100, truncated, and a coin scatter still adds its plain coins (never
// multiplied). Refilled in place from the machine's RoundResultPool.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "slots/engine/RoundResults.h"

namespace game {

struct MultipliedSymbolsData {
    // Symbol instance (by its serial) and its multiplier, in the order the cells were chosen; a flat
    // list, so a round refills it without allocating.
    std::vector<std::pair<std::uint64_t, std::int32_t>> MultipliedSymbolsMultipliersBySymbolInstanceId;
    // The chosen cells, (reel, row), in the same order.
    std::vector<SlotPosition> MultipliedSymbolsPositions;

    // None for an instance without a multiplier.
    std::optional<std::int32_t> MultiplierOf(std::uint64_t instanceSerial) const;
    void Clear() {
        MultipliedSymbolsMultipliersBySymbolInstanceId.clear();
        MultipliedSymbolsPositions.clear();
    }
};

class DadedeDureviduRoundResult final : public BaseSlotRoundResult {
public:
    DadedeDureviduRoundResult() = default;
    void ResetForReuse(std::int64_t bet);

    bool IsFeatureHit = false;
    // MultipliedSymbolsInfo is meaningful only when this is set (none in a paid round without the
    // feature).
    bool HasMultipliedSymbolsInfo = false;
    MultipliedSymbolsData MultipliedSymbolsInfo;
    // One per line hit, in their order; empty when there were no multipliers or no line hits. 64-bit:
    // a product of five table entries may not fit in 32.
    std::vector<std::int64_t> LinesMultipliers;

    std::int32_t MultipliedSymbolsCount() const {
        return HasMultipliedSymbolsInfo ? static_cast<std::int32_t>(MultipliedSymbolsInfo.MultipliedSymbolsPositions.size())
                                        : 0;
    }
    std::int32_t MultipliedLinesCount() const { return static_cast<std::int32_t>(LinesMultipliers.size()); }

    bool HasBonusGameResult() const override { return false; }
    std::int64_t GetWonCoins() const override;
};

}  // namespace game
