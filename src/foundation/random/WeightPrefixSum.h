// The cumulative weights of a fixed table (the per-reel symbol tables of the slot engine), built once
// so that each draw costs one bisection, O(log n), instead of a walk of the list. Entries with a
// weight of 0 or less are left out, so the cumulative weights rise strictly and the last one is the
// total. SearchByWeight(w) finds the first entry whose cumulative weight is at least w; drawing w
// uniformly from 1 to WeightSum() gives each entry the chance of its own weight over the total.
// Totals are 64-bit. Immutable once built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class T>
class WeightPrefixSum {
public:
    WeightPrefixSum(std::initializer_list<std::pair<T, int>> pairs) { Build(pairs); }

    // Any sequence of (item, integer weight) pairs, in order.
    template <std::ranges::input_range R>
    explicit WeightPrefixSum(const R& pairs) {
        Build(pairs);
    }

    // The total weight. Throws std::out_of_range on a table without entries.
    std::int64_t WeightSum() const { return Last().second; }

    // The item of the first entry whose cumulative weight is at least `weight`: the last entry above
    // the total, the first at or below the first cumulative weight (0 and negatives included).
    // Throws std::out_of_range on a table without entries.
    const T& SearchByWeight(std::int64_t weight) const {
        Last();
        std::size_t lo = 0, hi = _prefixes.size() - 1, mid = (lo + hi) / 2;
        while (lo < hi) {
            const auto cumulative = _prefixes[mid].second;
            if (cumulative < weight)
                lo = mid + 1;
            else if (cumulative == weight)
                break;
            else
                hi = mid;
            mid = (lo + hi) / 2;
        }
        return _prefixes[mid].first;
    }

    // (item, cumulative weight) in input order.
    const std::vector<std::pair<T, std::int64_t>>& entries() const { return _prefixes; }

private:
    template <class R>
    void Build(const R& pairs) {
        std::int64_t total = 0;
        for (const auto& [item, weight] : pairs) {
            static_assert(std::is_integral_v<std::remove_cvref_t<decltype(weight)>> && sizeof(weight) <= 4,
                          "weights are 32-bit integers");
            if (weight <= 0) continue;
            total += weight;
            _prefixes.emplace_back(item, total);
        }
    }

    const std::pair<T, std::int64_t>& Last() const {
        if (_prefixes.empty()) throw std::out_of_range("WeightPrefixSum has no entry with a positive weight");
        return _prefixes.back();
    }

    std::vector<std::pair<T, std::int64_t>> _prefixes;
};

}  // namespace game
