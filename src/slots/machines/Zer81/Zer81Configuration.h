// Zer81's configuration: the common machine fields plus the line multiplier of a ways hit by the
// number of wild positions inside it. The list is read by position (the entry at k stands for k
// wilds), so the loader refuses a list out of order, an entry below 1, and a list that stops short of
// the most wilds one hit can hold. Read from the file's "machine" section; the machine runs on the
// ways checker and sells no bonus games.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class Zer81Configuration : public BaseSlotConfig {
public:
    struct Zer81LineMultiplier {
        Zer81LineMultiplier() = default;
        Zer81LineMultiplier(std::int32_t wildsCount_, std::int32_t lineMultiplier_)
            : wildsCount(wildsCount_), lineMultiplier(lineMultiplier_) {}

        std::int32_t wildsCount = 0;
        std::int32_t lineMultiplier = 1;

        std::int32_t WildsCount() const { return wildsCount; }
        std::int32_t LineMultiplier() const { return lineMultiplier; }
        bool WildsCountGreaterOrEqualZero() const { return wildsCount >= 0; }
        bool LineMultiplierGreaterThanZero() const { return lineMultiplier > 0; }
    };

    std::vector<Zer81LineMultiplier> lineMultiplierByWildsCount;

    // The multiplier of the entry at position wildsCount. Throws std::out_of_range past the list (the
    // loader makes the list reach every count a hit can hold).
    std::int64_t GetLineMultiplierByWildsCount(std::int32_t wildsCount) const;
    // The most wild positions one ways hit can hold: every cell but the start symbol's, none without a
    // wild symbol.
    std::int32_t MostWildsInOneHit() const;

    // The loader's hook. "machine": {"lineMultiplierByWildsCount": [{"wildsCount": k, "lineMultiplier":
    // >= 1}, ...]} with k = 0, 1, 2, ... up to MostWildsInOneHit; "hitChecker" must be the ways checker;
    // bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
