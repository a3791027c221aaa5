/*
 * Changes the caller's grid in place, following each hit's line reel by reel. Reels beyond the
 * grid, rows outside a column and cells for which overlayAt gives nothing keep the views they had.
 */
#include "slots/machines/common/OverlaysOnLines.h"

namespace game {

void PutOverlaysOnLines(SymbolViewsGrid& views, const std::vector<KVSlotLinesHitResult>& hits,
                        const std::function<platform::Ref<KVSlotSymbolView>(SlotPosition)>& overlayAt) {
    for (const auto& hit : hits)
        for (std::size_t reel = 0; reel < hit.Line.size() && reel < views.size(); ++reel) {
            const std::int32_t row = hit.Line[reel];
            auto& column = views[reel];
            if (row < 0 || static_cast<std::size_t>(row) >= column.size()) continue;
            if (auto overlay = overlayAt({static_cast<std::int32_t>(reel), row}))
                column[static_cast<std::size_t>(row)] = overlay;
        }
}

}  // namespace game
