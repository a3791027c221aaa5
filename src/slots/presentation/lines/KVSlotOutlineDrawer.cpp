/*
 * Walks over the cells of a group, compares each with its four neighbours by position and draws a
 * segment on each side that borders a cell outside the group. Corner points come from the views on
 * the screen, while segment lengths come from the given cell size. AddSegment keeps each copy in
 * _lines, and HideOutline destroys them. A second ShowOutline adds to the first, so an outline has
 * to be hidden before it is replaced.
 */
#include "slots/presentation/lines/KVSlotOutlineDrawer.h"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Vector2;
using platform::Vector3;

namespace {

// Gives an empty reference for a cell outside the grid; reels may have different numbers of rows,
// so the row is checked against its own reel.
platform::Ref<KVSlotSymbolView> ViewAt(const SymbolViewsGrid& grid, const SlotPosition& cell) {
    const auto [reel, row] = cell;
    if (reel < 0 || row < 0 || static_cast<std::size_t>(reel) >= grid.size()) return {};
    const auto& column = grid[static_cast<std::size_t>(reel)];
    if (static_cast<std::size_t>(row) >= column.size()) return {};
    return column[static_cast<std::size_t>(row)];
}

}  // namespace

void KVSlotOutlineDrawer::ShowOutline(const std::vector<SlotPosition>& symbolsHitPositions,
                                      const SymbolViewsGrid& displayedSymbols, Vector2 symbolSize) {
    if (!lineRenderer) {
        platform::Log::Error("The outline drawer has no segment template; the outline is not drawn");
        return;
    }
    // Tests the hit positions, not the views, so a cell beyond the edge of the grid is simply not
    // in the group and the border there is drawn.
    const auto inGroup = [&](std::int32_t reel, std::int32_t row) {
        return std::find(symbolsHitPositions.begin(), symbolsHitPositions.end(), SlotPosition{reel, row}) !=
               symbolsHitPositions.end();
    };
    for (const auto& cell : symbolsHitPositions) {
        const auto view = ViewAt(displayedSymbols, cell);
        if (!view) continue;
        const auto [x, y] = cell;
        // Lower left, upper left, upper right, lower right.
        const std::array<Vector3, 4> corners = view->rectTransform().GetWorldCorners();
        const Vector3& bottomLeft = corners[0];
        const Vector3& topLeft = corners[1];
        const Vector3& topRight = corners[2];
        // For the group (0,0) and (0,1), one above the other, the upper cell gets its top, left
        // and right sides and the lower cell its bottom, left and right: six segments, with none
        // on the shared side.
        if (!inGroup(x, y - 1)) AddSegment(topLeft, {symbolSize.x, 0});
        if (!inGroup(x, y + 1)) AddSegment(bottomLeft, {symbolSize.x, 0});
        // The vertical sides start at an upper corner and run down, hence the negative height;
        // world y grows upwards although row numbers grow downwards.
        if (!inGroup(x - 1, y)) AddSegment(topLeft, {0, -symbolSize.y});
        if (!inGroup(x + 1, y)) AddSegment(topRight, {0, -symbolSize.y});
    }
}

// Needs the template, which ShowOutline has checked before it calls this.
void KVSlotOutlineDrawer::AddSegment(Vector3 start, Vector2 offset) {
    const auto parent = linesContainer ? linesContainer : gameObject().ref();
    auto segment = platform::LineRenderer::CopyInto(*lineRenderer, parent);
    // Placed at the world's origin with its two points in world coordinates.
    if (auto rect = segment->gameObject().GetComponent<platform::RectTransform>()) rect->SetPosition({0, 0, 0});
    // The corners are world positions; read as local points they would be shifted by the place of
    // the segment's parent.
    segment->useWorldSpace = true;
    const std::array<Vector3, 2> points{start, Vector3(start.xy() + offset, 0.0f)};
    segment->SetPositions(points);
    segment->gameObject().SetActive(true);
    _lines.push_back(segment);
}

// Segments whose objects are already gone are skipped, and the list is emptied either way.
void KVSlotOutlineDrawer::HideOutline() {
    for (const auto& line : _lines)
        if (line) platform::GameObject::Destroy(line->gameObject().ref());
    _lines.clear();
}

}  // namespace game
