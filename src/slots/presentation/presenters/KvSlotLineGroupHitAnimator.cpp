/*
 * Gathers the round's hits into groups of pointers, then works through the groups in one
 * coroutine. Each pass merges the cells of the group's hits, looks up their views and derives one
 * duration, which the published hit, the animation, the dimming and the wait all share. The
 * pointers refer into the lineHits parameter, which the coroutine holds by value across its waits.
 */
#include "slots/presentation/presenters/KvSlotLineGroupHitAnimator.h"

#include <algorithm>
#include <string>

#include "slots/presentation/presenters/KvSlotLinHitAnimatorUtils.h"

namespace game {

namespace {

struct HitGroup {
    std::string symbolName;
    std::vector<const KVSlotLinesHitResult*> hits;
};

// A hit without a symbol forms a group of its own kind ("" as the name).
std::vector<HitGroup> GroupBySymbolName(const std::vector<KVSlotLinesHitResult>& lineHits) {
    std::vector<HitGroup> groups;
    for (const auto& hit : lineHits) {
        const std::string name = hit.HitSymbol ? hit.HitSymbol->symbolName : std::string();
        // A linear search keeps the groups in order of first appearance: hits A, B, A give group A
        // with hits 0 and 2, then B with hit 1.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const HitGroup& g) { return g.symbolName == name; });
        // Insertion can reallocate the vector, so the iterator it returns replaces the old one.
        if (group == groups.end()) group = groups.insert(groups.end(), HitGroup{name, {}});
        group->hits.push_back(&hit);
    }
    return groups;
}

}  // namespace

platform::Routine KvSlotLineGroupHitAnimator::ShowLineHits(std::vector<KVSlotLinesHitResult> lineHits,
                                                          SymbolViewsGrid displayedSymbols) {
    // Tested at the start of each pass, because the component can be destroyed during a wait and
    // the pass reads its members.
    const auto self = RefAs<KvSlotLineGroupHitAnimator>();
    const auto groups = GroupBySymbolName(lineHits);
    for (const auto& group : groups) {
        if (!self) co_return;  // the machine's scene has ended
        // Held here so the lines go even when the presenter has gone meanwhile.
        const auto drawer = slotLineDrawer;
        std::vector<SlotPosition> positions;
        for (const auto* hit : group.hits) {
            if (drawer) drawer->ShowLine(hit->Line);
            for (const auto& position : hit->HitPositions)
                if (std::find(positions.begin(), positions.end(), position) == positions.end())
                    positions.push_back(position);
        }
        const auto views = ViewsAt(displayedSymbols, positions);
        const float duration =
            KvSlotLinHitAnimatorUtils::GetAnimationDurationForLineHit(views, DefaultLineHitAnimationDuration());
        TriggerLineHitEvent(HitInfo(group.hits.front()->HitSymbol, positions, duration));
        ShowHitSymbolsAnimation(views, duration, nullptr);
        if (dimNotAnimatedSymbols) ChangeTransparencyOfOtherSymbols(OtherViews(displayedSymbols, views), duration);
        co_await platform::WaitSeconds{duration + PauseBetweenHits};
        if (drawer) drawer->HideLines();
    }
}

}  // namespace game
