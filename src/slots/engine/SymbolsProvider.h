// The symbol draw of a round's screen, single symbols and spinning strips, from per-reel weight tables.
// One symbol: the entries (in stored, name-sorted order) that fit the rows left and are not skipped
// form a cumulative table cached per (reel, size limit, skipped names); t uniform in [1, total] picks
// the first entry reaching t, O(log n). Randomness: reels left to right, one integer per symbol, then
// one real per symbol when shuffling; with the seeded generator a reel of single-row symbols drawn
// from one table by target, none of them one-per-reel and no distinct rule, takes one integer for all
// its rows (their targets its digits, each uniform and independent as before). No candidate throws
// std::out_of_range naming the reel. Must not outlive the config.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "foundation/random/WeightPrefixSum.h"
#include "platform/services/Random.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

namespace game {

struct SymbolDrawWeights {
    SymbolDrawWeights() = default;
    SymbolDrawWeights(std::string symbolName_, std::size_t reelsCount, bool enabled_)
        : enabled(enabled_), symbolName(std::move(symbolName_)), WeightPerReel(reelsCount, 0) {}

    bool enabled = true;
    std::string symbolName;
    std::vector<std::int32_t> WeightPerReel;

    std::size_t Count() const { return WeightPerReel.size(); }
    std::int32_t operator[](std::size_t reelIndex) const { return WeightPerReel[reelIndex]; }
};

// Skip lists are sequences of symbol definitions; an empty list skips nothing.
using SymbolList = std::vector<const SlotSymbol*>;

// One reel of a cascade's refill of several reels (KVSlotSymbolsProvider::RefillTopRowsOfReels): its
// top rows, all empty, and the one-per-reel symbols on the rows below them.
struct KVSlotRefillRows {
    std::int32_t reelIndex;
    std::span<SlotSymbolInstance> rows;
    SymbolList* oneInstancePerReel;
};

class KVSlotSymbolsProvider {
public:
    explicit KVSlotSymbolsProvider(const BaseSlotConfig* slotConfig_) : slotConfig(slotConfig_) {}
    virtual ~KVSlotSymbolsProvider() = default;

    const std::vector<std::int32_t>& ReelsSizes() const { return slotConfig->ReelsSizes(); }
    bool HasConfigReference() const { return slotConfig != nullptr; }

    virtual std::vector<KVSlotDrawnReel> DrawSymbols(const SymbolList& symbolsToSkip = {}) = 0;
    // The same draw straight into a screen the caller keeps, one list per reel, reusing its storage
    // (the allocation-free spin path). By default a copy of DrawSymbols.
    virtual void DrawSymbolsInto(SlotGrid& grid, const SymbolList& symbolsToSkip = {});
    virtual SlotSymbolInstance GetRandomSymbolForReel(std::int32_t reelIndex, std::int32_t maxSymbolSize,
                                                      const SymbolList& symbolsToSkip = {}) = 0;
    // A cascade's refill of one reel: every empty cell of column, top row first, gets what
    // GetRandomSymbolForReel(reelIndex, 1, oneInstancePerReel) draws, where oneInstancePerReel starts
    // with the reel's own one-per-reel symbols and takes each one drawn, for the cells after it; the
    // rows filled are appended to filled. By default one GetRandomSymbolForReel per cell.
    virtual void RefillReel(std::int32_t reelIndex, std::span<SlotSymbolInstance> column, SymbolList& oneInstancePerReel,
                            std::vector<std::int32_t>& filled);
    // The same refill of a reel whose empty cells are its top rows, all of them in `rows`: every cell
    // of rows, top first, as RefillReel would fill them. By default RefillReel itself.
    virtual void RefillTopRows(std::int32_t reelIndex, std::span<SlotSymbolInstance> rows, SymbolList& oneInstancePerReel);
    // The refills of several reels in one call, in their order: what RefillTopRows of each in turn
    // draws. By default RefillTopRows of each.
    virtual void RefillTopRowsOfReels(std::span<const KVSlotRefillRows> reels) {
        for (const KVSlotRefillRows& reel : reels) RefillTopRows(reel.reelIndex, reel.rows, *reel.oneInstancePerReel);
    }
    virtual std::vector<const SlotSymbol*> GetReelSymbols(std::int32_t reelIndex) = 0;
    virtual std::vector<SlotSymbolInstance> GetReelSymbolsIncludingSubset(
        std::int32_t reelIndex, const std::vector<SlotSymbolInstance>& subset) = 0;
    virtual void ResetCache() {}

protected:
    const BaseSlotConfig* slotConfig;

private:
    std::vector<std::int32_t> _filledScratch;
};

class RandomSymbolsProviderResultCalculator {
public:
    RandomSymbolsProviderResultCalculator(const std::unordered_map<std::string, const SlotSymbol*>& symbolsByName,
                                          const std::vector<SymbolDrawWeights>& symbolDrawWeights,
                                          platform::Random& random)
        : _symbolsByName(&symbolsByName), _symbolDrawWeights(&symbolDrawWeights), _random(&random) {}

    std::vector<KVSlotDrawnReel> DrawSymbols(const std::vector<std::int32_t>& reelsSizes,
                                             const SymbolList& symbolsToSkip, bool distinctSymbolsOnReels,
                                             bool uniformDistributionOfSymbolPositions);
    // The same draw into a caller's reels, reusing their storage (the allocation-free spin path).
    void DrawSymbolsInto(std::vector<KVSlotDrawnReel>& reels, const std::vector<std::int32_t>& reelsSizes,
                         const SymbolList& symbolsToSkip, bool distinctSymbolsOnReels,
                         bool uniformDistributionOfSymbolPositions);
    // Inline up to the plain screen's draw: the spin path of most machines goes no further.
    void DrawSymbolsInto(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes, const SymbolList& symbolsToSkip,
                         bool distinctSymbolsOnReels, bool uniformDistributionOfSymbolPositions) {
        if (symbolsToSkip.empty() && !distinctSymbolsOnReels && !uniformDistributionOfSymbolPositions &&
            !_plainScreen.reels.empty()) {
            if (_plainScreen.threeRowReels) return DrawThreeRowScreen(grid, reelsSizes);
            return DrawPlainScreen(grid, reelsSizes);
        }
        DrawScreen(grid, reelsSizes, symbolsToSkip, distinctSymbolsOnReels, uniformDistributionOfSymbolPositions);
    }
    SlotSymbolInstance GetRandomSymbolForReel(std::int32_t reelIndex, std::int32_t maxSymbolSize,
                                              const SymbolList& symbolsToSkip);
    // KVSlotSymbolsProvider::RefillReel's draws, the same as one GetRandomSymbolForReel per cell, with
    // the reel's table found again only when a one-per-reel symbol joins the list.
    void RefillReel(std::int32_t reelIndex, std::span<SlotSymbolInstance> column, SymbolList& oneInstancePerReel,
                    std::vector<std::int32_t>& filled);
    // The same draws into rows that are all empty (KVSlotSymbolsProvider::RefillTopRows).
    void RefillTopRows(std::int32_t reelIndex, std::span<SlotSymbolInstance> rows, SymbolList& oneInstancePerReel);
    // The same for several reels in turn, with the seeded generator in one run for all of them.
    void RefillTopRowsOfReels(std::span<const KVSlotRefillRows> reels);
    // Only symbols exactly symbolSize rows tall; builds its table every call and caches nothing.
    SlotSymbolInstance GetRandomSymbolForReelWithSpecificSize(std::int32_t reelIndex, std::int32_t symbolSize,
                                                              const SymbolList& symbolsToSkip);
    std::size_t CachedTablesCount() const { return _weightPrefixSum.size(); }

private:
    struct PrefixSumDictKey {
        std::int32_t _reelIndex;
        std::int32_t _maxSymbolSize;
        std::string _skippedSymbolsHash;
    };
    struct KeyView {
        std::int32_t reel;
        std::int32_t maxSize;
        std::string_view skipped;
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView View(const PrefixSumDictKey& k) { return {k._reelIndex, k._maxSymbolSize, k._skippedSymbolsHash}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = View(a), y = View(b);
            return std::tie(x.reel, x.maxSize, x.skipped) < std::tie(y.reel, y.maxSize, y.skipped);
        }
    };
    using Table = WeightPrefixSum<const SlotSymbol*>;
    // A cached table, and for a total weight up to kDirectLimit the symbol of every target 1..total
    // (index 0 unused): the same symbol the bisection finds, without its unpredictable branches.
    static constexpr std::int64_t kDirectLimit = 4096;
    // The most rows of a reel whose targets are drawn in one go.
    static constexpr std::int32_t kPlainBatch = 16;
    struct DrawTable {
        explicit DrawTable(Table weights_);
        Table weights;
        std::vector<const SlotSymbol*> byTarget;
        // The tallest symbol drawn from it: the table of any size limit from here up to its own is the same.
        std::int32_t maxEntrySize = 0;
        // Some symbol of it may appear only once on a reel.
        bool anyOneInstancePerReel = false;
    };

    // The cached table of a draw: found among the tables resolved for (reel, size limit) by skip list,
    // else made by ResolveTable.
    const DrawTable& TableFor(std::int32_t reelIndex, std::int32_t maxSymbolSize, const SymbolList& symbolsToSkip) {
        const auto reel = static_cast<std::size_t>(reelIndex), size = static_cast<std::size_t>(maxSymbolSize);
        if (reelIndex >= 0 && maxSymbolSize >= 0 && reel < _resolved.size() && size < _resolved[reel].size())
            for (const auto& entry : _resolved[reel][size])
                if (entry.skipped == symbolsToSkip) return *entry.table;
        return ResolveTable(reelIndex, maxSymbolSize, symbolsToSkip);
    }
    const DrawTable& ResolveTable(std::int32_t reelIndex, std::int32_t maxSymbolSize, const SymbolList& symbolsToSkip);
    Table BuildTable(std::int32_t reelIndex, const SymbolList& symbolsToSkip, bool exactSize, std::int32_t size) const;
    // Throws std::out_of_range naming the reel when the table has no symbol to draw.
    const SlotSymbol* Draw(const Table& table, std::int32_t reelIndex, std::int32_t rowsLeft);
    const SlotSymbol* Draw(const DrawTable& table, std::int32_t reelIndex, std::int32_t rowsLeft) {
        if (!table.byTarget.empty())
            return table.byTarget[static_cast<std::size_t>(_random->RangeInt64(1, static_cast<std::int64_t>(table.byTarget.size())))];
        return Draw(table.weights, reelIndex, rowsLeft);
    }
    // One reel's symbols into its list.
    void DrawReel(std::vector<SlotSymbolInstance>& drawn, std::size_t reel, std::int32_t rows,
                  const SymbolList& symbolsToSkip, bool distinctSymbolsOnReels,
                  bool uniformDistributionOfSymbolPositions);

    // The screen's draw when no reel skips or spreads its symbols and every reel is of single-row
    // symbols drawn from its one table by target: those tables, resolved once for the reel sizes they
    // were found for, so a screen is drawn without a lookup per reel. A reel with a one-per-reel
    // symbol draws from it only until such a symbol lands, and its other rows as DrawReel does.
    struct PlainReel {
        // The symbol of every draw 0..total-1 (the table's byTarget from target 1 on).
        const SlotSymbol* const* symbolOfDraw;
        std::uint64_t total;
        std::uint64_t threshold;  // the generator's RejectionThreshold(total)
        std::size_t rows;
        bool onePerReel;  // some symbol of the table may appear only once on the reel
        // total^rows, the bound of the one number the reel's rows are drawn from (0: it does not fit
        // in 64 bits), for DrawThreeRowScreen.
        std::uint64_t rowsBound;
    };
    struct PlainScreen {
        std::vector<std::int32_t> reelsSizes;  // the sizes it was resolved for
        std::vector<PlainReel> reels;          // empty when some reel is not plain or while unresolved
        std::uint64_t cells = 0;
        bool resolved = false;
        // Every reel three rows from one number with no one-per-reel symbol (3×3, 5×3 and the like),
        // drawn by a loop that tests nothing else per reel.
        bool threeRowReels = false;

        // Compared in place two sizes at a time: memcmp's call costs more than a few reels' comparisons.
        bool SameSizes(const std::vector<std::int32_t>& sizes) const {
            const std::size_t count = sizes.size();
            if (count != reelsSizes.size()) return false;
            const std::int32_t* const mine = reelsSizes.data();
            const std::int32_t* const theirs = sizes.data();
            if (count - 2 <= 2) {
                // 2 to 4 reels: the first two sizes and the last two (the same middle one twice for 3).
                std::uint64_t a, b, c, d;
                std::memcpy(&a, theirs, sizeof a);
                std::memcpy(&b, mine, sizeof b);
                std::memcpy(&c, theirs + count - 2, sizeof c);
                std::memcpy(&d, mine + count - 2, sizeof d);
                return ((a ^ b) | (c ^ d)) == 0;
            }
            std::size_t i = 0;
            for (; i + 2 <= count; i += 2) {
                std::uint64_t a, b;
                std::memcpy(&a, theirs + i, sizeof a);
                std::memcpy(&b, mine + i, sizeof b);
                if (a != b) return false;
            }
            return i == count || theirs[i] == mine[i];
        }
    };
    void ResolvePlainScreen(const std::vector<std::int32_t>& reelsSizes);
    // Draws the resolved plain screen into grid, shaping the grid to it; when the reel sizes are no
    // longer those it was resolved for, DrawScreen's draw instead.
    void DrawPlainScreen(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes);
    // DrawPlainScreen for a plan of three-row reels (PlainScreen::threeRowReels): with the seeded
    // generator, into a grid of the plan's shape, each reel's rows from one number by a loop that tests
    // nothing else per reel, in a function of its own so that the loop keeps the generator's state and
    // its pointers in registers; anything else is handed to DrawPlainScreen before a cell is drawn.
    void DrawThreeRowScreen(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes);
    // A plain reel's rows from row on, one draw each as DrawReel's per-symbol path makes them, with
    // landed (when not null) already drawn and left out; the serials continue from serial.
    void FinishPlainReel(std::vector<SlotSymbolInstance>& drawn, std::int32_t reel, std::size_t row,
                         const SlotSymbol* landed, std::uint64_t& serial);
    // The screen's draw once the inline part has not drawn it: the plain screen resolved again for
    // new reel sizes, or the reels one by one.
    void DrawScreen(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes, const SymbolList& symbolsToSkip,
                    bool distinctSymbolsOnReels, bool uniformDistributionOfSymbolPositions);
    // RefillTopRows' draws of one reel with the seeded generator's run open in `run`, or opened there
    // when none is (closed for a draw through the generator itself).
    [[gnu::always_inline]] inline void FillTopRows(std::optional<platform::SeededRandomSource::Run>& run,
                                                   std::int32_t reelIndex, std::span<SlotSymbolInstance> rows,
                                                   SymbolList& oneInstancePerReel);
    PlainScreen _plainScreen;

    // Owns every table, by (reel, size limit, skipped names joined with ';').
    std::map<PrefixSumDictKey, DrawTable, KeyLess> _weightPrefixSum;
    // The tables resolved so far by reel and size limit, each with the skip list it was resolved for
    // (compared by symbol, in order), so that a draw finds its table without building a key.
    struct Resolved {
        SymbolList skipped;
        const DrawTable* table;
    };
    std::vector<std::vector<std::vector<Resolved>>> _resolved;
    // Per reel, the table of a refill's single-row draws that skip nothing, once resolved.
    std::vector<const DrawTable*> _refillTables;
    const std::unordered_map<std::string, const SlotSymbol*>* _symbolsByName;
    const std::vector<SymbolDrawWeights>* _symbolDrawWeights;
    platform::Random* _random;
    // Reorders a drawn reel by one uniform real per symbol (stable for equal reals).
    void ShuffleReel(std::vector<SlotSymbolInstance>& drawn);
    // Reused by every draw so that cache lookups allocate nothing.
    std::string _keyScratch;
    SymbolList _skipScratch;
    std::vector<std::pair<float, SlotSymbolInstance>> _shuffleScratch;
};

class RandomSymbolsProvider : public KVSlotSymbolsProvider {
public:
    RandomSymbolsProvider(const BaseSlotConfig* slotConfig_, platform::Random& random)
        : KVSlotSymbolsProvider(slotConfig_), _random(&random) {}

    std::vector<::game::SymbolDrawWeights> symbolDrawWeights;
    bool distinctSymbolsOnReels = false;
    bool uniformDistributionOfSymbolPositions = false;

    const std::vector<::game::SymbolDrawWeights>& SymbolDrawWeights() const { return symbolDrawWeights; }
    RandomSymbolsProviderResultCalculator& ResultsCalculator() {
        return _resultCalculator ? *_resultCalculator : MakeResultsCalculator();
    }

    std::vector<KVSlotDrawnReel> DrawSymbols(const SymbolList& symbolsToSkip = {}) override;
    void DrawSymbolsInto(std::vector<KVSlotDrawnReel>& reels, const SymbolList& symbolsToSkip = {});
    // Inline as far as the calculator's plain screen, so the spin path makes one call to the draw.
    void DrawSymbolsInto(SlotGrid& grid, const SymbolList& symbolsToSkip = {}) override {
        if (_resultCalculator) [[likely]]
            return _resultCalculator->DrawSymbolsInto(grid, ReelsSizes(), symbolsToSkip, distinctSymbolsOnReels,
                                                      uniformDistributionOfSymbolPositions);
        DrawSymbolsIntoWithNewCalculator(grid, symbolsToSkip);
    }
    // Final, so that RefillReel's draws are always this one's.
    SlotSymbolInstance GetRandomSymbolForReel(std::int32_t reelIndex, std::int32_t maxSymbolSize,
                                              const SymbolList& symbolsToSkip = {}) final;
    void RefillReel(std::int32_t reelIndex, std::span<SlotSymbolInstance> column, SymbolList& oneInstancePerReel,
                    std::vector<std::int32_t>& filled) override {
        ResultsCalculator().RefillReel(reelIndex, column, oneInstancePerReel, filled);
    }
    void RefillTopRows(std::int32_t reelIndex, std::span<SlotSymbolInstance> rows, SymbolList& oneInstancePerReel) override {
        ResultsCalculator().RefillTopRows(reelIndex, rows, oneInstancePerReel);
    }
    void RefillTopRowsOfReels(std::span<const KVSlotRefillRows> reels) override {
        ResultsCalculator().RefillTopRowsOfReels(reels);
    }
    std::vector<const SlotSymbol*> GetReelSymbols(std::int32_t reelIndex) override;
    // Throws std::logic_error "Included symbol subset must be less or equal size of the reel".
    std::vector<SlotSymbolInstance> GetReelSymbolsIncludingSubset(
        std::int32_t reelIndex, const std::vector<SlotSymbolInstance>& subset) override;
    void ResetCache() override { _resultCalculator.reset(); }

    void UpdateSymbolDrawWeight(std::size_t symbolIndex, std::size_t reelIndex, std::int32_t newWeight,
                                bool symbolEnabled);
    // Drops entries of unknown symbols, adds missing ones, fits weights to the reels, sorts by name.
    void ValidateConfiguration();

private:
    // Made on first use and again after ResetCache; kept out of line, off the draw's path.
    [[gnu::noinline]] RandomSymbolsProviderResultCalculator& MakeResultsCalculator();
    [[gnu::noinline]] void DrawSymbolsIntoWithNewCalculator(SlotGrid& grid, const SymbolList& symbolsToSkip);
    platform::Random* _random;
    std::unique_ptr<RandomSymbolsProviderResultCalculator> _resultCalculator;
};

}  // namespace game
