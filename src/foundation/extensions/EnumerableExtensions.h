// Operations on sequences: copies of 2D grids (the reel grids of the slot machines), chunks, running
// sums, de-duplication and the text of a sequence for log lines. Copy and
// Create2DListWithAllNullValues build new lists at the call; Chunk, PrefixSum and DistinctBy are lazy:
// nothing is read at the call, and each walk reads the source again from its start. Lazy results keep
// a reference to their source, which must outlive them (passing a temporary does not compile).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/extensions/detail/LazySequence.h"

namespace game::EnumerableExtensions {

// A new outer list holding a new copy of each inner list (the elements themselves are copied as
// values, so pointers still point at the same objects).
template <std::ranges::input_range S>
auto Copy(const S& source) {
    using Inner = std::ranges::range_value_t<S>;
    using T = std::ranges::range_value_t<Inner>;
    std::vector<std::vector<T>> copy;
    for (const auto& inner : source) copy.emplace_back(std::ranges::begin(inner), std::ranges::end(inner));
    return copy;
}

// Lists of the same shape as source with every element null (the element type's default).
template <std::ranges::input_range S>
auto Create2DListWithAllNullValues(const S& source) {
    using Inner = std::ranges::range_value_t<S>;
    using T = std::ranges::range_value_t<Inner>;
    std::vector<std::vector<T>> empty;
    for (const auto& inner : source) empty.emplace_back(std::ranges::distance(inner), T{});
    return empty;
}

// Consecutive chunks of chunkSize elements, the last possibly shorter; nothing for an empty source.
// Each chunk is itself lazy and skips the earlier chunks' elements when walked. A chunkSize below 1
// throws std::invalid_argument.
template <std::ranges::forward_range S>
auto Chunk(const S& source, int chunkSize) {
    if (chunkSize < 1) throw std::invalid_argument("A chunk holds at least 1 element, not " + std::to_string(chunkSize));
    using All = decltype(std::views::all(source));
    using Slice = decltype(std::views::all(source) | std::views::drop(0) | std::views::take(0));
    struct Cursor {
        All all;
        std::ranges::range_difference_t<S> size;
        std::ranges::range_difference_t<S> skipped = 0;
        std::optional<Slice> Next() {
            auto rest = all | std::views::drop(skipped);
            if (std::ranges::begin(rest) == std::ranges::end(rest)) return std::nullopt;
            skipped += size;
            return rest | std::views::take(size);
        }
    };
    return detail::LazySequence<Cursor>([all = std::views::all(source), size = chunkSize] {
        return Cursor{all, size};
    });
}
template <class S>
void Chunk(const S&&, int) = delete;

// The running sums getter(e1), getter(e1) + getter(e2), ...: 32-bit, wrapping on overflow.
template <std::ranges::input_range S, class Getter>
auto PrefixSum(const S& enumerable, Getter getter) {
    using All = decltype(std::views::all(enumerable));
    struct Cursor {
        All all;
        Getter getter;
        std::optional<std::ranges::iterator_t<const All>> at{};
        std::uint32_t sum = 0;
        std::optional<std::int32_t> Next() {
            if (!at) at = std::ranges::begin(all);
            if (*at == std::ranges::end(all)) return std::nullopt;
            sum += static_cast<std::uint32_t>(std::invoke(getter, **at));
            ++*at;
            return static_cast<std::int32_t>(sum);
        }
    };
    return detail::LazySequence<Cursor>([all = std::views::all(enumerable), getter] { return Cursor{all, getter}; });
}
template <class S, class Getter>
void PrefixSum(const S&&, Getter) = delete;

// The elements in order, leaving out any whose key was met before: the first of each key wins.
template <std::ranges::input_range S, class KeySelector>
auto DistinctBy(const S& source, KeySelector keySelector) {
    using All = decltype(std::views::all(source));
    using T = std::ranges::range_value_t<S>;
    using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector&, std::ranges::range_reference_t<const S>>>;
    struct Cursor {
        All all;
        KeySelector keySelector;
        std::optional<std::ranges::iterator_t<const All>> at{};
        detail::SeenSet<Key> seen{};
        std::optional<T> Next() {
            if (!at) at = std::ranges::begin(all);
            while (*at != std::ranges::end(all)) {
                auto&& element = **at;
                const bool first = seen.Insert(std::invoke(keySelector, element));
                if (first) {
                    std::optional<T> out(element);
                    ++*at;
                    return out;
                }
                ++*at;
            }
            return std::nullopt;
        }
    };
    return detail::LazySequence<Cursor>(
        [all = std::views::all(source), keySelector] { return Cursor{all, keySelector}; });
}
template <class S, class KeySelector>
void DistinctBy(const S&&, KeySelector) = delete;

// "[" then each element followed by ", ", then "]": 1, 2, 3 give "[1, 2, 3, ]", nothing gives "[]".
template <std::ranges::input_range S>
std::string StringRepresentation(const S& source) {
    std::ostringstream text;
    text << '[';
    for (const auto& element : source) text << element << ", ";
    text << ']';
    return text.str();
}

}  // namespace game::EnumerableExtensions
