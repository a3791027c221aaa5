// DeredAdoriridure's configuration: the common line machine fields plus its mystery feature (the draw
// of a respin chain's fresh screens and the weighted list mystery cells reveal as), the free-spins
// scatter, and the two mystery symbols (the line one of paid rounds, the scatter one of free spins).
// Read from the file's "machine" section; the loader refuses symbols the file lacks, an empty or
// all-zero reveal list and a grid other than five reels of three rows (the sticky views are placed
// on that grid). The machine sells no bonus games.
#pragma once

#include <string>

#include "slots/engine/SlotConfig.h"
#include "slots/engine/mystery/MysterySymbolsConfiguration.h"

namespace game {

class SlotConfigField;

class DeredAdoriridureConfiguration : public BaseSlotConfig {
public:
    static constexpr const char* FreeSpinsProvider = "freeSpins";
    static constexpr std::size_t Reels = 5;
    static constexpr std::int32_t Rows = 3;

    // The provider pointer stays none here: the controller fills a copy with the draw it is given.
    MysterySymbolsConfiguration mysterySymbolsConfiguration;
    // The name of the weight table that draws a respin chain's fresh screens.
    std::string mysterySymbolsProviderName;
    const SlotSymbol* freeSpinsSymbol = nullptr;
    const SlotSymbol* mysterySymbolScatter = nullptr;
    const SlotSymbol* mysterySymbolLine = nullptr;

    const SlotSymbol* FreeSpinsSymbol() const { return freeSpinsSymbol; }
    const SlotSymbol* MysterySymbolScatter() const { return mysterySymbolScatter; }
    const SlotSymbol* MysterySymbolLine() const { return mysterySymbolLine; }

    // The loader's hook. "machine": {"mysterySymbolsProvider": weight table name, "freeSpinsSymbol",
    // "mysterySymbolScatter", "mysterySymbolLine": symbol names, "mysterySymbolsConfigurationsList":
    // [{"mysterySymbol": name, "weight": >= 0}, ...] with a positive sum}; the "freeSpins" table must
    // exist; bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
