/*
 * Turns row indices into points and replaces the renderer's positions with them.
 */
#include "slots/presentation/lines/KvSlotLineRendererExtensions.h"

#include <vector>

namespace game::KvSlotLineRendererExtensions {

void SetupLine(platform::LineRenderer& lineRenderer, std::span<const std::int32_t> nodes,
               platform::Vector2 symbolSize, float spaceBetweenReels) {
    std::vector<platform::Vector3> points;
    points.reserve(nodes.size());
    const float reelStep = symbolSize.x + spaceBetweenReels;
    // With cells of 100 by 80 and a gap of 10, the rows 0, 1, 1 give (0, 0), (110, -80) and (220,
    // -80). The gap counts only across, not between rows.
    for (std::size_t k = 0; k < nodes.size(); ++k)
        points.emplace_back(static_cast<float>(k) * reelStep, -static_cast<float>(nodes[k]) * symbolSize.y, 0.0f);
    lineRenderer.SetPositions(points);
}

}  // namespace game::KvSlotLineRendererExtensions
