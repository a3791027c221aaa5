// A pay-line machine's pay lines: per line one row index (0 = top) per reel, left to right. A line's
// position in the list is its line index. The pay-line hit checkers read the lines; hits view the
// stored rows, so the manager must outlive them. The editing operations keep every line at one
// in-range row per reel of the configuration.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

// The pay lines as a list of rows per line that reads as the std::vector it holds (List(), or a
// conversion), and takes a new generation on every access that could change it: a checker that
// compiled the lines for its walk knows from the generation alone whether they may have changed
// since. Generations are unique across all lists of the program, so a list made where another was
// never looks like it. A change made through a reference or iterator taken before a checker last
// read the lines is not seen: take the reference again for each change.
class PayLines {
public:
    using Line = std::vector<std::int32_t>;
    using Lines = std::vector<Line>;
    using value_type = Line;
    using size_type = Lines::size_type;
    using difference_type = Lines::difference_type;
    using reference = Line&;
    using const_reference = const Line&;
    using iterator = Lines::iterator;
    using const_iterator = Lines::const_iterator;

    PayLines() = default;
    // Implicit, as the vector it stands for: source that assigns or passes a list of lines compiles.
    PayLines(Lines lines) : _lines(std::move(lines)) {}
    PayLines(std::initializer_list<Line> lines) : _lines(lines) {}
    PayLines(const PayLines& other) : _lines(other._lines) {}
    PayLines(PayLines&& other) noexcept : _lines(std::move(other._lines)) { other.Touch(); }
    PayLines& operator=(const PayLines& other) {
        if (this != &other) _lines = other._lines;
        Touch();
        return *this;
    }
    PayLines& operator=(PayLines&& other) noexcept {
        _lines = std::move(other._lines);
        Touch();
        other.Touch();
        return *this;
    }
    PayLines& operator=(Lines lines) {
        _lines = std::move(lines);
        Touch();
        return *this;
    }
    PayLines& operator=(std::initializer_list<Line> lines) {
        _lines = lines;
        Touch();
        return *this;
    }

    const Lines& List() const { return _lines; }
    operator const Lines&() const { return _lines; }
    // Changes with every access that could change the lines; never 0.
    std::uint64_t Generation() const { return _generation; }

    size_type size() const { return _lines.size(); }
    bool empty() const { return _lines.empty(); }
    const Line& operator[](size_type i) const { return _lines[i]; }
    const Line& at(size_type i) const { return _lines.at(i); }
    const Line& front() const { return _lines.front(); }
    const Line& back() const { return _lines.back(); }
    const Line* data() const { return _lines.data(); }
    const_iterator begin() const { return _lines.begin(); }
    const_iterator end() const { return _lines.end(); }
    const_iterator cbegin() const { return _lines.cbegin(); }
    const_iterator cend() const { return _lines.cend(); }

    Line& operator[](size_type i) { return Touched()[i]; }
    Line& at(size_type i) { return Touched().at(i); }
    Line& front() { return Touched().front(); }
    Line& back() { return Touched().back(); }
    Line* data() { return Touched().data(); }
    iterator begin() { return Touched().begin(); }
    iterator end() { return Touched().end(); }
    void push_back(const Line& line) { Touched().push_back(line); }
    void push_back(Line&& line) { Touched().push_back(std::move(line)); }
    template <class... Args>
    Line& emplace_back(Args&&... args) {
        return Touched().emplace_back(std::forward<Args>(args)...);
    }
    iterator insert(const_iterator at, Line line) { return Touched().insert(at, std::move(line)); }
    iterator erase(const_iterator at) { return Touched().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return Touched().erase(first, last); }
    void clear() { Touched().clear(); }
    void resize(size_type count) { Touched().resize(count); }
    void reserve(size_type count) { Touched().reserve(count); }

    friend bool operator==(const PayLines& a, const PayLines& b) { return a._lines == b._lines; }
    friend bool operator==(const PayLines& a, const Lines& b) { return a._lines == b; }

private:
    static std::uint64_t NextGeneration();
    void Touch() { _generation = NextGeneration(); }
    Lines& Touched() {
        Touch();
        return _lines;
    }

    Lines _lines;
    std::uint64_t _generation = NextGeneration();
};

class KVSlotLinesManager {
public:
    KVSlotLinesManager() = default;
    explicit KVSlotLinesManager(const BaseSlotConfig* config_) : config(config_) {}

    PayLines lines;
    const BaseSlotConfig* config = nullptr;

    const std::vector<std::vector<std::int32_t>>& Lines() const { return lines.List(); }
    const std::vector<std::vector<std::int32_t>>& GetLines() const { return lines.List(); }
    // Throws std::logic_error "KVSlotLinesManager was not initialized" without a configuration.
    const std::vector<std::int32_t>& GetReelSizes() const;
    bool HasConfigReference() const { return config != nullptr; }

    void AddLine() { lines.emplace_back(); }
    // Stores newValue clamped to the reel's rows.
    void UpdateLineReel(std::size_t lineIndex, std::size_t reelIndex, std::int32_t newValue);
    void DeleteLine(std::size_t lineIndex);
    // Pads every line with row 0 or trims it from the end to one entry per reel.
    void ValidateConfiguration();
};

}  // namespace game
