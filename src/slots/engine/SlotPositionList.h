// A hit's cells: (reel, row) pairs kept in the hit itself up to a pay line's length, on the heap
// beyond it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// (reel, row), reel first.
using SlotPosition = std::pair<std::int32_t, std::int32_t>;

// A hit's cells in the order its checker found them. Up to kInline cells live in the list itself, so
// that a pay-line hit needs no storage of its own and a round's hits are dropped without being kept;
// a longer list (a cluster, ways) moves to the heap and keeps that storage when emptied.
class SlotPositionList {
public:
    using value_type = SlotPosition;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = SlotPosition&;
    using const_reference = const SlotPosition&;
    using pointer = SlotPosition*;
    using const_pointer = const SlotPosition*;
    using iterator = SlotPosition*;
    using const_iterator = const SlotPosition*;
    // A pay line of up to six reels.
    static constexpr std::uint32_t kInline = 6;

    SlotPositionList() noexcept : _data(_inline.cells) {}
    SlotPositionList(std::initializer_list<SlotPosition> cells) : SlotPositionList() {
        assign(cells.begin(), cells.end());
    }
    // Implicit, as the hit records made from lists of cells take them.
    SlotPositionList(const std::vector<SlotPosition>& cells) : SlotPositionList() {
        assign(cells.begin(), cells.end());
    }
    SlotPositionList(const SlotPositionList& other) : SlotPositionList() { assign(other.begin(), other.end()); }
    SlotPositionList(SlotPositionList&& other) noexcept : SlotPositionList() { TakeFrom(other); }
    SlotPositionList& operator=(const SlotPositionList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SlotPositionList& operator=(SlotPositionList&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    ~SlotPositionList() {
        if (OnHeap()) ::operator delete(_data);
    }

    iterator begin() noexcept { return _data; }
    iterator end() noexcept { return _data + _size; }
    const_iterator begin() const noexcept { return _data; }
    const_iterator end() const noexcept { return _data + _size; }
    SlotPosition* data() noexcept { return _data; }
    const SlotPosition* data() const noexcept { return _data; }
    size_type size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    size_type capacity() const noexcept { return _capacity; }
    SlotPosition& operator[](size_type index) noexcept { return _data[index]; }
    const SlotPosition& operator[](size_type index) const noexcept { return _data[index]; }
    // Whether the cells are on the heap (storage worth keeping for a later hit).
    bool OnHeap() const noexcept { return _data != _inline.cells; }

    void clear() noexcept { _size = 0; }
    void reserve(size_type cells) {
        if (cells > _capacity) Grow(cells);
    }
    void push_back(const SlotPosition& cell) { emplace_back(cell); }
    template <class... Args>
    SlotPosition& emplace_back(Args&&... args) {
        if (_size == _capacity) [[unlikely]]
            Grow(static_cast<size_type>(_capacity) * 2);
        SlotPosition* cell = ::new (static_cast<void*>(_data + _size)) SlotPosition(std::forward<Args>(args)...);
        ++_size;
        return *cell;
    }
    template <class It>
    void assign(It first, It last) {
        clear();
        if constexpr (std::is_base_of_v<std::random_access_iterator_tag,
                                        typename std::iterator_traits<It>::iterator_category>)
            reserve(static_cast<size_type>(last - first));
        for (; first != last; ++first) emplace_back(*first);
    }
    // The cells (reel, line[reel]) of the first count reels of a pay line, count <= line.size().
    void AssignLine(std::span<const std::int32_t> line, std::size_t count) {
        // When the line fits, every reel of it is written and count of them kept: the loop then runs
        // the line's length, which is the same for every hit, rather than the chain's, which no branch
        // predictor can know.
        const std::size_t written = line.size() <= _capacity ? line.size() : count;
        if (written > _capacity) {
            clear();
            reserve(written);
        }
        for (std::size_t reel = 0; reel < written; ++reel)
            ::new (static_cast<void*>(_data + reel)) SlotPosition(static_cast<std::int32_t>(reel), line[reel]);
        _size = static_cast<std::uint32_t>(count);
    }
    std::vector<SlotPosition> ToVector() const { return {begin(), end()}; }

    friend bool operator==(const SlotPositionList& a, const SlotPositionList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const SlotPositionList& a, const std::vector<SlotPosition>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void Grow(size_type cells);
    void Release() noexcept {
        if (OnHeap()) ::operator delete(_data);
        _data = _inline.cells;
        _capacity = kInline;
    }
    // Takes other's cells, leaving it empty; this holds no heap storage.
    void TakeFrom(SlotPositionList& other) noexcept {
        if (other.OnHeap()) {
            _data = other._data;
            _capacity = other._capacity;
            other._data = other._inline.cells;
            other._capacity = kInline;
        } else {
            std::uninitialized_copy(other.begin(), other.end(), _inline.cells);
        }
        _size = other._size;
        other._size = 0;
    }

    SlotPosition* _data;
    std::uint32_t _size = 0;
    std::uint32_t _capacity = kInline;
    union Inline {
        Inline() {}
        SlotPosition cells[kInline];
    } _inline;
};

}  // namespace game
