// Building blocks of the collection extensions, not in their interface: lazy sequences, sets of
// seen keys and the null of an element type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace game::detail {

// A sequence computed as it is walked: every begin() makes a fresh cursor from the start, so each
// walk reads its source again and a changed source gives a changed result. A cursor is any copyable
// object whose Next() gives the next element or nothing at the end.
template <class Cursor>
class LazySequence : public std::ranges::view_interface<LazySequence<Cursor>> {
public:
    using value_type = typename std::invoke_result_t<decltype(&Cursor::Next), Cursor&>::value_type;

    class iterator {
    public:
        using value_type = LazySequence::value_type;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        iterator() = default;
        explicit iterator(Cursor cursor) : cursor_(std::make_shared<Cursor>(std::move(cursor))) { ++*this; }

        const value_type& operator*() const { return *current_; }
        iterator& operator++() {
            current_ = cursor_->Next();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.current_; }

    private:
        std::shared_ptr<Cursor> cursor_;  // shared: a copied input iterator walks the same pass
        std::optional<value_type> current_;
    };

    LazySequence() = default;
    explicit LazySequence(std::function<Cursor()> start) : start_(std::move(start)) {}

    iterator begin() const { return iterator(start_()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Cursor()> start_;
};

// The keys met so far, by the key type's own equality: hashed when the type can be, else a list.
template <class K>
class SeenSet {
public:
    // True when the key was not seen before.
    bool Insert(const K& key) {
        if constexpr (requires { std::hash<K>{}(key); }) {
            return seen_.insert(key).second;
        } else {
            if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return false;
            seen_.push_back(key);
            return true;
        }
    }

private:
    std::conditional_t<requires(const K& k) { std::hash<K>{}(k); }, std::unordered_set<K>, std::vector<K>> seen_;
};

// Element types that hold their own null (pointers and pointer-like handles); others are wrapped in
// std::optional where a result may be null.
template <class T>
concept Nullable = std::is_pointer_v<T> || requires(const T& t) {
    t.operator->();
    T(nullptr);
    { t == nullptr } -> std::convertible_to<bool>;
};

template <class T>
using OrNull = std::conditional_t<Nullable<T>, T, std::optional<T>>;

template <class T>
OrNull<T> Null() {
    if constexpr (Nullable<T>)
        return T(nullptr);
    else
        return std::nullopt;
}

template <class T>
bool IsNull(const OrNull<T>& value) {
    if constexpr (Nullable<T>)
        return value == nullptr;
    else
        return !value.has_value();
}

}  // namespace game::detail
