// DuzeDovori's configuration: the common machine fields plus the free spins a row grants when it
// becomes a full row of five wilds in free spins. Read from the file's "machine" section; the file
// must hold the free spins' weight table ("freeSpins") beside the base one, and five reels of equal
// rows (rows are counted on the first reel and a full row is five wilds).
#pragma once

#include <cstdint>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class DuzeDovoriConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t ReelsCount = 5;

    std::int32_t freeSpinsBonusForWildRow = 0;
    std::int32_t FreeSpinsBonusForWildRow() const { return freeSpinsBonusForWildRow; }

    // The loader's hook. "machine": {"freeSpinsBonusForWildRow": integer >= 0}. Refuses any other
    // reel layout than five reels of equal rows, a missing free-spin table and bonus purchase.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
