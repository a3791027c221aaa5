// Draws the pay lines of the hits being presented: each shown line is a copy of the template line,
// made inside the lines container, whose points run through the centres of the line's cells (one row
// index per reel). The template sits at the centre of the first reel's first row and stays hidden;
// the gap between two reels is the reels' layout spacing. The slot UI gives the drawer the cell size on
// its first frame (Init). Settings are read when the drawer wakes, so builders set them on an inactive
// object. A scene component; main thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class KVSlotLineDrawer : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Ref<platform::GameObject> linesContainer;
    platform::Ref<platform::HorizontalOrVerticalLayoutGroup> reelsContainer;

    // The size of one cell (width, height).
    void Init(platform::Vector2 symbolSize) { _symbolSize = symbolSize; }
    platform::Vector2 SymbolSize() const { return _symbolSize; }

    // Draws a line through the cells of the given rows, reel by reel, and keeps it until HideLines.
    // Without a template the line is not drawn and the fault is logged.
    void ShowLine(std::span<const std::int32_t> nodes);
    // Removes every line drawn.
    void HideLines();
    // The lines drawn and not yet removed.
    const std::vector<platform::Ref<platform::LineRenderer>>& CurrentLines() const { return _currentLines; }

    // A set-up aid: puts the template at the centre of the first reel's first row.
    void UpdateLineRendererPosition(const platform::RectTransform& firstReel, std::int32_t rowsOfFirstReel);

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<platform::LineRenderer>> _currentLines;
    platform::Vector2 _symbolSize;
};

}  // namespace game
