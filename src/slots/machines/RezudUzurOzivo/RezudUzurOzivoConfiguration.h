// RezudUzurOzivo's configuration: the common machine fields plus its two jackpots, a mini and a major,
// each a multiple of the hundreds in the bet, won by a chain of the jackpot symbol along one of the
// jackpot's lines. Read from the file's "machine" section; a jackpot symbol the machine does not have,
// or a line that does not give one row of the screen per reel, is refused at load. The machine sells
// no bonus games.
#pragma once

#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class RezudUzurOzivoConfiguration : public BaseSlotConfig {
public:
    // One line, a row index per reel.
    using ReelIndexesListWrapper = std::vector<std::int32_t>;

    std::int64_t miniJackpotMultiplier = 0;
    std::int64_t majorJackpotMultiplier = 0;
    const SlotSymbol* jackpotSymbol = nullptr;
    std::vector<ReelIndexesListWrapper> miniJackpotLines;
    std::vector<ReelIndexesListWrapper> majorJackpotLines;

    std::int64_t MiniJackpotMultiplier() const { return miniJackpotMultiplier; }
    std::int64_t MajorJackpotMultiplier() const { return majorJackpotMultiplier; }
    const SlotSymbol* JackpotSymbol() const { return jackpotSymbol; }
    const std::vector<ReelIndexesListWrapper>& MiniJackpotLines() const { return miniJackpotLines; }
    const std::vector<ReelIndexesListWrapper>& MajorJackpotLines() const { return majorJackpotLines; }

    // The loader's hook. "machine": {"miniJackpotMultiplier": >= 0, "majorJackpotMultiplier": >= 0,
    // "jackpotSymbol": a symbol's name, "miniJackpotLines": [[row per reel], ...], "majorJackpotLines":
    // [...]}; bonus purchase off.
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
