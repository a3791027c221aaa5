/*
 * Copies the template for each line and remembers the copies in _currentLines until HideLines
 * destroys them. ShowLine does not clear earlier lines, so several can be on the screen at once.
 * Init has to come before ShowLine, because the cell size gives the distances between the points.
 */
#include "slots/presentation/lines/KVSlotLineDrawer.h"

#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "slots/presentation/lines/KvSlotLineRendererExtensions.h"

namespace game {

void KVSlotLineDrawer::Awake() {
    // Hides the template's object; each copy is switched on by ShowLine after its points are set.
    if (lineRenderer) lineRenderer->gameObject().SetActive(false);
}

void KVSlotLineDrawer::ShowLine(std::span<const std::int32_t> nodes) {
    if (!lineRenderer) {
        platform::Log::Error("The line drawer has no line template; the pay line is not drawn");
        return;
    }
    const auto parent = linesContainer ? linesContainer : gameObject().ref();
    auto line = platform::LineRenderer::CopyInto(*lineRenderer, parent);
    // Without a reels layout the reels count as touching each other.
    const float spacing = reelsContainer ? reelsContainer->spacing : 0.0f;
    KvSlotLineRendererExtensions::SetupLine(*line, nodes, _symbolSize, spacing);
    line->gameObject().SetActive(true);
    _currentLines.push_back(line);
}

void KVSlotLineDrawer::HideLines() {
    // A copy may already be gone with its container, hence the check before its object is used.
    for (const auto& line : _currentLines)
        if (line) platform::GameObject::Destroy(line->gameObject().ref());
    _currentLines.clear();
}

// Copies are made from the template, so this must run before ShowLine for a line to start at the
// new place.
void KVSlotLineDrawer::UpdateLineRendererPosition(const platform::RectTransform& firstReel,
                                                  std::int32_t rowsOfFirstReel) {
    if (!lineRenderer) return;
    auto rect = lineRenderer->gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    // The reel's lower-left corner in the world, its size in the world's units.
    const auto reel = firstReel.WorldRect();
    // Without a positive row count the whole reel counts as one row, which also avoids dividing by
    // zero.
    const float rowHeight = rowsOfFirstReel > 0 ? reel.height / static_cast<float>(rowsOfFirstReel) : reel.height;
    // World y grows upwards, so the first row is at the top: a reel at y = 0, 300 high with 3
    // rows, gives 300 - 50 = 250.
    rect->SetPosition({reel.x + reel.width / 2, reel.y + reel.height - rowHeight / 2, 0.0f});
}

}  // namespace game
