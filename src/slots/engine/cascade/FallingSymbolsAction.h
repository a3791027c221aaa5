// One animated change of one cell of a cascade round, as the falling-symbols reels play it: a symbol
// enters from above (CREATE), falls (MOVE), is destroyed by a hit (DESTROY) or leaves with the
// previous round (REMOVE). The session's cell operations make them; a value, never changed once made.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

class FallingSymbolsAction {
public:
    enum class Type { CREATE = 0, MOVE = 1, DESTROY = 2, REMOVE = 3 };

    // symbolInstance is empty for the REMOVE of an empty cell.
    FallingSymbolsAction(SlotSymbolInstance symbolInstance, Type actionType, std::optional<SlotPosition> startPosition,
                         std::optional<SlotPosition> afterActionPosition)
        : _symbolInstance(symbolInstance), _actionType(actionType), _startPosition(startPosition),
          _afterActionPosition(afterActionPosition) {
        if (!_startPosition && !_afterActionPosition)
            throw std::invalid_argument("a falling-symbols action needs a start or an after-action position");
    }

    const SlotSymbolInstance& SymbolInstance() const { return _symbolInstance; }
    Type ActionType() const { return _actionType; }
    // Where the instance is before the action: MOVE, DESTROY and REMOVE.
    const std::optional<SlotPosition>& StartPosition() const { return _startPosition; }
    // Where it is after the action: CREATE and MOVE.
    const std::optional<SlotPosition>& AfterActionPosition() const { return _afterActionPosition; }

    // The cell the action is filed under: its start, or its after position when it has none.
    const SlotPosition& ReferencePosition() const { return _startPosition ? *_startPosition : *_afterActionPosition; }

private:
    SlotSymbolInstance _symbolInstance;
    Type _actionType;
    std::optional<SlotPosition> _startPosition;
    std::optional<SlotPosition> _afterActionPosition;
};

}  // namespace game
