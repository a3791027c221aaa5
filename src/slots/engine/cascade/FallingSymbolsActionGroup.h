// The actions of one cascade step that play together, one list per reel; the falling-symbols
// animation controller plays a group on every reel and waits for it before the next. Filled by
// FallingSymbolsUtils (ToActionGroup, FillActionGroup) or, in the order those keep, by the cascade
// grid's operations, never changed afterwards by anyone else; a round result that is reused fills its
// groups again, keeping the lists' storage.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "slots/engine/cascade/FallingSymbolsAction.h"

namespace game {

class FallingSymbolsActionGroup {
public:
    FallingSymbolsActionGroup() = default;
    explicit FallingSymbolsActionGroup(std::vector<std::vector<FallingSymbolsAction>> actionsByReel)
        : _actionsByReel(std::move(actionsByReel)) {}

    // Throws std::out_of_range for a reel the group does not have.
    const std::vector<FallingSymbolsAction>& GetReelActions(std::int32_t reelIndex) const {
        return _actionsByReel.at(static_cast<std::size_t>(reelIndex));
    }
    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(_actionsByReel.size()); }
    // Room for up to actionsPerReel[reel] actions on each reel, so that filling the group again never
    // grows a list (a reel gets at most two actions per cell in one group: removed, then fallen).
    void Reserve(const std::vector<std::size_t>& actionsPerReel) {
        if (_actionsByReel.size() < actionsPerReel.size()) _actionsByReel.resize(actionsPerReel.size());
        for (std::size_t reel = 0; reel < actionsPerReel.size(); ++reel) _actionsByReel[reel].reserve(actionsPerReel[reel]);
    }
    bool IsEmpty() const {
        for (const auto& reel : _actionsByReel)
            if (!reel.empty()) return false;
        return true;
    }

private:
    friend class FallingSymbolsUtils;
    friend class FallingSymbolsGrid;

    std::vector<std::vector<FallingSymbolsAction>> _actionsByReel;
};

}  // namespace game
