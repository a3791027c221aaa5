/*
 * Scans a hit's views for the longest reported clip time, skipping null views and views that
 * report none.
 */
#include "slots/presentation/presenters/KvSlotLinHitAnimatorUtils.h"

#include <algorithm>
#include <optional>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game::KvSlotLinHitAnimatorUtils {

float GetAnimationDurationForLineHit(const SymbolViews& symbolsToAnimate, float defaultLineHitAnimationDuration) {
    std::optional<float> longest;
    for (const auto& view : symbolsToAnimate) {
        if (!view) continue;
        // The first time found seeds the maximum, not the default, so a lone 0.4 s clip gives 0.4
        // even when the default is 0.6.
        if (const auto time = view->GetLineHitAnimationTime()) longest = std::max(longest.value_or(*time), *time);
    }
    return longest.value_or(defaultLineHitAnimationDuration);
}

}  // namespace game::KvSlotLinHitAnimatorUtils
