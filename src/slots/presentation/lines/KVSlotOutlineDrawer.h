// Outlines a group of hit cells (a cluster) with straight segments along its border: every side of a
// cell whose neighbour on that side is not in the group gets a segment, a copy of the template segment
// made inside the lines container. Rows grow downwards, so the cell above has the smaller row. The
// drawer times nothing: a machine keeps an outline for OutlineLifeTime and then hides it. A scene
// component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/LineRenderer.h"
#include "slots/presentation/presenters/HitInfo.h"

namespace game {

class KVSlotOutlineDrawer : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Ref<platform::GameObject> linesContainer;
    float outlineLifetime = 0;

    float OutlineLifeTime() const { return outlineLifetime; }

    // symbolSize: one cell in world units. Cells without a view on the screen are left out of the
    // drawing (they still count as neighbours).
    void ShowOutline(const std::vector<SlotPosition>& symbolsHitPositions, const SymbolViewsGrid& displayedSymbols,
                     platform::Vector2 symbolSize);
    // Removes every segment drawn.
    void HideOutline();
    // The segments drawn and not yet removed.
    const std::vector<platform::Ref<platform::LineRenderer>>& Lines() const { return _lines; }

private:
    void AddSegment(platform::Vector3 start, platform::Vector2 offset);

    std::vector<platform::Ref<platform::LineRenderer>> _lines;
};

}  // namespace game
