// The least of a recycling list view: a list whose row objects (cells) are reused as the list
// scrolls, so a cell that leaves the visible part is deactivated and later shows another row. Whoever
// recycles a cell says so through SetCellVisible; one listener, the cell-visibility callback, hears
// every change (a later callback replaces the earlier one).
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

class RecyclingListView : public Component {
public:
    using CellVisibilityCallback = std::function<void(GameObject& cell)>;

    void SetCellVisibilityCallback(CellVisibilityCallback callback) { callback_ = std::move(callback); }
    // Activates or deactivates the cell, then tells the callback (only when that changed anything).
    void SetCellVisible(GameObject& cell, bool visible) {
        if (cell.activeSelf() == visible) return;
        cell.SetActive(visible);
        if (callback_) callback_(cell);
    }

private:
    CellVisibilityCallback callback_;
};

}  // namespace platform
