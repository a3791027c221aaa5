#include "platform/toolkit/RecyclingListView.h"

#include <algorithm>
#include <cmath>

namespace platform {

void RecyclingListView::SetDataSource(IRecyclingListViewDataSource* source) {
    source_ = source;
    ReloadData();
}

float RecyclingListView::ViewportHeight() const {
    if (viewportHeight_ >= 0) return viewportHeight_;
    auto rect = GetComponent<RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

void RecyclingListView::SetScrollOffset(float offset) {
    if (!content_) return;
    const float most = std::max(0.0f, ContentHeight() - ViewportHeight());
    if (!std::isfinite(offset)) offset = 0;
    content_->SetAnchoredPosition({content_->anchoredPosition().x, std::clamp(offset, 0.0f, most)});
    Refresh();
}

void RecyclingListView::ReloadData() {
    while (!shown_.empty()) Recycle(shown_.size() - 1);
    tops_.assign(1, 0.0f);
    if (source_) {
        const int count = std::max(0, source_->GetRowCount(*this));
        tops_.reserve(static_cast<std::size_t>(count) + 1);
        for (int i = 0; i < count; ++i) {
            const float height = source_->GetRowHeight(*this, i);
            tops_.push_back(tops_.back() + (std::isfinite(height) && height > 0 ? height : 0.0f));
        }
    }
    if (content_) {
        const auto size = content_->sizeDelta();
        content_->SetSizeDelta({size.x, ContentHeight()});
    }
    laidOutAt_ = -1;
    Refresh();
}

std::pair<int, int> RecyclingListView::VisibleRange() const {
    const int count = static_cast<int>(tops_.size()) - 1;
    if (count <= 0) return {0, 0};
    const float top = ScrollOffset();
    const float bottom = top + ViewportHeight();
    // The first row ending below the top, and the first row starting at or below the bottom.
    const auto first = std::upper_bound(tops_.begin() + 1, tops_.end(), top) - (tops_.begin() + 1);
    const auto last = std::lower_bound(tops_.begin(), tops_.end() - 1, bottom) - tops_.begin();
    return {static_cast<int>(std::min<std::ptrdiff_t>(first, count)),
            static_cast<int>(std::max(first, std::min<std::ptrdiff_t>(last, count)))};
}

void RecyclingListView::Recycle(std::size_t slot) {
    auto row = shown_[slot].row;
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(slot));
    if (!row) return;
    SetCellVisible(*row, false);
    recycled_.push_back(row);
}

Ref<GameObject> RecyclingListView::DequeueReusableRow() {
    while (!recycled_.empty()) {
        auto row = recycled_.back();
        recycled_.pop_back();
        if (row) return row;
    }
    return {};
}

void RecyclingListView::Refresh() {
    const auto [first, last] = VisibleRange();
    for (std::size_t i = shown_.size(); i-- > 0;)
        if (shown_[i].index < first || shown_[i].index >= last || !shown_[i].row) Recycle(i);
    if (!source_) return;
    for (int index = first; index < last; ++index) {
        if (RowAt(index)) continue;
        auto row = source_->GetRowView(*this, index);
        if (!row) continue;
        if (std::find(known_.begin(), known_.end(), row) == known_.end()) known_.push_back(row);
        if (content_ && !(row->parent() == content_->gameObject().ref())) row->SetParent(content_->gameObject().ref());
        if (auto rect = row->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -tops_[static_cast<std::size_t>(index)]});
        SetCellVisible(*row, true);
        shown_.push_back({index, row});
    }
    laidOutAt_ = ScrollOffset();
}

Ref<GameObject> RecyclingListView::RowAt(int index) const {
    for (const auto& s : shown_)
        if (s.index == index && s.row) return s.row;
    return {};
}

void RecyclingListView::LateUpdate() {
    if (ScrollOffset() != laidOutAt_) Refresh();
}

}  // namespace platform
