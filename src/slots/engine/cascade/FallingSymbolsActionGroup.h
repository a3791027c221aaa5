// The actions of one cascade step that play together, one list per reel; the falling-symbols
// animation controller plays a group on every reel and waits for it before the next. Built by
// FallingSymbolsUtils::ToActionGroup, never changed afterwards.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/cascade/FallingSymbolsAction.h"

namespace game {

class FallingSymbolsActionGroup {
public:
    explicit FallingSymbolsActionGroup(std::vector<std::vector<FallingSymbolsAction>> actionsByReel)
        : _actionsByReel(std::move(actionsByReel)) {}

    // Throws std::out_of_range for a reel the group does not have.
    const std::vector<FallingSymbolsAction>& GetReelActions(std::int32_t reelIndex) const {
        return _actionsByReel.at(static_cast<std::size_t>(reelIndex));
    }
    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(_actionsByReel.size()); }
    bool IsEmpty() const {
        for (const auto& reel : _actionsByReel)
            if (!reel.empty()) return false;
        return true;
    }

private:
    std::vector<std::vector<FallingSymbolsAction>> _actionsByReel;
};

}  // namespace game
