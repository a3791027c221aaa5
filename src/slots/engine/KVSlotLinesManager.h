// A pay-line machine's pay lines: per line one row index (0 = top) per reel, left to right. A line's
// position in the list is its line index. The pay-line hit checkers read the lines; hits view the
// stored rows, so the manager must outlive them. The editing operations keep every line at one
// in-range row per reel of the configuration.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class KVSlotLinesManager {
public:
    KVSlotLinesManager() = default;
    explicit KVSlotLinesManager(const BaseSlotConfig* config_) : config(config_) {}

    std::vector<std::vector<std::int32_t>> lines;
    const BaseSlotConfig* config = nullptr;

    const std::vector<std::vector<std::int32_t>>& Lines() const { return lines; }
    const std::vector<std::vector<std::int32_t>>& GetLines() const { return lines; }
    // Throws std::logic_error "KVSlotLinesManager was not initialized" without a configuration.
    const std::vector<std::int32_t>& GetReelSizes() const;
    bool HasConfigReference() const { return config != nullptr; }

    void AddLine() { lines.emplace_back(); }
    // Stores newValue clamped to the reel's rows.
    void UpdateLineReel(std::size_t lineIndex, std::size_t reelIndex, std::int32_t newValue);
    void DeleteLine(std::size_t lineIndex);
    // Pads every line with row 0 or trims it from the end to one entry per reel.
    void ValidateConfiguration();
};

}  // namespace game
