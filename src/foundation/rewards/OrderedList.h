// Items sorted stably by a chain of keys: the first key decides, each later key orders only what all
// earlier keys leave tied, and items tied on every key keep their input order. Start with By (a key
// function) or ByComparison, add keys with ThenBy / ThenByComparison, read the result with ToList.
// Keys are evaluated while sorting, so they may look things up but must not change the items.
#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class T>
class OrderedList {
public:
    using Comparison = std::function<std::weak_ordering(const T&, const T&)>;

    static OrderedList ByComparison(std::vector<T> items, Comparison comparison) {
        OrderedList list;
        list.items_ = std::move(items);
        list.keys_.push_back(std::move(comparison));
        return list;
    }
    template <class Key>
    static OrderedList By(std::vector<T> items, Key key) {
        return ByComparison(std::move(items), Compare(std::move(key)));
    }

    OrderedList ThenByComparison(Comparison comparison) const {
        OrderedList list = *this;
        list.keys_.push_back(std::move(comparison));
        return list;
    }
    template <class Key>
    OrderedList ThenBy(Key key) const {
        return ThenByComparison(Compare(std::move(key)));
    }

    std::vector<T> ToList() const {
        std::vector<T> sorted = items_;
        std::stable_sort(sorted.begin(), sorted.end(), [this](const T& a, const T& b) {
            for (const auto& key : keys_)
                if (auto order = key(a, b); order != 0) return order < 0;
            return false;
        });
        return sorted;
    }

private:
    OrderedList() = default;

    template <class Key>
    static Comparison Compare(Key key) {
        return [key = std::move(key)](const T& a, const T& b) {
            return std::compare_weak_order_fallback(key(a), key(b));
        };
    }

    std::vector<T> items_;
    std::vector<Comparison> keys_;
};

}  // namespace game
