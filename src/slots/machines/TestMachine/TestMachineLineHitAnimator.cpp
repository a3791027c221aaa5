/*
 * Presents line hits strictly one after another: it gathers a hit's views, settles one duration
 * for them, starts them together, publishes the hit and waits. Both parameters are taken by value,
 * so the coroutine keeps its own copies across the waits.
 */
#include "slots/machines/TestMachine/TestMachineLineHitAnimator.h"

#include <algorithm>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

platform::Routine TestMachineLineHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                          SymbolViewsGrid displayedSymbols) {
    for (const auto& hit : lineHits) {
        std::vector<platform::Ref<KVSlotSymbolView>> views;
        for (const auto& [reel, row] : hit.HitPositions) {
            // Positions off the grid and cells without a view are skipped; the hit still plays on
            // the views that remain.
            if (reel < 0 || row < 0 || static_cast<std::size_t>(reel) >= displayedSymbols.size()) continue;
            const auto& column = displayedSymbols[static_cast<std::size_t>(reel)];
            if (static_cast<std::size_t>(row) < column.size() && column[static_cast<std::size_t>(row)])
                views.push_back(column[static_cast<std::size_t>(row)]);
        }
        // Clips of 0.5 s and 0.8 s give 0.8 s for every view of the hit. The optional stays empty
        // only if no view reports a time, and only then does the default apply.
        std::optional<float> longest;
        for (const auto& view : views)
            if (auto time = view->GetLineHitAnimationTime()) longest = std::max(longest.value_or(0.0f), *time);
        const float duration = longest.value_or(DefaultLineHitAnimationDuration());
        for (const auto& view : views) view->StartSymbolHitAnimation(duration);
        TriggerLineHitEvent(HitInfo(hit.HitSymbol, hit.HitPositions, duration));
        co_await platform::WaitSeconds{duration + 0.02};
    }
}

}  // namespace game
