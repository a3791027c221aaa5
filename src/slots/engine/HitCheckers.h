// Hit evaluation of a round's screen; a machine's controller holds one checker of the four kinds, and
// every checker also counts scatters anywhere. A pure function of screen, configuration and pay lines:
// the screen is never changed. Symbols match by matching name; a hit counts only when its payout is
// above 0. The Find forms append to a sink (the allocation-free spin path: a kept round result's
// lists); the Get forms return fresh lists. Cost for L lines, R reels, C cells: pay lines O(L·R), scatter lines O(L·R²), ways O(C) per
// start symbol, clusters O(C) per search (a wild joins every search that reaches it), scatters O(C).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slots/engine/KVSlotLinesManager.h"
#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class KVSlotLineHitChecker {
public:
    KVSlotLineHitChecker(const BaseSlotConfig& config_, const KVSlotLinesManager* linesManager_)
        : config(&config_), linesManager(linesManager_) {}
    virtual ~KVSlotLineHitChecker() = default;

    const std::vector<std::shared_ptr<SlotSymbol>>& Symbols() const { return config->Symbols(); }
    const KVSlotLinesManager* LinesManager() const { return linesManager; }

    std::vector<KVSlotLinesHitResult> GetLinesHitResults(const SlotGrid& screen) const;
    virtual void FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const = 0;
    // The hits of a cascade's next screen: the screen this checker searched last, with the cells of
    // that search's hits destroyed (or some of them kept) and its reels fallen and refilled, so that
    // on each reel it differs only from the top row down to that reel's lowest hit or empty cell. The same
    // hits in the same order as FindLineHits, which it is unless a checker searches only what
    // changed.
    virtual void FindLineHitsAfterCascade(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const {
        FindLineHits(screen, hits);
    }
    // For every SCATTER symbol of the configuration, in its order: the equal instances anywhere.
    std::vector<KVSlotScatterHitResult> GetScatterHitResults(const SlotGrid& screen) const;
    void FindScatterHits(const SlotGrid& screen, HitSink<KVSlotScatterHitResult>& hits) const {
        // Most machines have no scatter, which the configuration's own list tells without a call.
        const auto* scatters = config->ScatterSymbols();
        if (scatters != nullptr && scatters->empty()) return;
        FindScatterHitsIn(scatters, screen, hits);
    }

protected:
    const BaseSlotConfig* config;
    const KVSlotLinesManager* linesManager;
    // Throws std::logic_error when the checker needs pay lines and has none.
    const KVSlotLinesManager& RequireLines() const;

private:
    // The scatters of the list when there is one, else of the configuration's symbols.
    void FindScatterHitsIn(const std::vector<const SlotSymbol*>* scatters, const SlotGrid& screen,
                           HitSink<KVSlotScatterHitResult>& hits) const;
};

// Chains along each pay line from the leftmost reel, with wilds; each line is walked once for LINE
// hit symbols and once for WILD_LINE hit symbols, and both may pay. A row beyond a reel, or a line
// longer than the screen, throws std::out_of_range.
class NormalLineHitChecker final : public KVSlotLineHitChecker {
public:
    using KVSlotLineHitChecker::KVSlotLineHitChecker;
    void FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const override;

    // The lines compiled for the walk of a screen of 3 to 6 reels: per line the cell of each reel in
    // a reel-major table of kMaxRows rows a reel, valid for the lines' generation it was made from.
    // Made again on the first evaluation after the lines may have changed; a checker is used by one
    // thread at a time, as the machine that holds it.
    struct CompiledLines {
        static constexpr std::size_t kMaxRows = 8, kMaxReels = 6;
        std::uint64_t generation = 0;  // none made yet
        std::size_t reels = 0;         // 0: the lines do not fit the compiled walk
        std::size_t lines = 0;
        std::size_t rowsNeeded[kMaxReels] = {};  // per reel, the rows a screen needs for every line to lie on it
        std::vector<std::uint8_t> cells;  // reels entries per line
        // From 10 to 64 lines are evaluated a screen at a time as sets of lines, bit i for line i: per
        // cell of the table the lines through it. Fewer lines are walked one by one as cheaply.
        static constexpr std::size_t kMinSetLines = 10, kMaxSetLines = 64;
        bool lineSets = false;
        std::size_t setRows = 0;  // the rows every reel's lines use, when they use as many on each
        std::size_t walk = 0;     // the walk a screen of reels reels takes: reels, plus kMaxReels for sets
        std::uint64_t linesThrough[kMaxReels * kMaxRows] = {};
    };

private:
    const CompiledLines& Compiled() const {
        if (_compiled.generation != linesManager->lines.Generation()) [[unlikely]]
            Compile();
        return _compiled;
    }
    void Compile() const;
    // The walk of a screen whose cells are not all plain numbered symbols (wilds, empty cells).
    static void FindLineHitsWithWilds(const SlotGrid& screen, const std::vector<std::vector<std::int32_t>>& lines,
                                      HitSink<KVSlotLinesHitResult>& hits);
    mutable CompiledLines _compiled;
};

// Counts of equal symbols anywhere on each pay line, without wilds; a line shorter than the screen
// throws std::out_of_range, a row beyond a reel gives nothing for that reel.
class ScatterLineHitChecker final : public KVSlotLineHitChecker {
public:
    using KVSlotLineHitChecker::KVSlotLineHitChecker;
    void FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const override;
};

// Ways: chains from the first reel over any row of each reel; the payout is multiplied by the number
// of ways. Only WILD substitutes.
class MultiwaysLineHitChecker final : public KVSlotLineHitChecker {
public:
    using KVSlotLineHitChecker::KVSlotLineHitChecker;
    void FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const override;
};

// Groups of equal, side-by-side cells (a cell is an entry of a reel's list), wilds joining any group.
// Keeps the cells of the screen it searched last (a checker is used by one thread at a time, as the
// machine that holds it), so that after a cascade it reads and searches again only the clusters that
// reach a cell the cascade may have changed or its neighbour: a cluster that reaches none held the same
// cells last time, and paid nothing then, or its cells would have been destroyed.
class ClusterLineHitChecker final : public KVSlotLineHitChecker {
public:
    ClusterLineHitChecker(const BaseSlotConfig& config_, const KVSlotLinesManager* linesManager_);
    ~ClusterLineHitChecker() override;
    void FindLineHits(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const override;
    void FindLineHitsAfterCascade(const SlotGrid& screen, HitSink<KVSlotLinesHitResult>& hits) const override;

    struct Cells;

private:
    Cells& State() const;
    mutable std::unique_ptr<Cells> _cells;
};

}  // namespace game
