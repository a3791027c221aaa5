// A recycling list: a vertical list of rows of which only those inside the viewport exist as row
// objects. It asks its data source for the row count, each row's height and the row view of a data
// index; a row view that scrolls out is recycled (deactivated and kept), and the data source takes it
// back with DequeueReusableRow for another index, so scrolling a long list makes only the rows that
// fit at once. The rows live under the content rectangle, whose anchored y is the scroll offset (0 at
// the top, growing as the list scrolls down); a scroll view that moves the content moves the list,
// which lays its rows out again in LateUpdate. Whoever else recycles a row object says so through
// SetCellVisible; one listener, the cell-visibility callback, hears every change (a later callback
// replaces the earlier one). Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"

namespace platform {

class RecyclingListView;

class IRecyclingListViewDataSource {
public:
    virtual ~IRecyclingListViewDataSource() = default;
    virtual int GetRowCount(RecyclingListView& list) = 0;
    virtual float GetRowHeight(RecyclingListView& list, int index) = 0;
    // The row object showing the index: one taken back with list.DequeueReusableRow(), or a new one.
    virtual Ref<GameObject> GetRowView(RecyclingListView& list, int index) = 0;
};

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

    // The source must outlive the list or be cleared (nullptr) first. Setting one reloads.
    void SetDataSource(IRecyclingListViewDataSource* source);
    // The rows' parent; its size follows the rows' total height.
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    Ref<RectTransform> content() const { return content_; }
    // The height of the visible part; without one set, the list's own rectangle's.
    void SetViewportHeight(float height) { viewportHeight_ = height; }
    float ViewportHeight() const;
    float ScrollOffset() const { return content_ ? content_->anchoredPosition().y : 0.0f; }
    // Kept within [0, total height - viewport height]; lays the rows out at once.
    void SetScrollOffset(float offset);
    float ContentHeight() const { return tops_.empty() ? 0.0f : tops_.back(); }

    // Recycles every row, reads the count and heights again and shows the visible rows.
    void ReloadData();
    // Shows the rows of the current offset, recycling those that left and asking for those that came.
    void Refresh();
    // A recycled row object, or none; the data source calls it inside GetRowView.
    Ref<GameObject> DequeueReusableRow();

    // The data indices shown, [first, last); empty when nothing fits.
    std::pair<int, int> VisibleRange() const;
    // The row object showing the index, or none when it is not shown.
    Ref<GameObject> RowAt(int index) const;
    // How many distinct row objects the data source has handed over (new ones, not reused ones).
    std::size_t RowsCreated() const { return known_.size(); }

protected:
    void LateUpdate() override;

private:
    void Recycle(std::size_t slot);

    IRecyclingListViewDataSource* source_ = nullptr;
    Ref<RectTransform> content_;
    float viewportHeight_ = -1;
    // tops_[i] is where row i starts; the last entry is the total height.
    std::vector<float> tops_;
    struct Shown {
        int index;
        Ref<GameObject> row;
    };
    std::vector<Shown> shown_;
    std::vector<Ref<GameObject>> recycled_;
    std::vector<Ref<GameObject>> known_;
    float laidOutAt_ = -1;
    CellVisibilityCallback callback_;
};

}  // namespace platform
