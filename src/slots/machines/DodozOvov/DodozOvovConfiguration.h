// DodozOvov's configuration: the common ways machine fields plus the weighted table of symbol sizes a
// reel draws before every screen, and the bonus game's symbols (listed for the designers; no
// computation reads them). Read from the file's "machine" section; the loader refuses an empty or
// all-zero size table, a size that does not divide the rows (a reel's size is read back as rows over
// its symbol count), reels of unequal rows (read from the first reel) or other than six (the sticky
// views are placed on six reels), a file without the "freeSpins" weight table, and a draw ("base" or
// "freeSpins") whose weights on some reel hold no symbol, or too few distinct ones, of a size the
// table can draw. The machine sells no bonus games.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct SlotDodozOvovColumnSizeConfiguration {
    std::int32_t symbolSize = 1;
    std::int32_t weight = 0;
};

class DodozOvovConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::int32_t Reels = 6;

    std::vector<SlotDodozOvovColumnSizeConfiguration> columnsDrawChanceConfigurations;
    std::vector<const SlotSymbol*> bonusGameSymbols;

    const std::vector<SlotDodozOvovColumnSizeConfiguration>& ColumnsDrawChanceConfigurations() const {
        return columnsDrawChanceConfigurations;
    }
    const std::vector<const SlotSymbol*>& BonusGameSymbols() const { return bonusGameSymbols; }
    // The sum of the size table's weights (above 0 once loaded).
    std::int64_t ColumnsWeightSum() const { return _weightSum; }

    // The loader's hook. "machine": {"columnsDrawChanceConfigurations": [{"symbolSize": 1..rows,
    // "weight": >= 0}, ...] with a positive sum, "bonusGameSymbols": [symbol name, ...] (optional)}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    std::int64_t _weightSum = 0;
};

}  // namespace game
