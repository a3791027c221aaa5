// One presented hit as the hit presenters publish it (the symbol that hit, the cells shown, how long
// the hit is shown), and the grid of symbol views on the screen that they present hits on: one list
// per reel of that reel's window views, top to bottom, addressed [reel][row].
#pragma once

#include <cstdint>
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
    // A single pay-line or ways hit, with its line (-1 for ways and clusters) and its payout.
    HitInfo(const KVSlotLinesHitResult& hit, float animationDuration)
        : HitInfo(hit.HitSymbol, hit.HitPositions.ToVector(), animationDuration) {
        _lineIndex = hit.Line.empty() ? -1 : hit.LineIndex;
        _payout = hit.PayoutValue;
        _length = hit.Length();
    }

    const SlotSymbol* HitSymbol() const { return _hitSymbol; }
    float AnimationDuration() const { return _animationDuration; }
    // Empty for scatter hits.
    const std::vector<SlotPosition>& HitPositions() const { return _hitPositions; }
    // Of a single line hit only: -1, 0 and 0 otherwise.
    std::int32_t LineIndex() const { return _lineIndex; }
    std::int64_t Payout() const { return _payout; }
    std::int32_t Length() const { return _length; }

private:
    const SlotSymbol* _hitSymbol;
    float _animationDuration;
    std::vector<SlotPosition> _hitPositions;
    std::int32_t _lineIndex = -1;
    std::int64_t _payout = 0;
    std::int32_t _length = 0;
};

}  // namespace game
