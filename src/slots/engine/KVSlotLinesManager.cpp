#include "slots/engine/KVSlotLinesManager.h"

#include <algorithm>
#include <stdexcept>

namespace game {

const std::vector<std::int32_t>& KVSlotLinesManager::GetReelSizes() const {
    if (config == nullptr) throw std::logic_error("KVSlotLinesManager was not initialized");
    return config->ReelsSizes();
}

void KVSlotLinesManager::UpdateLineReel(std::size_t lineIndex, std::size_t reelIndex, std::int32_t newValue) {
    const auto rows = GetReelSizes().at(reelIndex);
    auto& line = lines.at(lineIndex);
    if (line.size() <= reelIndex) line.resize(reelIndex + 1, 0);
    line[reelIndex] = std::clamp(newValue, 0, std::max(rows - 1, 0));
}

void KVSlotLinesManager::DeleteLine(std::size_t lineIndex) {
    if (lineIndex >= lines.size()) throw std::out_of_range("no pay line at that index");
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(lineIndex));
}

void KVSlotLinesManager::ValidateConfiguration() {
    const auto reels = GetReelSizes().size();
    for (auto& line : lines) line.resize(reels, 0);
}

}  // namespace game
