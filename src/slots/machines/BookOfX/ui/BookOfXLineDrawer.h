// The pay-line drawer of the book machines, which also draws the book lines of an expansion: every
// line in play, one after another at the interval, each staying shown, then a second more. The drawn
// lines are kept and reused while their number stays the same; ClearLines destroys them (the lines in
// play changed). A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"
#include "slots/machines/BookOfX/BookOfXRoundResult.h"
#include "slots/presentation/lines/KVSlotLineDrawer.h"

namespace game {

class BookOfXLineDrawer : public KVSlotLineDrawer {
public:
    static constexpr double AfterLastLine = 1.0;

    platform::Routine ShowBookLines(const BookOfXLines& lines, double interval, platform::Vector2 symbolSize,
                                    std::function<void(std::int32_t)> onLineShown);
    void HideAllLines();
    void ClearLines();
    const std::vector<platform::Ref<platform::LineRenderer>>& BookLines() const { return _lineRenderers; }

private:
    std::vector<platform::Ref<platform::LineRenderer>> _lineRenderers;
};

}  // namespace game
