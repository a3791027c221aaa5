// Lays a pay line out as a polyline: one point per reel, through the centre of the line's cell on that
// reel. The points are relative to the line object, which sits at the centre of the first reel's first
// row: point k is k reels (a cell's width plus the gap between reels each) to the right and row_k rows
// down.
#pragma once

#include <cstdint>
#include <span>

#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/LineRenderer.h"

namespace game::KvSlotLineRendererExtensions {

// nodes: the line's row index on each reel, in reel order.
void SetupLine(platform::LineRenderer& lineRenderer, std::span<const std::int32_t> nodes,
               platform::Vector2 symbolSize, float spaceBetweenReels);

}  // namespace game::KvSlotLineRendererExtensions
