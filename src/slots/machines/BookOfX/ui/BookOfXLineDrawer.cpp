/*
 * Builds one line renderer per book line, then reveals them in order and tells the caller about
 * each. The copies stay in _lineRenderers between calls: HideAllLines keeps them for the next
 * showing, while ClearLines destroys them and forces a rebuild.
 */
#include "slots/machines/BookOfX/ui/BookOfXLineDrawer.h"

#include "platform/engine/GameObject.h"
#include "slots/presentation/lines/KvSlotLineRendererExtensions.h"

namespace game {

platform::Routine BookOfXLineDrawer::ShowBookLines(const BookOfXLines& lines, double interval, platform::Vector2 symbolSize,
                                                   std::function<void(std::int32_t)> onLineShown) {
    const auto self = RefAs<BookOfXLineDrawer>();
    // Only the count is compared, so new lines of the same number need ClearLines first. Kept
    // lines appear one by one again only if they were hidden beforehand. Ten lines at 0.2 s take 2
    // s plus the final second.
    if (_lineRenderers.size() != lines.size() && lineRenderer) {
        ClearLines();
        const auto parent = linesContainer ? linesContainer : gameObject().ref();
        const float spacing = reelsContainer ? reelsContainer->spacing : 0.0f;
        for (const auto& line : lines) {
            auto copy = platform::LineRenderer::CopyInto(*lineRenderer, parent);
            KvSlotLineRendererExtensions::SetupLine(*copy, line, symbolSize, spacing);
            copy->gameObject().SetActive(false);
            _lineRenderers.push_back(copy);
        }
    }
    for (std::size_t i = 0; i < _lineRenderers.size(); ++i) {
        if (_lineRenderers[i]) _lineRenderers[i]->gameObject().SetActive(true);
        if (onLineShown) onLineShown(static_cast<std::int32_t>(i));
        co_await platform::WaitSeconds{interval};
        if (!self) co_return;
    }
    co_await platform::WaitSeconds{AfterLastLine};
}

void BookOfXLineDrawer::HideAllLines() {
    for (const auto& line : _lineRenderers)
        if (line) line->gameObject().SetActive(false);
}

void BookOfXLineDrawer::ClearLines() {
    for (const auto& line : _lineRenderers)
        if (line) platform::GameObject::Destroy(line->gameObject().ref());
    _lineRenderers.clear();
}

}  // namespace game
