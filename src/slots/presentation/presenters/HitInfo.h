// One presented hit as the hit presenters publish it (the symbol that hit, the cells shown, how long
// the hit is shown), and the grid of symbol views on the screen that they present hits on: one list
// per reel of that reel's window views, top to bottom, addressed [reel][row].
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "slots/engine/RoundResults.h"

namespace game {

class KVSlotSymbolView;

using SymbolViewsGrid = std::vector<std::vector<platform::Ref<KVSlotSymbolView>>>;

class HitInfo {
public:
    HitInfo(const SlotSymbol* hitSymbol, std::vector<SlotPosition> hitPositions, float animationDuration)
        : _hitSymbol(hitSymbol), _animationDuration(animationDuration), _hitPositions(std::move(hitPositions)) {}

    const SlotSymbol* HitSymbol() const { return _hitSymbol; }
    float AnimationDuration() const { return _animationDuration; }
    // Empty for scatter hits.
    const std::vector<SlotPosition>& HitPositions() const { return _hitPositions; }

private:
    const SlotSymbol* _hitSymbol;
    float _animationDuration;
    std::vector<SlotPosition> _hitPositions;
};

}  // namespace game
