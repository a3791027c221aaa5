#include "slots/engine/HitCheckers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace game {
namespace {
using MT = SlotSymbol::KVMatchType;
}

const KVSlotLinesManager& KVSlotLineHitChecker::RequireLines() const {
    if (linesManager == nullptr) throw std::logic_error("a pay-line hit checker needs pay lines");
    return *linesManager;
}

std::vector<KVSlotLinesHitResult> KVSlotLineHitChecker::GetLinesHitResults(const SlotGrid& screen) const {
    std::vector<KVSlotLinesHitResult> hits;
    HitSink<KVSlotLinesHitResult> sink(hits);
    FindLineHits(screen, sink);
    return hits;
}

std::vector<KVSlotScatterHitResult> KVSlotLineHitChecker::GetScatterHitResults(const SlotGrid& screen) const {
    std::vector<KVSlotScatterHitResult> hits;
    HitSink<KVSlotScatterHitResult> sink(hits);
    FindScatterHits(screen, sink);
    return hits;
}

namespace {
// The scatter's hit when count instances of it pay, its instances collected from the screen.
void TakeScatterHit(const SlotSymbol* scatter, std::int32_t count, const SlotGrid& screen,
                    HitSink<KVSlotScatterHitResult>& hits) {
    if (scatter->GetPayoutForChainHitLength(count) <= 0) return;
    auto& hit = hits.Next();
    hit.Symbol = scatter;
    for (const auto& reel : screen)
        for (const auto& instance : reel)
            if (scatter->Equals(instance.Symbol())) hit.HitSymbols.push_back(instance);
}

void FindScatterHitsOf(const SlotSymbol* scatter, const SlotGrid& screen, HitSink<KVSlotScatterHitResult>& hits) {
    // Counted first: most screens hold too few to pay, and then no hit is taken from the sink.
    std::int32_t count = 0;
    for (const auto& reel : screen)
        for (const auto& instance : reel) count += scatter->Equals(instance.Symbol()) ? 1 : 0;
    TakeScatterHit(scatter, count, screen, hits);
}

// Up to Count scatters counted in one walk of the screen by their matching numbers (a cell's number
// read once, compared with each scatter's), the hits then taken in the list's order as one search per
// scatter takes them. False, with nothing taken, when a scatter or a cell's symbol is unnumbered
// (matched by name): the searches per scatter then count.
template <std::size_t Count>
bool FindNumberedScatterHits(const SlotSymbol* const* scatters, const SlotGrid& screen,
                             HitSink<KVSlotScatterHitResult>& hits) {
    std::uint32_t keys[Count];
    for (std::size_t i = 0; i < Count; ++i) {
        keys[i] = scatters[i]->MatchKey();
        if (keys[i] == 0) return false;
    }
    std::int32_t counts[Count] = {};
    bool unnumbered = false;
    for (const auto& reel : screen)
        for (const auto& instance : reel) {
            const SlotSymbol* symbol = instance.Symbol();
            if (symbol == nullptr) continue;
            const std::uint32_t key = symbol->MatchKey();
            unnumbered |= key == 0;
            for (std::size_t i = 0; i < Count; ++i) counts[i] += key == keys[i];
        }
    if (unnumbered) return false;
    for (std::size_t i = 0; i < Count; ++i) TakeScatterHit(scatters[i], counts[i], screen, hits);
    return true;
}

bool FindNumberedScatterHits(const std::vector<const SlotSymbol*>& scatters, const SlotGrid& screen,
                             HitSink<KVSlotScatterHitResult>& hits) {
    switch (scatters.size()) {
        case 1:
            return FindNumberedScatterHits<1>(scatters.data(), screen, hits);
        case 2:
            return FindNumberedScatterHits<2>(scatters.data(), screen, hits);
        case 3:
            return FindNumberedScatterHits<3>(scatters.data(), screen, hits);
        case 4:
            return FindNumberedScatterHits<4>(scatters.data(), screen, hits);
        default:
            return false;
    }
}
}  // namespace

void KVSlotLineHitChecker::FindScatterHitsIn(const std::vector<const SlotSymbol*>* scatters, const SlotGrid& screen,
                                             HitSink<KVSlotScatterHitResult>& hits) const {
    if (scatters != nullptr) {
        if (FindNumberedScatterHits(*scatters, screen, hits)) return;
        for (const SlotSymbol* scatter : *scatters) FindScatterHitsOf(scatter, screen, hits);
        return;
    }
    for (const auto& scatter : config->Symbols())
        if (scatter->matchType == MT::SCATTER) FindScatterHitsOf(scatter.get(), screen, hits);
}

namespace {

// A screen read once into flat, reel-major arrays for every line of an evaluation: per cell its
// symbol, its match type (kEmptyCell for none) and its matching number (equal numbers, equal
// matching names), reel r's cells starting at offsets[r]. The lines then index cells and compare
// numbers instead of walking the grid's lists and comparing names on every line.
class FlatScreen {
public:
    static constexpr std::uint8_t kEmptyCell = 4;

    explicit FlatScreen(const SlotGrid& screen) {
        std::size_t cells = 0;
        for (const auto& reel : screen) cells += reel.size();
        if (cells > kInlineCells || screen.size() > kInlineReels) {
            thread_local std::vector<const SlotSymbol*> wideSymbols;
            thread_local std::vector<std::uint8_t> wideTypes;
            thread_local std::vector<std::uint32_t> wideKeys;
            thread_local std::vector<std::size_t> wideOffsets;
            wideSymbols.resize(cells);
            wideTypes.resize(cells);
            wideKeys.resize(cells);
            wideOffsets.resize(screen.size() + 1);
            _symbols = wideSymbols.data();
            _types = wideTypes.data();
            _keys = wideKeys.data();
            _offsets = wideOffsets.data();
        }
        std::size_t cell = 0;
        bool wildLines = false, unnumbered = false;
        for (std::size_t reel = 0; reel < screen.size(); ++reel) {
            _offsets[reel] = cell;
            for (const auto& instance : screen[reel]) ReadCell(cell++, instance.Symbol(), wildLines, unnumbered);
        }
        _offsets[screen.size()] = cell;
        _wildLines = wildLines;
        if (unnumbered) NumberTheRest(cell);
    }

    // The screen read for compiled lines: reel r's rows at r * Stride on, every row of the Reels
    // reels read, each reel's rows counted into rows. Leaves the screen unread and returns false
    // when a reel has more than Stride rows or a symbol is not numbered (matched by name).
    template <std::size_t Reels, std::size_t Stride>
    bool ReadStrided(const SlotGrid& screen, std::size_t* rows) {
        static_assert(Reels * Stride <= kInlineCells && Reels <= kInlineReels);
        bool wildLines = false, unnumbered = false;
        for (std::size_t reel = 0; reel < Reels; ++reel) {
            const auto& column = screen[reel];
            const std::size_t count = column.size();
            if (count > Stride) return false;
            rows[reel] = count;
            for (std::size_t row = 0; row < count; ++row)
                ReadCell(reel * Stride + row, column[row].Symbol(), wildLines, unnumbered);
        }
        _wildLines = wildLines;
        return !unnumbered;
    }
    // Uninitialised: ReadStrided fills what the lines read.
    struct Unread {};
    explicit FlatScreen(Unread) {}

    // The cell of (reel, row); rows beyond the reel go to at(), which throws std::out_of_range.
    std::size_t Cell(const SlotGrid& screen, std::size_t reel, std::size_t row) const {
        if (row >= _offsets[reel + 1] - _offsets[reel]) (void)screen[reel].at(row);
        return _offsets[reel] + row;
    }
    const SlotSymbol* Symbol(std::size_t cell) const { return _symbols[cell]; }
    std::uint8_t Type(std::size_t cell) const { return _types[cell]; }
    std::uint32_t Key(std::size_t cell) const { return _keys[cell]; }
    static bool IsWild(std::uint8_t type) {
        return type == static_cast<std::uint8_t>(MT::WILD) || type == static_cast<std::uint8_t>(MT::WILD_LINE);
    }
    // Some cell holds a WILD_LINE symbol.
    bool WildLines() const { return _wildLines; }

private:
    // One cell's symbol, match type and number; wildLines and unnumbered collect the cells'.
    [[gnu::always_inline]] void ReadCell(std::size_t cell, const SlotSymbol* symbol, bool& wildLines,
                                         bool& unnumbered) {
        std::uint8_t type = kEmptyCell;
        std::uint32_t key = 0;
        if (symbol != nullptr) {
            type = static_cast<std::uint8_t>(symbol->matchType);
            key = symbol->MatchKey();
            unnumbered |= key == 0;
        }
        _symbols[cell] = symbol;
        _types[cell] = type;
        _keys[cell] = key;
        wildLines |= type == static_cast<std::uint8_t>(MT::WILD_LINE);
    }

    // Symbols no configuration numbered (made by hand) take the number of a numbered symbol of the
    // same matching name on the screen, else one of their own above every configured number, shared
    // with the equal unnumbered symbols before them.
    void NumberTheRest(std::size_t cells) {
        std::uint32_t own = 0x80000000u;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const SlotSymbol* symbol = _symbols[cell];
            if (symbol == nullptr || symbol->MatchKey() != 0) continue;
            std::uint32_t key = 0;
            for (std::size_t other = 0; other < cells && key == 0; ++other)
                if (_symbols[other] != nullptr && _symbols[other]->MatchKey() != 0 && symbol->Equals(_symbols[other]))
                    key = _keys[other];
            for (std::size_t earlier = 0; earlier < cell && key == 0; ++earlier)
                if (_symbols[earlier] != nullptr && _symbols[earlier]->MatchKey() == 0 && symbol->Equals(_symbols[earlier]))
                    key = _keys[earlier];
            _keys[cell] = key != 0 ? key : own++;
        }
    }

    static constexpr std::size_t kInlineCells = 64, kInlineReels = 16;
    const SlotSymbol* _inlineSymbols[kInlineCells];
    std::uint8_t _inlineTypes[kInlineCells];
    std::uint32_t _inlineKeys[kInlineCells];
    std::size_t _inlineOffsets[kInlineReels + 1];
    const SlotSymbol** _symbols = _inlineSymbols;
    std::uint8_t* _types = _inlineTypes;
    std::uint32_t* _keys = _inlineKeys;
    std::size_t* _offsets = _inlineOffsets;
    bool _wildLines = false;
};

// Records a chain of length cells from the leftmost reel paying payout.
void AddLineHit(const SlotSymbol* hitSymbol, std::int32_t length, std::int32_t wilds, std::int64_t payout,
                const std::vector<std::int32_t>& line, std::size_t lineIndex, HitSink<KVSlotLinesHitResult>& hits) {
    auto& hit = hits.Next();
    hit.HitPositions.AssignLine(line, static_cast<std::size_t>(length));
    hit.Set(static_cast<std::int32_t>(lineIndex), std::span<const std::int32_t>(line), length, wilds, hitSymbol, payout);
}

// A chain of length cells from the leftmost reel, when its payout is above 0.
inline void RecordLineHit(const SlotSymbol* hitSymbol, std::int32_t length, std::int32_t wilds,
                          const std::vector<std::int32_t>& line, std::size_t lineIndex,
                          HitSink<KVSlotLinesHitResult>& hits) {
    const auto payout = hitSymbol->GetPayoutForChainHitLength(length);
    if (payout > 0) [[unlikely]]
        AddLineHit(hitSymbol, length, wilds, payout, line, lineIndex, hits);
}

// A pay line's chain from the leftmost reel: its symbol (none when the line starts none), its length
// and its wilds.
struct LineChain {
    const SlotSymbol* symbol = nullptr;
    std::int32_t length = 0, wilds = 0;
};

// One walk of a pay line's cells from the leftmost reel for the hit symbols of one match type:
// leading wilds, then the first symbol of that type, then equal symbols and wilds.
template <MT Variant, class Screen, class Cell>
[[gnu::always_inline]] inline LineChain ChainOf(const Screen& flat, const Cell* cells, std::size_t count) {
    std::size_t reel = 0;
    // Leading wilds (a wild line starts its own chain).
    while (reel < count && FlatScreen::IsWild(flat.Type(cells[reel])) &&
           flat.Type(cells[reel]) != static_cast<std::uint8_t>(Variant))
        ++reel;
    if (reel == count || flat.Type(cells[reel]) != static_cast<std::uint8_t>(Variant)) return {};
    const SlotSymbol* hitSymbol = flat.Symbol(cells[reel]);
    const std::uint32_t hitKey = flat.Key(cells[reel]);
    auto wilds = static_cast<std::int32_t>(reel);
    for (++reel; reel < count; ++reel) {
        const std::size_t cell = cells[reel];
        const std::uint8_t type = flat.Type(cell);
        if (FlatScreen::IsWild(type)) {
            ++wilds;  // a wild line after the first counts as a wild even in its own chain
        } else if (type == FlatScreen::kEmptyCell || flat.Key(cell) != hitKey) {
            break;
        }
    }
    return {hitSymbol, static_cast<std::int32_t>(reel), wilds};
}

// The walk of one match type's chain on a line, its hit recorded when it pays.
template <MT Variant, class Screen, class Cell>
[[gnu::always_inline]] inline void WalkLine(const Screen& flat, const Cell* cells, std::size_t count,
                                            const std::vector<std::int32_t>& line, std::size_t lineIndex,
                                            HitSink<KVSlotLinesHitResult>& hits) {
    const LineChain chain = ChainOf<Variant>(flat, cells, count);
    if (chain.symbol != nullptr) RecordLineHit(chain.symbol, chain.length, chain.wilds, line, lineIndex, hits);
}

}  // namespace

namespace {

// A screen every cell of which holds a numbered symbol that is not a wild, read into the matching
// number of each cell: on such a screen a pay line's chain is the run of its first cell's number,
// when that cell holds a LINE symbol, and needs no wild rules.
class QuickScreen {
public:
    static constexpr std::size_t kMaxReels = 16, kMaxRows = 8;

    // False for a screen the quick walk cannot take (an empty cell, a wild, a symbol no configuration
    // numbered, more reels or rows than the arrays hold).
    bool Read(const SlotGrid& screen) {
        const std::size_t reels = screen.size();
        if (reels > kMaxReels) return false;
        std::uint32_t unfit = 0;
        for (std::size_t reel = 0; reel < reels; ++reel)
            if (!ReadReel<0>(screen[reel], reel, unfit)) return false;
        return Fits(unfit);
    }
    // Read for a screen of Reels reels, the reels unrolled, and the cells of each reel of Rows rows
    // too (0: none).
    template <std::size_t Reels, std::size_t Rows>
    [[gnu::always_inline]] bool ReadReels(const SlotGrid& screen) {
        static_assert(Reels <= kMaxReels && Rows <= kMaxRows);
        const std::vector<SlotSymbolInstance>* reels = screen.data();
        std::uint32_t unfit = 0;
        const bool read = [&]<std::size_t... Reel>(std::index_sequence<Reel...>) {
            return (ReadReel<Rows>(reels[Reel], Reel, unfit) && ...);
        }(std::make_index_sequence<Reels>());
        return read && Fits(unfit);
    }
    // ReadReels for a screen of Reels reels: most machines have 3 or 4 rows on every reel, a reel of
    // another height takes a loop.
    template <std::size_t Reels>
    [[gnu::always_inline]] bool ReadScreen(const SlotGrid& screen) {
        switch (screen[0].size()) {
            case 3:
                return ReadReels<Reels, 3>(screen);
            case 4:
                return ReadReels<Reels, 4>(screen);
            default:
                return ReadReels<Reels, 0>(screen);
        }
    }
    std::size_t Rows(std::size_t reel) const { return _rows[reel]; }
    std::uint32_t Key(std::size_t reel, std::size_t row) const { return _keys[reel * kMaxRows + row]; }
    // The numbers reel by reel, kMaxRows a reel.
    const std::uint32_t* Keys() const { return _keys; }
    // The symbol of a row of the first reel.
    const SlotSymbol* First(std::size_t row) const { return _first[row]; }

private:
    // One reel's numbers, its cells unrolled when it has Rows rows; unfit collects key - 1 of every
    // cell. False for an empty cell or too many rows.
    template <std::size_t Rows>
    [[gnu::always_inline]] bool ReadReel(const std::vector<SlotSymbolInstance>& column, std::size_t reel,
                                         std::uint32_t& unfit) {
        const SlotSymbolInstance* cells = column.data();
        std::uint32_t* keys = _keys + reel * kMaxRows;
        const auto readCell = [&](std::size_t row) {
            const SlotSymbol* symbol = cells[row].Symbol();
            if (symbol == nullptr) return false;
            if (reel == 0) _first[row] = symbol;
            const std::uint32_t key = symbol->PlainLineKey();
            keys[row] = key;
            unfit |= key - 1;
            return true;
        };
        if (Rows != 0 && column.size() == Rows) {
            _rows[reel] = Rows;
            for (std::size_t row = 0; row < Rows; ++row)
                if (!readCell(row)) return false;
            return true;
        }
        const std::size_t rows = column.size();
        if (rows > kMaxRows) return false;
        _rows[reel] = rows;
        for (std::size_t row = 0; row < rows; ++row)
            if (!readCell(row)) return false;
        return true;
    }
    // Every key was at least 1 (a wild's and an unnumbered symbol's are 0). Keys are counted from 1
    // by matching name, so none comes near the top bit; one that did would only send the screen to
    // the walk with wilds, which finds the same hits.
    static bool Fits(std::uint32_t unfit) { return (unfit >> 31) == 0; }

    std::uint32_t _keys[kMaxReels * kMaxRows];
    std::size_t _rows[kMaxReels];
    const SlotSymbol* _first[kMaxRows];
};

// A quick screen's walk of the lines: the screen read, the screen itself (for the error of a row
// beyond its reel) and where the hits go. The rare paths take it by reference, which keeps the loop
// over the lines from holding each part in a register of its own.
struct QuickWalk {
    const QuickScreen& quick;
    const SlotGrid& screen;
    HitSink<KVSlotLinesHitResult>& hits;
};

// One line on a quick screen, any length: the whole line must lie on the screen, even past the end
// of a chain (a row beyond its reel, or a line longer than the screen, throws std::out_of_range).
inline void QuickLine(const QuickWalk& walk, const std::vector<std::int32_t>& line, std::size_t lineIndex) {
    const QuickScreen& quick = walk.quick;
    const SlotGrid& screen = walk.screen;
    const std::size_t count = line.size();
    if (count > screen.size()) (void)screen.at(count - 1);
    if (count == 0) return;
    const auto first = static_cast<std::size_t>(line[0]);
    if (first >= quick.Rows(0)) (void)screen[0].at(first);
    const std::uint32_t key = quick.Key(0, first);
    std::int32_t length = 1;
    bool chained = true;
    for (std::size_t reel = 1; reel < count; ++reel) {
        const auto row = static_cast<std::size_t>(line[reel]);
        if (row >= quick.Rows(reel)) (void)screen[reel].at(row);
        chained &= quick.Key(reel, row) == key;
        length += chained;
    }
    // Shorter chains pay nothing, and a symbol other than a LINE symbol starts none.
    const SlotSymbol* symbol = quick.First(first);
    if (length >= symbol->PlainLineStart()) RecordLineHit(symbol, length, 0, line, lineIndex, walk.hits);
}

// The same, out of the way of the lines of full length: a line of another length, or one with a row
// beyond its reel (which throws).
[[gnu::cold, gnu::noinline]] void QuickLineAside(const QuickWalk& walk, const std::vector<std::int32_t>& line,
                                                  std::size_t lineIndex) {
    QuickLine(walk, line, lineIndex);
}

// The lines on a quick screen of Reels reels. A line of one entry per reel (every line of a machine
// whose lines the loader checked) is walked unrolled: its rows are checked against their reels in one
// test, and its chain length counted without a branch; other lines take QuickLine.
template <std::size_t Reels>
void QuickLines(const QuickWalk& walk, const std::vector<std::vector<std::int32_t>>& lines) {
    const QuickScreen& quick = walk.quick;
    // Read once: recording a hit could, as far as the compiler knows, change the lists.
    auto next = lines.begin();
    const auto end = lines.end();
    for (std::size_t lineIndex = 0; next != end; ++next, ++lineIndex) {
        const auto& line = *next;
        const std::int32_t* entries = line.data();
        // The size test as a comparison of addresses, which saves the subtraction (as integers: a
        // shorter line's storage does not reach that far, an empty one may have none).
        if (reinterpret_cast<std::uintptr_t>(entries) + Reels * sizeof(std::int32_t) !=
            reinterpret_cast<std::uintptr_t>(std::to_address(line.end()))) [[unlikely]] {
            QuickLineAside(walk, line, lineIndex);
            continue;
        }
        std::size_t row[Reels];
        bool outside = false;
        for (std::size_t reel = 0; reel < Reels; ++reel) {
            row[reel] = static_cast<std::size_t>(entries[reel]);
            outside |= row[reel] >= quick.Rows(reel);
        }
        if (outside) [[unlikely]] {
            QuickLineAside(walk, line, lineIndex);  // throws std::out_of_range
            continue;
        }
        // The chain ends at the first reel whose number differs, found from the right without a
        // branch.
        const std::uint32_t key = quick.Key(0, row[0]);
        auto length = static_cast<std::int32_t>(Reels);
        for (std::size_t reel = Reels - 1; reel > 0; --reel)
            length = quick.Key(reel, row[reel]) != key ? static_cast<std::int32_t>(reel) : length;
        const SlotSymbol* symbol = quick.First(row[0]);
        if (length >= symbol->PlainLineStart()) RecordLineHit(symbol, length, 0, line, lineIndex, walk.hits);
    }
}

// The lines of a screen of Reels reels when the quick walk can take the screen; false when it cannot.
template <std::size_t Reels>
bool QuickLinesOf(const SlotGrid& screen, const std::vector<std::vector<std::int32_t>>& lines,
                  HitSink<KVSlotLinesHitResult>& hits) {
    QuickScreen quick;
    if (!quick.ReadScreen<Reels>(screen)) return false;
    QuickLines<Reels>(QuickWalk{quick, screen, hits}, lines);
    return true;
}

// A call clang is told to inline whatever its size (GCC decides on its own).
#if defined(__clang__)
#define KV_INLINE_CALL [[clang::always_inline]]
#else
#define KV_INLINE_CALL
#endif

// RecordLineHit for the compiled walk, whose lines have one entry per reel of its Reels reels: out of
// line, so that the walk's loop keeps its registers, and in one body, the hit taken and its cells
// written (every reel of the line, a count known here) without a further call.
template <std::size_t Reels>
[[gnu::noinline]] void RecordCompiledLineHit(const SlotSymbol* hitSymbol, std::int32_t length, std::int32_t wilds,
                                             const std::vector<std::vector<std::int32_t>>& lines,
                                             std::size_t lineIndex, HitSink<KVSlotLinesHitResult>& hits) {
    const auto payout = hitSymbol->GetPayoutForChainHitLength(length);
    if (payout <= 0) [[likely]]
        return;
    const auto& line = lines[lineIndex];
    KVSlotLinesHitResult* hit = nullptr;
    KV_INLINE_CALL hit = &hits.Next();
    // A hit holds room for a line of every machine's reels (SlotPositionList::kInline); told so, the
    // inlined write takes every reel of the line in one unrolled stretch.
    auto& cells = hit->HitPositions;
    if (cells.capacity() >= Reels) [[likely]] {
        KV_INLINE_CALL cells.AssignLine(std::span<const std::int32_t>(line.data(), Reels),
                                        static_cast<std::size_t>(length));
    } else {
        cells.AssignLine(line, static_cast<std::size_t>(length));
    }
    hit->Set(static_cast<std::int32_t>(lineIndex), std::span<const std::int32_t>(line), length, wilds, hitSymbol, payout);
}

// What the compiled walk did with a screen.
enum class CompiledWalk {
    kDone,
    kNotQuick,  // the screen needs the walk with wilds
    kAside,     // a line does not lie on the screen: the per-line walk throws
};

// The compiled lines on a screen of Reels reels with wilds or empty cells: the walk with wilds over
// the compiled cells, out of the plain screen's way.
template <std::size_t Reels>
[[gnu::noinline]] CompiledWalk CompiledWildLinesOf(const SlotGrid& screen,
                                                   const NormalLineHitChecker::CompiledLines& compiled,
                                                   const std::vector<std::vector<std::int32_t>>& lines,
                                                   HitSink<KVSlotLinesHitResult>& hits) {
    FlatScreen flat{FlatScreen::Unread{}};
    std::size_t rows[Reels];
    if (!flat.ReadStrided<Reels, QuickScreen::kMaxRows>(screen, rows)) return CompiledWalk::kNotQuick;
    bool outside = false;
    for (std::size_t reel = 0; reel < Reels; ++reel) outside |= rows[reel] < compiled.rowsNeeded[reel];
    if (outside) [[unlikely]]
        return CompiledWalk::kAside;
    const bool wildLines = flat.WildLines();
    const std::uint8_t* cell = compiled.cells.data();
    const std::size_t count = compiled.lines;
    for (std::size_t lineIndex = 0; lineIndex < count; ++lineIndex, cell += Reels) {
        const auto& line = lines[lineIndex];
        WalkLine<MT::LINE>(flat, cell, Reels, line, lineIndex, hits);
        // Without a WILD_LINE symbol on the screen the second walk finds nothing.
        if (wildLines) WalkLine<MT::WILD_LINE>(flat, cell, Reels, line, lineIndex, hits);
    }
    return CompiledWalk::kDone;
}

// The compiled lines on a screen of Reels reels: the screen read as the quick walk reads it, its
// reels' rows checked once against those the lines need, and each line's chain found from its cells
// without a test of its length or rows.
template <std::size_t Reels>
CompiledWalk CompiledLinesOf(const SlotGrid& screen, const NormalLineHitChecker::CompiledLines& compiled,
                             const std::vector<std::vector<std::int32_t>>& lines,
                             HitSink<KVSlotLinesHitResult>& hits) {
    static_assert(NormalLineHitChecker::CompiledLines::kMaxRows == QuickScreen::kMaxRows);
    QuickScreen quick;
    const bool read = quick.ReadScreen<Reels>(screen);
    // Read into locals: recording a hit could, as far as the compiler knows, change the table.
    const std::uint8_t* cell = compiled.cells.data();
    const std::size_t count = compiled.lines;
    if (!read) return CompiledWildLinesOf<Reels>(screen, compiled, lines, hits);
    bool outside = false;
    for (std::size_t reel = 0; reel < Reels; ++reel) outside |= quick.Rows(reel) < compiled.rowsNeeded[reel];
    if (outside) [[unlikely]]
        return CompiledWalk::kAside;
    const std::uint32_t* const keys = quick.Keys();
    for (std::size_t lineIndex = 0; lineIndex < count; ++lineIndex, cell += Reels) {
        // The chain ends at the first reel whose number differs, found from the right without a branch.
        const std::uint32_t key = keys[cell[0]];
        auto length = static_cast<std::int32_t>(Reels);
        for (std::size_t reel = Reels - 1; reel > 0; --reel)
            length = keys[cell[reel]] != key ? static_cast<std::int32_t>(reel) : length;
        // The first reel's cell is its row.
        const SlotSymbol* symbol = quick.First(cell[0]);
        if (length >= symbol->PlainLineStart()) [[unlikely]]
            RecordCompiledLineHit<Reels>(symbol, length, 0, lines, lineIndex, hits);
    }
    return CompiledWalk::kDone;
}

// Lines as sets: a machine of 10 to 64 lines (CompiledLines::lineSets) evaluates a screen's lines at
// once as sets of lines, bit i for line i. The lines through each cell are known (linesThrough), so the
// lines that start with a symbol and run on to its first paying length are the AND of a few words; only
// those lines (few) are then walked one by one, in line order, with the rules of the walk line by line,
// and give its hits in its order. Rows is the rows every reel's lines use, unrolled (0: each reel's
// own, rowsNeeded).

// A screen of Reels reels read once for the sets and the walks: per cell of the compiled table
// (kStride rows a reel) its match type (FlatScreen::kEmptyCell for none) and matching number (0 for
// none), in arrays of the reader's own, so that no pointer to them is loaded per cell. A cell's symbol
// is read from the screen again where a chain starts.
class LineScreen {
public:
    static constexpr std::size_t kStride = NormalLineHitChecker::CompiledLines::kMaxRows;

    // False, with the screen partly read, for a reel of more than kStride rows or an unnumbered symbol
    // (matched by name: the walk with wilds numbers it).
    template <std::size_t Reels>
    [[gnu::always_inline]] bool Read(const SlotGrid& screen) {
        static_assert(Reels <= NormalLineHitChecker::CompiledLines::kMaxReels);
        const std::vector<SlotSymbolInstance>* reels = screen.data();
        _reels = reels;
        // The cells' match types ORed: WILD and WILD_LINE set bit 0, an empty cell bit 2; and key - 1 of
        // every numbered cell ORed, whose top bit an unnumbered one sets (numbers are counted from 1 and
        // come nowhere near it).
        std::uint32_t types = 0, unfit = 0;
        const bool read = [&]<std::size_t... Reel>(std::index_sequence<Reel...>) {
            return (ReadReel(reels[Reel], Reel, types, unfit) && ...);
        }(std::make_index_sequence<Reels>());
        static_assert(static_cast<int>(MT::WILD) == 1 && static_cast<int>(MT::WILD_LINE) == 3 &&
                      static_cast<int>(MT::LINE) == 0 && static_cast<int>(MT::SCATTER) == 2 &&
                      FlatScreen::kEmptyCell == 4);
        _plain = (types & 0b101u) == 0;
        // A WILD_LINE, or a WILD with a SCATTER: the walk for WILD_LINE chains then runs, and finds
        // nothing without a WILD_LINE.
        _wildLines = (types & 0b11u) == 0b11u;
        return read && (unfit >> 31) == 0;
    }
    std::size_t Rows(std::size_t reel) const { return _rows[reel]; }
    // No wild and no empty cell: a line's chain is the run of its first cell's number.
    bool Plain() const { return _plain; }
    bool WildLines() const { return _wildLines; }
    const SlotSymbol* Symbol(std::size_t cell) const { return _reels[cell / kStride][cell % kStride].Symbol(); }
    std::uint8_t Type(std::size_t cell) const { return _types[cell]; }
    std::uint32_t Key(std::size_t cell) const { return _keys[cell]; }
    const std::uint32_t* Keys() const { return _keys; }

private:
    [[gnu::always_inline]] bool ReadReel(const std::vector<SlotSymbolInstance>& column, std::size_t reel,
                                         std::uint32_t& types, std::uint32_t& unfit) {
        const std::size_t rows = column.size();
        if (rows > kStride) return false;
        _rows[reel] = rows;
        const SlotSymbolInstance* cells = column.data();
        const auto readCell = [&](std::size_t row) {
            const std::size_t cell = reel * kStride + row;
            const SlotSymbol* symbol = cells[row].Symbol();
            std::uint8_t type = FlatScreen::kEmptyCell;
            std::uint32_t key = 0;
            if (symbol != nullptr) [[likely]] {
                type = static_cast<std::uint8_t>(symbol->matchType);
                key = symbol->MatchKey();
                unfit |= key - 1;
            }
            _types[cell] = type;
            _keys[cell] = key;
            types |= type;
        };
        // Most reels have 3 or 4 rows: their cells unrolled.
        if (rows == 3) {
            for (std::size_t row = 0; row < 3; ++row) readCell(row);
        } else if (rows == 4) {
            for (std::size_t row = 0; row < 4; ++row) readCell(row);
        } else {
            for (std::size_t row = 0; row < rows; ++row) readCell(row);
        }
        return true;
    }
    const std::vector<SlotSymbolInstance>* _reels = nullptr;
    std::uint32_t _keys[NormalLineHitChecker::CompiledLines::kMaxReels * kStride];
    std::uint8_t _types[NormalLineHitChecker::CompiledLines::kMaxReels * kStride];
    std::size_t _rows[NormalLineHitChecker::CompiledLines::kMaxReels];
    bool _plain = false, _wildLines = false;
};

// The lines through a cell of the reel holding number key, without a branch per cell.
template <std::size_t Rows>
[[gnu::always_inline]] inline std::uint64_t LinesThroughNumber(const std::uint64_t* through, const std::uint32_t* keys,
                                                                std::size_t reel, std::size_t rows, std::uint32_t key) {
    const std::uint64_t* lines = through + reel * LineScreen::kStride;
    const std::uint32_t* numbers = keys + reel * LineScreen::kStride;
    if constexpr (Rows != 0) {
        return [&]<std::size_t... Row>(std::index_sequence<Row...>) {
            return ((numbers[Row] == key ? lines[Row] : 0) | ...);
        }(std::make_index_sequence<Rows>());
    } else {
        std::uint64_t found = 0;
        for (std::size_t row = 0; row < rows; ++row) found |= numbers[row] == key ? lines[row] : 0;
        return found;
    }
}

// The lines of a screen without wilds or empty cells that hit: those through a row of the first reel
// that run its number on to its symbol's first paying length.
template <std::size_t Reels, std::size_t Rows>
std::uint64_t PlainLinesThatHit(const LineScreen& cells, const NormalLineHitChecker::CompiledLines& compiled) {
    const std::uint64_t* through = compiled.linesThrough;
    const std::uint32_t* keys = cells.Keys();
    const std::size_t* rows = compiled.rowsNeeded;
    std::uint64_t hit = 0;
    for (std::size_t first = 0; first < (Rows != 0 ? Rows : rows[0]); ++first) {
        const std::int32_t start = cells.Symbol(first)->PlainLineStart();
        if (start > static_cast<std::int32_t>(Reels)) continue;  // no chain of it pays on these lines
        std::uint64_t lines = through[first];
        for (std::size_t reel = 1; reel < static_cast<std::size_t>(start); ++reel)
            lines &= LinesThroughNumber<Rows>(through, keys, reel, rows[reel], keys[first]);
        hit |= lines;
    }
    return hit;
}

// The lines of a screen with wilds or empty cells that the walk with wilds may find a hit on: every line
// it finds one on, and a few more. A LINE hit needs the line's leading cells wild, then a LINE symbol,
// then wilds and cells of that symbol's number up to its first paying length (counted with the leading
// wilds); a WILD_LINE hit needs the leading cells WILD, then a WILD_LINE symbol, and may pay from one
// cell. So for each reel in turn, over the lines whose cells before it are all wild: the lines through
// each of its LINE cells that run on to that symbol's paying length, and the lines through its
// WILD_LINE cells after only WILD cells.
template <std::size_t Reels, std::size_t Rows>
std::uint64_t WildLinesThatMayHit(const LineScreen& cells, const NormalLineHitChecker::CompiledLines& compiled) {
    constexpr std::size_t kStride = LineScreen::kStride;
    constexpr auto kLine = static_cast<std::uint8_t>(MT::LINE), kWild = static_cast<std::uint8_t>(MT::WILD),
                   kWildLine = static_cast<std::uint8_t>(MT::WILD_LINE);
    const std::uint64_t* through = compiled.linesThrough;
    const std::size_t* rows = compiled.rowsNeeded;
    const auto rowsOf = [&](std::size_t reel) { return Rows != 0 ? Rows : rows[reel]; };
    // Per reel the lines through a wild of either kind, and (for WILD_LINE chains) through a WILD.
    std::uint64_t wild[Reels], plainWild[Reels] = {};
    for (std::size_t reel = 0; reel < Reels; ++reel) {
        std::uint64_t any = 0;
        for (std::size_t cell = reel * kStride; cell < reel * kStride + rowsOf(reel); ++cell)
            any |= FlatScreen::IsWild(cells.Type(cell)) ? through[cell] : 0;
        wild[reel] = any;
    }
    if (cells.WildLines()) {
        for (std::size_t reel = 0; reel < Reels; ++reel)
            for (std::size_t cell = reel * kStride; cell < reel * kStride + rowsOf(reel); ++cell)
                plainWild[reel] |= cells.Type(cell) == kWild ? through[cell] : 0;
    }
    std::uint64_t found = 0, leadingWilds = ~std::uint64_t{0}, leadingPlainWilds = ~std::uint64_t{0};
    for (std::size_t reel = 0; reel < Reels && leadingWilds != 0; ++reel) {
        for (std::size_t cell = reel * kStride; cell < reel * kStride + rowsOf(reel); ++cell) {
            const std::uint8_t type = cells.Type(cell);
            if (type == kWildLine) found |= leadingPlainWilds & through[cell];
            if (type != kLine) continue;
            std::uint64_t lines = leadingWilds & through[cell];
            const std::int32_t start = cells.Symbol(cell)->PlainLineStart();
            if (lines == 0 || start > static_cast<std::int32_t>(Reels)) continue;
            // An empty cell's number is 0, which no symbol has.
            for (std::size_t next = reel + 1; next < static_cast<std::size_t>(start); ++next)
                lines &= wild[next] | LinesThroughNumber<Rows>(through, cells.Keys(), next, rows[next], cells.Key(cell));
            found |= lines;
        }
        leadingWilds &= wild[reel];
        leadingPlainWilds &= plainWild[reel];
    }
    return found;
}

// The lines of a screen of Reels reels evaluated as sets, for the compiled lines' rows.
template <std::size_t Reels, std::size_t Rows>
[[gnu::always_inline]] inline std::uint64_t LinesThatMayHit(const LineScreen& cells,
                                                            const NormalLineHitChecker::CompiledLines& compiled) {
    return cells.Plain() ? PlainLinesThatHit<Reels, Rows>(cells, compiled)
                         : WildLinesThatMayHit<Reels, Rows>(cells, compiled);
}

// The compiled lines of a machine of 10 to 64 lines on a screen of Reels reels, as sets: the screen
// read once, its reels' rows checked once against those the lines need, the lines that may hit found
// at once and walked, as the walk line by line walks them (a screen without wilds by its numbers alone).
template <std::size_t Reels>
CompiledWalk CompiledLineSetsOf(const SlotGrid& screen, const NormalLineHitChecker::CompiledLines& compiled,
                                const std::vector<std::vector<std::int32_t>>& lines,
                                HitSink<KVSlotLinesHitResult>& hits) {
    LineScreen cells;
    if (!cells.Read<Reels>(screen)) return CompiledWalk::kNotQuick;
    bool outside = false;
    for (std::size_t reel = 0; reel < Reels; ++reel) outside |= cells.Rows(reel) < compiled.rowsNeeded[reel];
    if (outside) [[unlikely]]
        return CompiledWalk::kAside;
    std::uint64_t found = 0;
    switch (compiled.setRows) {
        case 3:
            found = LinesThatMayHit<Reels, 3>(cells, compiled);
            break;
        case 4:
            found = LinesThatMayHit<Reels, 4>(cells, compiled);
            break;
        default:
            found = LinesThatMayHit<Reels, 0>(cells, compiled);
            break;
    }
    const std::uint8_t* table = compiled.cells.data();
    const std::uint32_t* keys = cells.Keys();
    const bool plain = cells.Plain(), wildLines = cells.WildLines();
    for (; found != 0; found &= found - 1) {
        const auto lineIndex = static_cast<std::size_t>(std::countr_zero(found));
        const std::uint8_t* line = table + lineIndex * Reels;
        if (plain) {
            // The chain ends at the first reel whose number differs, found from the right without a branch.
            const std::uint32_t key = keys[line[0]];
            auto length = static_cast<std::int32_t>(Reels);
            for (std::size_t reel = Reels - 1; reel > 0; --reel)
                length = keys[line[reel]] != key ? static_cast<std::int32_t>(reel) : length;
            RecordCompiledLineHit<Reels>(cells.Symbol(line[0]), length, 0, lines, lineIndex, hits);
            continue;
        }
        if (const LineChain chain = ChainOf<MT::LINE>(cells, line, Reels); chain.symbol != nullptr)
            RecordCompiledLineHit<Reels>(chain.symbol, chain.length, chain.wilds, lines, lineIndex, hits);
        // Without a WILD_LINE symbol on the screen the second walk finds nothing.
        if (!wildLines) continue;
        if (const LineChain chain = ChainOf<MT::WILD_LINE>(cells, line, Reels); chain.symbol != nullptr)
            RecordCompiledLineHit<Reels>(chain.symbol, chain.length, chain.wilds, lines, lineIndex, hits);
    }
    return CompiledWalk::kDone;
}

}  // namespace

void NormalLineHitChecker::Compile() const {
    const auto& lines = linesManager->Lines();
    _compiled.generation = linesManager->lines.Generation();
    _compiled.reels = 0;
    _compiled.walk = 0;
    _compiled.lines = 0;
    _compiled.lineSets = false;
    _compiled.cells.clear();
    // Only lists of lines of 3 to 6 entries, one per reel, every row within the table, compile.
    if (lines.empty()) return;
    const std::size_t reels = lines.front().size();
    if (reels < 3 || reels > CompiledLines::kMaxReels) return;
    std::size_t rowsNeeded[CompiledLines::kMaxReels] = {};
    _compiled.cells.reserve(lines.size() * reels);
    for (const auto& line : lines) {
        if (line.size() != reels) return;
        for (std::size_t reel = 0; reel < reels; ++reel) {
            const std::int32_t row = line[reel];
            if (row < 0 || static_cast<std::size_t>(row) >= CompiledLines::kMaxRows) return;
            rowsNeeded[reel] = std::max(rowsNeeded[reel], static_cast<std::size_t>(row) + 1);
            const std::size_t cell = reel * CompiledLines::kMaxRows + static_cast<std::size_t>(row);
            _compiled.cells.push_back(static_cast<std::uint8_t>(cell));
        }
    }
    std::copy(std::begin(rowsNeeded), std::end(rowsNeeded), _compiled.rowsNeeded);
    _compiled.lines = lines.size();
    _compiled.reels = reels;
    // The lines through each cell, for a screen's lines evaluated as sets.
    std::fill(std::begin(_compiled.linesThrough), std::end(_compiled.linesThrough), 0);
    _compiled.lineSets = lines.size() >= CompiledLines::kMinSetLines && lines.size() <= CompiledLines::kMaxSetLines;
    _compiled.walk = reels + (_compiled.lineSets ? CompiledLines::kMaxReels : 0);
    if (!_compiled.lineSets) return;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex)
        for (std::size_t reel = 0; reel < reels; ++reel)
            _compiled.linesThrough[_compiled.cells[lineIndex * reels + reel]] |= std::uint64_t{1} << lineIndex;
    const bool sameRows =
        std::all_of(rowsNeeded + 1, rowsNeeded + reels, [&](std::size_t rows) { return rows == rowsNeeded[0]; });
    _compiled.setRows = sameRows ? rowsNeeded[0] : 0;
}

void NormalLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    const auto& lines = RequireLines().Lines();
    // The lines compiled for the screen's reels take the compiled walk; a screen with wilds goes
    // straight to the walk with wilds.
    const CompiledLines& compiled = Compiled();
    if (compiled.reels == screen.size()) {
        CompiledWalk walked = CompiledWalk::kAside;
        switch (compiled.walk) {
            case 3:
                walked = CompiledLinesOf<3>(screen, compiled, lines, hits);
                break;
            case 4:
                walked = CompiledLinesOf<4>(screen, compiled, lines, hits);
                break;
            case 5:
                walked = CompiledLinesOf<5>(screen, compiled, lines, hits);
                break;
            case 6:
                walked = CompiledLinesOf<6>(screen, compiled, lines, hits);
                break;
            case 3 + CompiledLines::kMaxReels:
                walked = CompiledLineSetsOf<3>(screen, compiled, lines, hits);
                break;
            case 4 + CompiledLines::kMaxReels:
                walked = CompiledLineSetsOf<4>(screen, compiled, lines, hits);
                break;
            case 5 + CompiledLines::kMaxReels:
                walked = CompiledLineSetsOf<5>(screen, compiled, lines, hits);
                break;
            case 6 + CompiledLines::kMaxReels:
                walked = CompiledLineSetsOf<6>(screen, compiled, lines, hits);
                break;
            default:
                break;
        }
        if (walked == CompiledWalk::kDone) return;
        if (walked == CompiledWalk::kNotQuick) return FindLineHitsWithWilds(screen, lines, hits);
    }
    // Machines have 3 to 6 reels: their lines take the unrolled walk.
    switch (screen.size()) {
        case 3:
            if (QuickLinesOf<3>(screen, lines, hits)) return;
            break;
        case 4:
            if (QuickLinesOf<4>(screen, lines, hits)) return;
            break;
        case 5:
            if (QuickLinesOf<5>(screen, lines, hits)) return;
            break;
        case 6:
            if (QuickLinesOf<6>(screen, lines, hits)) return;
            break;
        default: {
            QuickScreen quick;
            if (quick.Read(screen)) {
                const QuickWalk walk{quick, screen, hits};
                const std::vector<std::int32_t>* const begin = lines.data();
                const std::size_t lineCount = lines.size();
                for (std::size_t lineIndex = 0; lineIndex < lineCount; ++lineIndex)
                    QuickLine(walk, begin[lineIndex], lineIndex);
                return;
            }
        }
    }
    FindLineHitsWithWilds(screen, lines, hits);
}

void NormalLineHitChecker::FindLineHitsWithWilds(const SlotGrid& screen,
                                                 const std::vector<std::vector<std::int32_t>>& lines,
                                                 HitSink<KVSlotLinesHitResult>& hits) {
    const FlatScreen flat(screen);
    constexpr std::size_t kShortLine = 16;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const auto& line = lines[lineIndex];
        const std::size_t count = line.size();
        if (count > screen.size()) (void)screen.at(count - 1);
        // The line's cells, found once for both walks.
        std::size_t inlineCells[kShortLine];
        std::size_t* cells = inlineCells;
        if (count > kShortLine) {
            thread_local std::vector<std::size_t> wideCells;
            wideCells.resize(count);
            cells = wideCells.data();
        }
        for (std::size_t reel = 0; reel < count; ++reel)
            cells[reel] = flat.Cell(screen, reel, static_cast<std::size_t>(line[reel]));
        WalkLine<MT::LINE>(flat, cells, count, line, lineIndex, hits);
        // Without a WILD_LINE symbol on the screen the second walk finds nothing.
        if (flat.WildLines()) WalkLine<MT::WILD_LINE>(flat, cells, count, line, lineIndex, hits);
    }
}

void ScatterLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    const auto& lines = RequireLines().Lines();
    const std::size_t reels = screen.size();
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const auto& line = lines[lineIndex];
        const auto cellAt = [&](std::size_t reel) -> const SlotSymbol* {
            const auto row = static_cast<std::size_t>(line.at(reel));
            return row < screen[reel].size() ? screen[reel][row].Symbol() : nullptr;
        };
        for (std::size_t first = 0; first < reels; ++first) {
            const SlotSymbol* symbol = cellAt(first);
            if (symbol == nullptr) continue;
            bool seenBefore = false;
            for (std::size_t earlier = 0; earlier < first && !seenBefore; ++earlier)
                seenBefore = symbol->Equals(cellAt(earlier));
            if (seenBefore) continue;
            auto& hit = hits.Next();
            for (std::size_t reel = first; reel < reels; ++reel)
                if (symbol->Equals(cellAt(reel))) hit.HitPositions.emplace_back(static_cast<std::int32_t>(reel), line[reel]);
            const auto count = static_cast<std::int32_t>(hit.HitPositions.size());
            const auto payout = symbol->GetPayoutForChainHitLength(count);
            if (payout > 0)
                hit.Set(static_cast<std::int32_t>(lineIndex), std::span<const std::int32_t>(line), count, 0, symbol,
                        payout);
            else
                hits.DropLast();
        }
    }
}

void MultiwaysLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    if (screen.empty()) return;
    const auto& firstReel = screen.front();
    for (std::size_t start = 0; start < firstReel.size(); ++start) {
        const SlotSymbol* symbol = firstReel[start].Symbol();
        if (symbol == nullptr || symbol->matchType != MT::LINE) continue;
        bool seenBefore = false;
        for (std::size_t earlier = 0; earlier < start && !seenBefore; ++earlier) {
            const SlotSymbol* other = firstReel[earlier].Symbol();
            seenBefore = other != nullptr && other->matchType == MT::LINE && symbol->Equals(other);
        }
        if (seenBefore) continue;

        auto& hit = hits.Next();
        auto& positions = hit.HitPositions;
        std::int32_t reached = 0;
        std::int32_t wilds = 0;
        std::int64_t ways = 1;
        for (std::size_t reel = 0; reel < screen.size(); ++reel) {
            std::int64_t count = 0;
            std::int32_t row = 0;
            for (const auto& instance : screen[reel]) {
                const SlotSymbol* cell = instance.Symbol();
                if (cell != nullptr) {
                    const bool wild = cell->matchType == MT::WILD;
                    if (wild || symbol->Equals(cell)) {
                        ++count;
                        if (wild) ++wilds;
                        positions.emplace_back(static_cast<std::int32_t>(reel), row);
                    }
                    row += cell->symbolSize;
                } else {
                    row += 1;
                }
            }
            if (count == 0) break;
            ++reached;
            ways = CheckedMul(ways, count);
        }
        const auto payout = symbol->GetPayoutForChainHitLength(reached);
        if (payout <= 0) {
            hits.DropLast();
            continue;
        }
        hit.Set(-1, std::span<const std::int32_t>(), reached, wilds, symbol, CheckedMul(payout, ways));
    }
}

namespace {

struct ClusterSearch {
    const SlotGrid& screen;
    std::vector<std::vector<char>>& visited;
    std::vector<std::vector<int>>& inSearch;
    int searchId;
    const SlotSymbol* start;
    SlotPositionList& collected;
    std::int32_t wilds = 0;

    void Visit(std::int64_t reel, std::int64_t row) {
        if (reel < 0 || reel >= static_cast<std::int64_t>(screen.size())) return;
        const auto& column = screen[static_cast<std::size_t>(reel)];
        if (row < 0 || row >= static_cast<std::int64_t>(column.size())) return;
        auto& mark = inSearch[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)];
        if (mark == searchId) return;
        const SlotSymbol* cell = column[static_cast<std::size_t>(row)].Symbol();
        if (cell == nullptr) return;
        const bool wild = cell->IsWild();
        if (!wild && !(cell->matchType != MT::SCATTER && start->Equals(cell))) return;
        mark = searchId;
        visited[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)] = 1;
        if (wild) ++wilds;
        collected.emplace_back(static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row));
        Visit(reel - 1, row);
        Visit(reel + 1, row);
        Visit(reel, row - 1);
        Visit(reel, row + 1);
    }
};

}  // namespace

// A screen's cells for the cluster searches when every symbol on it is numbered, flat and reel by
// reel: per cell the number a search compares (kJoinsAny for a wild, 0 for an empty cell or a
// scatter, which join no search), whether a search starts there (a LINE symbol), its position and its
// neighbours in the order a search takes them (the reel to the left, to the right, the row above,
// below; for none the pad cell after the last, whose number 0 joins no search), so that a search
// compares integers in flat arrays rather than following each cell's symbol or testing for an edge.
// Kept by the checker and made again only for a screen of another shape, so that a search allocates
// nothing once grown; the searches' marks are numbers that rise from call to call, so a cell is marked
// by this call's searches when its mark is above the call's first.
struct ClusterLineHitChecker::Cells {
    static constexpr std::uint32_t kJoinsAny = 0xFFFFFFFFu;
    std::vector<std::uint32_t> code;
    std::vector<char> starts;
    std::vector<std::uint64_t> mark;
    std::vector<SlotPosition> position;
    std::vector<std::array<std::uint32_t, 4>> neighbours;
    std::vector<std::size_t> rows;
    std::vector<SlotPosition> collected;
    std::uint64_t lastSearch = 0;
    // A screen of equal reels of at most 64 cells in all is also read into bit boards (cell
    // reel × rows + row): the wilds and, by number, the cells of each LINE symbol (the cells a search
    // starts from), so that a cluster is found by growing a board (Grow) and only a cluster that pays
    // is walked for its cells in the search's order.
    bool boards = false;
    std::size_t boardRows = 0;
    std::uint64_t allCells = 0, notTop = 0, notBottom = 0;
    // What a number read from a symbol puts on the boards, learnt from the symbol when first met (and
    // again when another symbol or match type comes with the number): its number for the searches and
    // its board (kNoBoard for a scatter, kWildBoard for a wild, else the LINE number's own).
    static constexpr std::uint32_t kNoBoard = 0, kWildBoard = 1;
    struct Number {
        const SlotSymbol* symbol = nullptr;
        std::uint32_t code = 0;
        std::uint16_t board = kNoBoard;
        MT type = MT::LINE;
    };
    std::vector<Number> numbers;
    std::vector<std::uint64_t> board{0, 0};
    // Per LINE number met, its number, board and symbol (the first met).
    struct Line {
        std::uint32_t key;
        std::uint32_t board;
        const SlotSymbol* symbol;
    };
    std::vector<Line> lines;
    // Two LINE symbols of one number were met: their clusters are told apart by the screen's cells.
    bool mixed = false;
    // The boards hold the screen searched last, and `paid` the cells of its paying clusters, so that
    // the search after a cascade reads again only the cells it may have changed.
    bool continues = false;
    std::uint64_t paid = 0;
    // The cells read empty: a refill may fill them on a reel where nothing paid.
    std::uint64_t empty = 0;
    // A paying cluster of a board search: its first cell in the search's order, its number and symbol.
    struct Found {
        std::uint32_t first;
        std::uint32_t key;
        std::int32_t size;
        const SlotSymbol* symbol;
        std::int64_t payout;
    };
    std::array<Found, 64> found;

    // The cluster's cells with every neighbour among joins added.
    std::uint64_t Grow(std::uint64_t cluster, std::uint64_t joins) const {
        return (cluster | cluster << boardRows | cluster >> boardRows | (cluster & notBottom) << 1 |
                (cluster & notTop) >> 1) &
               joins;
    }
    // The board's cells with their neighbours.
    std::uint64_t WithNeighbours(std::uint64_t cells) const { return Grow(cells, allCells); }
    std::uint64_t WildBoard() const { return board[kWildBoard]; }
    std::uint64_t StartBoard() const {
        std::uint64_t starts = 0;
        for (const Line& line : lines) starts |= board[line.board];
        return starts;
    }

    void Shape(const SlotGrid& screen) {
        rows.clear();
        position.clear();
        std::vector<std::size_t> first;
        for (std::size_t reel = 0; reel < screen.size(); ++reel) {
            first.push_back(position.size());
            rows.push_back(screen[reel].size());
            for (std::size_t row = 0; row < screen[reel].size(); ++row)
                position.emplace_back(static_cast<std::int32_t>(reel), static_cast<std::int32_t>(row));
        }
        neighbours.clear();
        const auto pad = static_cast<std::uint32_t>(position.size());
        for (std::size_t reel = 0; reel < screen.size(); ++reel)
            for (std::size_t row = 0; row < rows[reel]; ++row) {
                const auto at = [&](std::size_t r, std::size_t w) { return static_cast<std::uint32_t>(first[r] + w); };
                neighbours.push_back({reel > 0 && row < rows[reel - 1] ? at(reel - 1, row) : pad,
                                      reel + 1 < rows.size() && row < rows[reel + 1] ? at(reel + 1, row) : pad,
                                      row > 0 ? at(reel, row - 1) : pad, row + 1 < rows[reel] ? at(reel, row + 1) : pad});
            }
        // The cells and the pad, whose number stays 0.
        code.assign(position.size() + 1, 0);
        starts.resize(position.size());
        mark.assign(position.size() + 1, lastSearch);
        collected.resize(position.size());
        boardRows = rows.empty() ? 0 : rows.front();
        boards = boardRows > 0 && position.size() <= 64 && boardRows < 64 &&
                 std::all_of(rows.begin(), rows.end(), [&](std::size_t reelRows) { return reelRows == boardRows; });
        allCells = notTop = notBottom = 0;
        if (boards)
            for (std::size_t cell = 0; cell < position.size(); ++cell) {
                const std::size_t row = cell % boardRows;
                allCells |= std::uint64_t{1} << cell;
                if (row > 0) notTop |= std::uint64_t{1} << cell;
                if (row + 1 < boardRows) notBottom |= std::uint64_t{1} << cell;
            }
        for (std::uint64_t& cells : board) cells = 0;
        empty = 0;
        continues = false;
    }
    bool SameShape(const SlotGrid& screen) const {
        bool same = rows.size() == screen.size();
        for (std::size_t reel = 0; same && reel < screen.size(); ++reel) same = rows[reel] == screen[reel].size();
        return same;
    }
    // False when a symbol on the screen is not numbered (its matching is then by name).
    bool Read(const SlotGrid& screen) {
        continues = false;
        if (!SameShape(screen)) Shape(screen);
        if (boards) {
            ClearOnBoards(allCells);
            return ReadBoards(screen, allCells);
        }
        std::size_t cell = 0;
        for (const auto& reel : screen)
            for (const auto& instance : reel) {
                const SlotSymbol* symbol = instance.Symbol();
                std::uint32_t value = 0;
                bool start = false;
                if (symbol != nullptr) {
                    if (symbol->MatchKey() == 0 || symbol->MatchKey() == kJoinsAny) return false;
                    value = symbol->IsWild() ? kJoinsAny : symbol->matchType == MT::SCATTER ? 0 : symbol->MatchKey();
                    start = symbol->matchType == MT::LINE;
                }
                code[cell] = value;
                starts[cell] = start;
                ++cell;
            }
        return true;
    }
    // The cells a cascade may have changed since the search of the boards: on each reel, from the top
    // row down to its lowest paid or empty cell.
    std::uint64_t ChangedByCascade() const {
        const std::uint64_t reelRows = (std::uint64_t{1} << boardRows) - 1;
        const std::uint64_t moved = paid | empty;
        std::uint64_t changed = 0;
        for (std::size_t shift = 0; shift < position.size(); shift += boardRows)
            changed |= ((std::uint64_t{1} << std::bit_width((moved >> shift) & reelRows)) - 1) << shift;
        return changed;
    }
    // What the symbol's number puts on the boards, learnt; false for a symbol that is not numbered.
    bool Learn(const SlotSymbol* symbol) {
        const std::uint32_t key = symbol->MatchKey();
        if (key == 0 || key == kJoinsAny) return false;
        if (key >= numbers.size()) numbers.resize(std::max<std::size_t>(key + 1, 2 * numbers.size()));
        Number& number = numbers[key];
        std::uint32_t boardIndex = kNoBoard;
        if (symbol->IsWild()) {
            boardIndex = kWildBoard;
        } else if (symbol->matchType == MT::LINE) {
            boardIndex = LineBoard(key);
            if (boardIndex == kNoBoard) {
                boardIndex = static_cast<std::uint32_t>(board.size());
                board.push_back(0);
                lines.push_back({key, boardIndex, symbol});
            } else {
                for (const Line& line : lines) mixed = mixed || (line.key == key && line.symbol != symbol);
            }
        }
        number.symbol = symbol;
        number.type = symbol->matchType;
        number.code = symbol->IsWild() ? kJoinsAny : symbol->matchType == MT::SCATTER ? 0 : key;
        number.board = static_cast<std::uint16_t>(boardIndex);
        return true;
    }
    // The board of a LINE number, kNoBoard for none met.
    std::uint32_t LineBoard(std::uint32_t key) const {
        for (const Line& line : lines)
            if (line.key == key) return line.board;
        return kNoBoard;
    }
    // The cells of `read` (on each reel its top rows, reel × rows + row), taken off the boards before,
    // read for a screen of boards: their numbers and their places on the boards. False when one of
    // them is not numbered.
    bool ReadBoards(const SlotGrid& screen, std::uint64_t read) {
        // The lists read into locals: the stores to the boards could change them as far as the
        // compiler knows.
        std::uint32_t* const codes = code.data();
        std::uint64_t* boardOf = board.data();
        const Number* known = numbers.data();
        std::size_t knownCount = numbers.size();
        const std::size_t reelRows = boardRows, reels = screen.size();
        const std::uint64_t rowsMask = (std::uint64_t{1} << reelRows) - 1;
        const auto* reel = screen.data();
        empty &= ~read;
        for (std::size_t base = 0; base < reels * reelRows; base += reelRows, ++reel) {
            const auto top = static_cast<std::size_t>(std::bit_width((read >> base) & rowsMask));
            const SlotSymbolInstance* cells = reel->data();
            for (std::size_t row = 0; row < top; ++row) {
                const SlotSymbol* symbol = cells[row].Symbol();
                if (symbol == nullptr) [[unlikely]] {
                    codes[base + row] = 0;
                    empty |= std::uint64_t{1} << (base + row);
                    continue;
                }
                const std::uint32_t key = symbol->MatchKey();
                if (key >= knownCount || known[key].symbol != symbol || known[key].type != symbol->matchType)
                    [[unlikely]] {
                    if (!Learn(symbol)) return false;
                    boardOf = board.data();
                    known = numbers.data();
                    knownCount = numbers.size();
                }
                const Number& number = known[key];
                codes[base + row] = number.code;
                boardOf[number.board] |= std::uint64_t{1} << (base + row);
            }
        }
        return true;
    }
    // The cells of `cells` taken off the boards, to be read again.
    void ClearOnBoards(std::uint64_t cells) {
        for (std::uint64_t& cellsOf : board) cellsOf &= ~cells;
    }
};

namespace {

using ClusterCells = ClusterLineHitChecker::Cells;

// The search of ClusterSearch over ClusterCells: the same cells in the same order (itself, then its
// neighbours in turn, each searched through before the next). A neighbour is tested before the
// call, so that only the cells the search takes cost one; its number first, since most neighbours
// hold another symbol (and the pad of a missing one holds none).
struct FlatClusterSearch {
    ClusterCells& cells;
    std::uint64_t searchId;
    std::uint32_t key;
    std::size_t count = 0;
    std::int32_t wilds = 0;

    void Take(std::size_t cell) {
        cells.mark[cell] = searchId;
        wilds += cells.code[cell] == ClusterCells::kJoinsAny;
        cells.collected[count++] = cells.position[cell];
        for (const std::uint32_t at : cells.neighbours[cell]) {
            const std::uint32_t code = cells.code[at];
            if ((code == key || code == ClusterCells::kJoinsAny) && cells.mark[at] != searchId) Take(at);
        }
    }
};

void RecordCluster(ClusterCells& cells, std::size_t cell, std::uint32_t key, const SlotSymbol* symbol,
                   std::int32_t size, std::int64_t payout, HitSink<KVSlotLinesHitResult>& hits) {
    FlatClusterSearch search{cells, ++cells.lastSearch, key};
    search.Take(cell);
    auto& hit = hits.Next();
    hit.HitPositions.assign(cells.collected.begin(), cells.collected.begin() + size);
    hit.Set(-1, std::span<const std::int32_t>(), size, search.wilds, symbol, payout);
}

// The clusters of a screen of boards with one symbol to a number that reach a cell of `area`, number by
// number. A cluster of two cells or more holds only cells with a neighbour among its number's cells
// and the wilds, so a number with fewer such cells (and wilds) than its symbol's first paying length
// has none that pays, and where that length is above 1 a cluster grows only from such a cell (of its
// number in a whole search; after a cascade, from any it holds in the area, a wild too) until it grows
// no more. The paying ones are recorded in the order of their first cells, the order of the search
// cell by cell; their cells are kept as the search's paid cells.
void SearchBoardsByNumber(ClusterCells& cells, std::uint64_t area, bool whole, HitSink<KVSlotLinesHitResult>& hits) {
    const std::size_t rows = cells.boardRows;
    const std::uint64_t notTop = cells.notTop, notBottom = cells.notBottom, wilds = cells.WildBoard();
    const auto besides = [&](std::uint64_t cluster) {
        return cluster << rows | cluster >> rows | (cluster & notBottom) << 1 | (cluster & notTop) >> 1;
    };
    std::size_t found = 0;
    std::uint64_t paid = 0;
    for (const auto& [key, boardIndex, symbol] : cells.lines) {
        const std::uint64_t board = cells.board[boardIndex];
        if (board == 0) continue;
        const std::uint64_t joins = board | wilds;
        const std::int32_t least = symbol->PlainLineStart();
        const std::uint64_t joined = least > 1 ? board & besides(joins) : board;
        if (std::popcount(joined | wilds) < least || joined == 0) continue;
        for (std::uint64_t seeds = (whole ? joined : joined | wilds) & area; seeds != 0;) {
            std::uint64_t cluster = std::uint64_t{1} << std::countr_zero(seeds);
            for (std::uint64_t grown = (cluster | besides(cluster)) & joins; grown != cluster;
                 grown = (cluster | besides(cluster)) & joins)
                cluster = grown;
            seeds &= ~cluster;
            const auto size = static_cast<std::int32_t>(std::popcount(cluster));
            if (size < least || (cluster & board) == 0) continue;
            const auto payout = symbol->GetPayoutForChainHitLength(size);
            if (payout <= 0) continue;
            paid |= cluster;
            // In the order of the first cells.
            const auto first = static_cast<std::uint32_t>(std::countr_zero(cluster & board));
            std::size_t at = found++;
            for (; at > 0 && cells.found[at - 1].first > first; --at) cells.found[at] = cells.found[at - 1];
            cells.found[at] = {first, key, size, symbol, payout};
        }
    }
    for (std::size_t i = 0; i < found; ++i) {
        const auto& cluster = cells.found[i];
        RecordCluster(cells, cluster.first, cluster.key, cluster.symbol, cluster.size, cluster.payout, hits);
    }
    cells.paid = paid;
    cells.continues = true;
}

// The boards' search cell by cell, for a checker that met two LINE symbols of one number.
void SearchBoardsByCell(ClusterCells& cells, const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) {
    // A cluster is the cells of one LINE symbol and the wilds joined to a cell of it, found from
    // its first such cell in the search's order; its cells are the board grown from there until
    // it grows no more, and the search walks them only for a cluster that pays.
    for (std::uint64_t left = cells.StartBoard(); left != 0;) {
        const auto cell = static_cast<std::size_t>(std::countr_zero(left));
        const std::uint32_t key = cells.code[cell];
        const std::uint64_t joins = cells.board[cells.LineBoard(key)] | cells.WildBoard();
        std::uint64_t cluster = std::uint64_t{1} << cell;
        for (std::uint64_t grown = cells.Grow(cluster, joins); grown != cluster; grown = cells.Grow(cluster, joins))
            cluster = grown;
        left &= ~cluster;
        const auto [reel, row] = cells.position[cell];
        const SlotSymbol* symbol = screen[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)].Symbol();
        const auto size = static_cast<std::int32_t>(std::popcount(cluster));
        if (size < symbol->PlainLineStart()) continue;
        const auto payout = symbol->GetPayoutForChainHitLength(size);
        if (payout <= 0) continue;
        RecordCluster(cells, cell, key, symbol, size, payout, hits);
    }
}

}  // namespace

ClusterLineHitChecker::ClusterLineHitChecker(const BaseSlotConfig& config_, const KVSlotLinesManager* linesManager_)
    : KVSlotLineHitChecker(config_, linesManager_) {}

ClusterLineHitChecker::~ClusterLineHitChecker() = default;

ClusterLineHitChecker::Cells& ClusterLineHitChecker::State() const {
    if (!_cells) [[unlikely]]
        _cells = std::make_unique<Cells>();
    return *_cells;
}

void ClusterLineHitChecker::FindLineHitsAfterCascade(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    Cells& cells = State();
    if (cells.continues && cells.SameShape(screen)) {
        // Only the cells the cascade may have changed are read, and only the clusters that reach one
        // of them or a neighbour are searched.
        const std::uint64_t changed = cells.ChangedByCascade();
        cells.ClearOnBoards(changed);
        if (cells.ReadBoards(screen, changed) && !cells.mixed) {
            SearchBoardsByNumber(cells, cells.WithNeighbours(changed), false, hits);
            return;
        }
    }
    FindLineHits(screen, hits);
}

void ClusterLineHitChecker::FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
    Cells& cells = State();
    const bool numbered = cells.Read(screen);
    if (numbered && cells.boards) {
        if (!cells.mixed)
            SearchBoardsByNumber(cells, cells.allCells, true, hits);
        else
            SearchBoardsByCell(cells, screen, hits);
        return;
    }
    if (numbered) {
        // A cell taken by any search of this call starts none; a hit is taken from the sink only for
        // a cluster that pays, its cells copied from the search.
        const std::uint64_t callStart = cells.lastSearch;
        for (std::size_t cell = 0; cell < cells.starts.size(); ++cell) {
            if (!cells.starts[cell] || cells.mark[cell] > callStart) continue;
            FlatClusterSearch search{cells, ++cells.lastSearch, cells.code[cell]};
            search.Take(cell);
            const auto [reel, row] = cells.position[cell];
            const SlotSymbol* symbol = screen[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)].Symbol();
            const auto size = static_cast<std::int32_t>(search.count);
            // No length below the symbol's first paying one pays.
            if (size < symbol->PlainLineStart()) continue;
            const auto payout = symbol->GetPayoutForChainHitLength(size);
            if (payout <= 0) continue;
            auto& hit = hits.Next();
            hit.HitPositions.assign(cells.collected.begin(), cells.collected.begin() + size);
            hit.Set(-1, std::span<const std::int32_t>(), size, search.wilds, symbol, payout);
        }
        return;
    }
    // Marks kept per thread from call to call, so that a search allocates nothing once they have grown.
    thread_local std::vector<std::vector<char>> visited;
    thread_local std::vector<std::vector<int>> inSearch;
    visited.resize(screen.size());
    inSearch.resize(screen.size());
    for (std::size_t reel = 0; reel < screen.size(); ++reel) {
        visited[reel].assign(screen[reel].size(), 0);
        inSearch[reel].assign(screen[reel].size(), 0);
    }
    int searchId = 0;
    for (std::size_t reel = 0; reel < screen.size(); ++reel) {
        for (std::size_t row = 0; row < screen[reel].size(); ++row) {
            const SlotSymbol* symbol = screen[reel][row].Symbol();
            if (visited[reel][row] || symbol == nullptr || symbol->matchType != MT::LINE) continue;
            auto& hit = hits.Next();
            ClusterSearch search{screen, visited, inSearch, ++searchId, symbol, hit.HitPositions};
            search.Visit(static_cast<std::int64_t>(reel), static_cast<std::int64_t>(row));
            const auto size = static_cast<std::int32_t>(hit.HitPositions.size());
            const auto payout = symbol->GetPayoutForChainHitLength(size);
            if (payout > 0)
                hit.Set(-1, std::span<const std::int32_t>(), size, search.wilds, symbol, payout);
            else
                hits.DropLast();
        }
    }
}

}  // namespace game
