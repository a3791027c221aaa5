// RoviraveVovurera's configuration: the common line machine fields plus the win multiplier of a line
// by the number of wilds on it (with the picture shown for it), and the machine's wild, the first
// WILD or WILD_LINE symbol of the symbol list. Read from the file's "machine" section; the loader
// refuses a table without an entry for every wild count a line can hold (0 to the number of reels),
// a file without a wild, reels of unequal rows (the bonus game's wild takes its row from the first
// reel), a paid-game reel whose weights hold no one-row symbol besides the free-spins symbols (the
// draw that replaces a second free-spins symbol on a reel could find nothing) and a file without the
// bonus game's weight table. The machine sells no bonus games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

struct WildMultiplier {
    std::int32_t multiplier = 1;
    // The picture shown on a hit with that many wilds.
    std::string sprite;

    std::int32_t Multiplier() const { return multiplier; }
    const std::string& Sprite() const { return sprite; }
};

class RoviraveVovureraConfiguration : public BaseSlotConfig {
public:
    // The weight table of the bonus game's screens (every free spin is one bonus game).
    static constexpr const char* BonusGameProvider = "freeSpins";

    // Indexed by the number of wilds in a win line.
    std::vector<WildMultiplier> winMultiplierByWildSymbolsCount;

    const SlotSymbol* WildSymbol() const { return _wildSymbol; }
    // Throws std::out_of_range for a count without an entry.
    std::int32_t GetWinMultiplierByWildSymbolsCount(std::int32_t count) const { return Entry(count).multiplier; }
    const std::string& GetWinMultiplierSpriteByWildSymbolsCount(std::int32_t count) const { return Entry(count).sprite; }

    // The loader's hook. "machine": {"winMultiplierByWildSymbolsCount": [{"multiplier": >= 0,
    // "sprite": picture}, ...] with reels + 1 entries or more}.
    void ReadMachineSettings(const SlotConfigField& root);

private:
    const WildMultiplier& Entry(std::int32_t count) const;
    const SlotSymbol* _wildSymbol = nullptr;
};

}  // namespace game
