// Index-safe reads and small searches over lists, used by nearly every feature (reel grids, rows
// picked by index, duplicate checks). Read-only operations take any random-access sized range; the
// two that change a list take a container with push_back and pop_back. Where a result may be null,
// pointer-like elements give their own null and other elements come as std::optional. Stateless;
// callbacks that throw pass the failure on.
#pragma once

#include <cstddef>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/detail/LazySequence.h"

namespace game::ListExtensions {

template <std::ranges::random_access_range L>
    requires std::ranges::sized_range<L>
std::ranges::range_value_t<L> GetOrDefault(const L& list, int index, const std::ranges::range_value_t<L>& defaultValue) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(list)) return defaultValue;
    return std::ranges::begin(list)[index];
}

// The element at index, or null out of range (a stored null also reads as null).
template <std::ranges::random_access_range L>
    requires std::ranges::sized_range<L>
detail::OrNull<std::ranges::range_value_t<L>> GetOrNull(const L& list, int index) {
    using T = std::ranges::range_value_t<L>;
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(list)) return detail::Null<T>();
    return std::ranges::begin(list)[index];
}

// The element at index, clamped to the first and last; null for an empty list.
template <std::ranges::random_access_range L>
    requires std::ranges::sized_range<L>
detail::OrNull<std::ranges::range_value_t<L>> GetInRange(const L& list, int index) {
    using T = std::ranges::range_value_t<L>;
    const auto count = std::ranges::size(list);
    if (count == 0) return detail::Null<T>();
    if (index < 0) return std::ranges::begin(list)[0];
    if (static_cast<std::size_t>(index) >= count) return std::ranges::begin(list)[count - 1];
    return std::ranges::begin(list)[index];
}

// Same count and equal elements at every index.
template <std::ranges::random_access_range L1, std::ranges::random_access_range L2>
    requires std::ranges::sized_range<L1> && std::ranges::sized_range<L2>
bool Equals(const L1& c1, const L2& c2) {
    if (std::ranges::size(c1) != std::ranges::size(c2)) return false;
    auto a = std::ranges::begin(c1);
    auto b = std::ranges::begin(c2);
    for (; a != std::ranges::end(c1); ++a, ++b)
        if (!(*a == *b)) return false;
    return true;
}

// True when two or more elements give equal values. Every element's value is taken (none for an
// empty list).
template <std::ranges::random_access_range L, class ValueGetter>
bool HasDuplicates(const L& list, ValueGetter&& valueGetter) {
    using V = std::remove_cvref_t<std::invoke_result_t<ValueGetter&, std::ranges::range_reference_t<const L>>>;
    detail::SeenSet<V> seen;
    bool duplicate = false;
    for (auto&& element : list)
        if (!seen.Insert(std::invoke(valueGetter, element))) duplicate = true;
    return duplicate;
}

// The first index whose element satisfies predicate; -1 when none does.
template <std::ranges::random_access_range L, class Predicate>
int IndexOf(const L& self, Predicate&& predicate) {
    int index = 0;
    for (auto&& element : self) {
        if (std::invoke(predicate, element)) return index;
        ++index;
    }
    return -1;
}

// Every index whose element satisfies predicate, ascending.
template <std::ranges::random_access_range L, class Predicate>
std::vector<int> AllIndexesOf(const L& self, Predicate&& predicate) {
    std::vector<int> indexes;
    int index = 0;
    for (auto&& element : self) {
        if (std::invoke(predicate, element)) indexes.push_back(index);
        ++index;
    }
    return indexes;
}

// Drops elements from the back until at most sizeLimit remain. A negative limit throws
// std::invalid_argument.
template <class List>
void RemoveElementsOverSizeLimit(List& list, int sizeLimit) {
    if (sizeLimit < 0) throw std::invalid_argument("A size limit can't be negative: " + std::to_string(sizeLimit));
    while (list.size() > static_cast<std::size_t>(sizeLimit)) list.pop_back();
}

// For each index below sizeLimit at which the list, as it was at the call, holds null or nothing,
// appends selector(index) at the end, in index order. A stored null stays where it is.
template <class List, class Selector>
void FillToSizeLimit(List& list, int sizeLimit, Selector&& selector) {
    using T = typename List::value_type;
    std::vector<int> missing;
    for (int index = 0; index < sizeLimit; ++index)
        if (detail::IsNull<T>(GetOrNull(list, index))) missing.push_back(index);
    for (int index : missing) list.push_back(std::invoke(selector, index));
}

// Calls action once per element, with the indices taken alternately from the front and the back:
// 0, n - 1, 1, n - 2, ... (for n = 5: 0, 4, 1, 3, 2).
template <std::ranges::random_access_range L, class Action>
    requires std::ranges::sized_range<L>
void LoopAlternatively(const L& list, Action&& index) {
    const int n = static_cast<int>(std::ranges::size(list));
    int front = 0, back = 0;
    for (int call = 0; call < n; ++call) {
        if (call % 2 == 0)
            std::invoke(index, front++);
        else
            std::invoke(index, n - 1 - back++);
    }
}

}  // namespace game::ListExtensions
