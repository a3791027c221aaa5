/*
 * Edits and checks a machine's pay lines against the reel sizes of its configuration. Calls that
 * need reel sizes throw when no configuration is set. Access through the mutable list takes a new
 * generation, which tells a checker that compiled the lines to read them again.
 */
#include "slots/engine/KVSlotLinesManager.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace game {

std::uint64_t PayLines::NextGeneration() {
    // Counted for the whole program, so that no two lists, nor two states of one, share a generation.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

const std::vector<std::int32_t>& KVSlotLinesManager::GetReelSizes() const {
    if (config == nullptr) throw std::logic_error("KVSlotLinesManager was not initialized");
    return config->ReelsSizes();
}

// With 3 rows on the reel, 5 is stored as 2 and -1 as 0. A missing configuration or bad reel index
// throws before the lines are touched.
void KVSlotLinesManager::UpdateLineReel(std::size_t lineIndex, std::size_t reelIndex, std::int32_t newValue) {
    const auto rows = GetReelSizes().at(reelIndex);
    auto& line = lines.at(lineIndex);
    if (line.size() <= reelIndex) line.resize(reelIndex + 1, 0);
    line[reelIndex] = std::clamp(newValue, 0, std::max(rows - 1, 0));
}

// Later lines move down one index.
void KVSlotLinesManager::DeleteLine(std::size_t lineIndex) {
    if (lineIndex >= lines.size()) throw std::out_of_range("no pay line at that index");
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(lineIndex));
}

// Only lengths change here; row values already stored are not clamped.
void KVSlotLinesManager::ValidateConfiguration() {
    const auto reels = GetReelSizes().size();
    for (auto& line : lines) line.resize(reels, 0);
}

}  // namespace game
