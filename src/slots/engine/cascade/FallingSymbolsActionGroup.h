// The actions of one cascade step that play together, one list per reel; the falling-symbols
// animation controller plays a group on every reel and waits for it before the next. Filled by
// FallingSymbolsUtils (ToActionGroup, FillActionGroup) or, in the order those keep, by the cascade
// grid's operations, never changed afterwards by anyone else; a round result that is reused fills its
// groups again, keeping their storage.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "slots/engine/cascade/FallingSymbolsAction.h"

namespace game {

class FallingSymbolsActionGroup {
public:
    FallingSymbolsActionGroup() = default;
    explicit FallingSymbolsActionGroup(const std::vector<std::vector<FallingSymbolsAction>>& actionsByReel) {
        std::vector<std::size_t> room;
        for (const auto& reel : actionsByReel) room.push_back(reel.size());
        Reserve(room);
        for (std::size_t reel = 0; reel < actionsByReel.size(); ++reel) {
            std::copy(actionsByReel[reel].begin(), actionsByReel[reel].end(), Slots(reel));
            _reels[reel].count = static_cast<std::uint32_t>(actionsByReel[reel].size());
        }
    }

    // Throws std::out_of_range for a reel the group does not have.
    std::span<const FallingSymbolsAction> GetReelActions(std::int32_t reelIndex) const {
        if (reelIndex < 0 || static_cast<std::size_t>(reelIndex) >= _reels.size())
            throw std::out_of_range("a falling-symbols action group has no reel " + std::to_string(reelIndex));
        const Reel& reel = _reels[static_cast<std::size_t>(reelIndex)];
        return {_actions.data() + reel.first, reel.count};
    }
    std::int32_t ReelsCount() const { return static_cast<std::int32_t>(_reels.size()); }
    // Room for up to actionsPerReel[reel] actions on each reel (at least as many reels), so that filling
    // the group again never grows it; the actions it holds stay.
    void Reserve(const std::vector<std::size_t>& actionsPerReel) {
        if (_reels.size() < actionsPerReel.size()) _reels.resize(actionsPerReel.size());
        bool fits = true;
        for (std::size_t reel = 0; reel < actionsPerReel.size(); ++reel) fits = fits && _reels[reel].room >= actionsPerReel[reel];
        if (fits) {
            NoteLeastRoom();
            return;
        }
        // Laid out again, reel by reel, each reel's actions moved to its new place.
        std::vector<Reel> reels = _reels;
        std::size_t total = 0;
        for (std::size_t reel = 0; reel < reels.size(); ++reel) {
            const std::size_t asked = reel < actionsPerReel.size() ? actionsPerReel[reel] : 0;
            reels[reel].first = static_cast<std::uint32_t>(total);
            reels[reel].room = static_cast<std::uint32_t>(std::max<std::size_t>(reels[reel].room, asked));
            total += reels[reel].room;
        }
        std::vector<FallingSymbolsAction> actions(total, Placeholder());
        for (std::size_t reel = 0; reel < reels.size(); ++reel)
            std::copy_n(_actions.begin() + _reels[reel].first, _reels[reel].count, actions.begin() + reels[reel].first);
        _actions = std::move(actions);
        _reels = std::move(reels);
        NoteLeastRoom();
    }
    bool IsEmpty() const {
        return std::all_of(_reels.begin(), _reels.end(), [](const Reel& reel) { return reel.count == 0; });
    }

private:
    friend class FallingSymbolsUtils;
    friend class FallingSymbolsGrid;

    // A reel's actions: `count` of them from `first` in the group's storage, which holds `room` there.
    struct Reel {
        std::uint32_t first = 0;
        std::uint32_t room = 0;
        std::uint32_t count = 0;
    };
    static FallingSymbolsAction Placeholder() {
        return FallingSymbolsAction(SlotSymbolInstance(), FallingSymbolsAction::Type::CREATE, std::nullopt, SlotPosition{0, 0});
    }
    // The first of a reel's slots, which the writers fill from the start and count in its Reel.
    FallingSymbolsAction* Slots(std::size_t reel) { return _actions.data() + _reels[reel].first; }
    void NoteLeastRoom() {
        _leastRoom = 0;
        if (_reels.empty()) return;
        _leastRoom = _reels.front().room;
        for (const Reel& reel : _reels) _leastRoom = std::min(_leastRoom, reel.room);
    }

    std::vector<FallingSymbolsAction> _actions;
    std::vector<Reel> _reels;
    // The least room of its reels, renewed by Reserve (the only change to a reel's room), so that a
    // writer sees in one test that a group it filled before still has room for a reel's worth on
    // every reel.
    std::uint32_t _leastRoom = 0;
};

}  // namespace game
