// Building blocks of list views and popups: rows reused from one update of a list to the next, plain
// images made in code, and the invisible layer that catches every tap outside a popup. Stateless:
// the caller keeps its list of row views between calls. Main thread only; the bind function and the
// row template run inside the call, and what they throw passes on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Image.h"

namespace game::UIUtils {

namespace detail {

template <class TView>
bool IsGone(const platform::Ref<TView>& view) {
    const auto* live = view.get();
    return !live || live->IsDestroyRequested() || live->gameObject().IsDestroyRequested();
}

template <class TView>
void DropGoneAndHide(std::vector<platform::Ref<TView>>& views) {
    std::erase_if(views, IsGone<TView>);
    for (const auto& view : views) view->gameObject().SetActive(false);
}

}  // namespace detail

// Shows one row per item of data, in order: row i is shown and bound with (row, item i, i); rows past
// the data's end are hidden, and a missing list (nullptr) hides every row. Rows are never destroyed
// here; new ones are made from rowTemplate under container, appended to currentItemsList, only when
// the data outgrows the live rows. A row someone else destroyed (or asked to destroy) is first dropped
// from currentItemsList, so the list does not gain a row at every call and rows keep the container's
// order.
template <class TView, class Data, class Bind>
    requires std::ranges::random_access_range<const Data> && std::ranges::sized_range<const Data>
void UpdateListWithReusedItems(const Data* data, const platform::Template<TView>& rowTemplate,
                               std::vector<platform::Ref<TView>>& currentItemsList,
                               const platform::Ref<platform::GameObject>& container, Bind&& bindFunction) {
    if (!data) {
        detail::DropGoneAndHide(currentItemsList);
        return;
    }
    std::erase_if(currentItemsList, detail::IsGone<TView>);
    const std::size_t count = std::ranges::size(*data);
    const std::size_t n = std::max(currentItemsList.size(), count);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > currentItemsList.size()) return;  // a bind cut the caller's list short
        if (i == currentItemsList.size()) {
            currentItemsList.push_back(rowTemplate.Instantiate(container));
        } else if (detail::IsGone(currentItemsList[i])) {
            // Destroyed by an earlier row's bind: replaced where it stood.
            currentItemsList[i] = rowTemplate.Instantiate(container);
        }
        const auto view = currentItemsList[i];
        view->gameObject().SetActive(i < count);
        if (i < count) std::invoke(bindFunction, *view, std::ranges::begin(*data)[i], static_cast<int>(i));
    }
}

template <class TView, class Bind>
void UpdateListWithReusedItems(std::nullptr_t, const platform::Template<TView>&,
                               std::vector<platform::Ref<TView>>& currentItemsList,
                               const platform::Ref<platform::GameObject>&, Bind&&) {
    detail::DropGoneAndHide(currentItemsList);
}

// A new object with a rectangle and an image, the last child of parent.
platform::Ref<platform::Image> CreateImageObject(const platform::Ref<platform::GameObject>& parent);

// An object "Blocker" stretched over the whole root canvas, drawn directly below uiElementCanvas
// (same sorting layer, order one less) and above everything else, with a transparent image that takes
// every touch and a button for the caller's tap-outside action. Returns it; none, with a warning,
// when either canvas is missing.
platform::Ref<platform::GameObject> CreateFullscreenBlockerForUiElement(const platform::Ref<platform::Canvas>& rootCanvas,
                                                                        const platform::Ref<platform::Canvas>& uiElementCanvas);

}  // namespace game::UIUtils
