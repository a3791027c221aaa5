/*
 * Fills a screen reel by reel with weighted random symbols of the size given for each reel. Gather
 * collects the symbols that fit a reel and size once and keeps them with lookup tables;
 * DrawSymbolsFromTemplate then picks the quickest way of drawing that the rules on repeats and
 * skipped symbols allow. DrawRun and the direct picks use the tables, while DrawOfSize walks the
 * weights and honours every exclusion. The ways take their numbers from one generator in reel
 * order, so changing the order of draws changes the screens a seed gives.
 */
#include "slots/machines/DodozOvov/DodozOvovRandomSymbolsProvider.h"

#include <algorithm>
#include <stdexcept>

namespace game {

std::unique_ptr<DodozOvovRandomSymbolsProvider> DodozOvovRandomSymbolsProvider::Make(const SlotMachineData& machine,
                                                                                     const std::string& name,
                                                                                     platform::Random& random) {
    // An unknown provider name throws std::out_of_range here.
    const auto& settings = machine.providers.at(name);
    auto provider = std::make_unique<DodozOvovRandomSymbolsProvider>(machine.config.get(), random);
    provider->symbolDrawWeights = settings.symbolDrawWeights;
    provider->distinctSymbolsOnReels = settings.distinctSymbolsOnReels;
    provider->uniformDistributionOfSymbolPositions = settings.uniformDistributionOfSymbolPositions;
    return provider;
}

const DodozOvovRandomSymbolsProvider::Candidates& DodozOvovRandomSymbolsProvider::Gather(std::size_t reel,
                                                                                       std::int32_t size) {
    const auto s = static_cast<std::size_t>(size);
    // The cache is indexed by reel, then by size, and grows as needed. Growing a reel's sizes can
    // move its entries, so a returned reference must be used up before Gather is called for
    // another size of that reel.
    if (_candidates.size() <= reel) _candidates.resize(reel + 1);
    auto& bySize = _candidates[reel];
    if (bySize.size() <= s) bySize.resize(s + 1);
    auto& candidates = bySize[s];
    // Gathered once per reel and size: changes to the draw weights after that have no effect on
    // this entry.
    if (!candidates.gathered) {
        for (const auto& entry : symbolDrawWeights) {
            if (!entry.enabled || reel >= entry.WeightPerReel.size() || entry.WeightPerReel[reel] <= 0) continue;
            const auto* symbol = slotConfig->GetSymbolByName(entry.symbolName);
            if (symbol == nullptr || symbol->symbolSize != size) continue;
            candidates.list.push_back({symbol, entry.WeightPerReel[reel]});
            candidates.totalWeight += entry.WeightPerReel[reel];
            candidates.anyOneInstancePerReel = candidates.anyOneInstancePerReel || symbol->isOneInstancePerReel;
        }
        // Small totals get a table with one slot per unit of weight, so a draw is a single index:
        // weights 3 and 1 give 0, 0, 0, 1. Above the limit the table stays empty, which sends the
        // reel to DrawOfSize.
        if (candidates.totalWeight <= kDirectLimit) {
            std::size_t onePerReel = 0;
            for (std::size_t i = 0; i < candidates.list.size(); ++i) {
                candidates.byTarget.insert(candidates.byTarget.end(), static_cast<std::size_t>(candidates.list[i].weight),
                                           static_cast<std::uint16_t>(i));
                if (candidates.list[i].symbol->isOneInstancePerReel) {
                    candidates.onePerReel = static_cast<std::uint16_t>(i);
                    ++onePerReel;
                }
            }
            const auto total = static_cast<std::uint64_t>(candidates.totalWeight);
            candidates.threshold = total > 0 ? platform::SeededRandomSource::RejectionThreshold(total) : 0;
            // With exactly one one-per-reel candidate, a second table holds what may follow it. If
            // the weight 1 of the weights 3 and 1 is that candidate, the table is 0, 0, 0 and its
            // total 3.
            if (onePerReel == 1) {
                for (std::size_t i = 0; i < candidates.list.size(); ++i)
                    if (i != candidates.onePerReel)
                        candidates.byTargetAfter.insert(candidates.byTargetAfter.end(),
                                                        static_cast<std::size_t>(candidates.list[i].weight),
                                                        static_cast<std::uint16_t>(i));
                candidates.totalAfter = candidates.byTargetAfter.size();
                if (candidates.totalAfter > 0)
                    candidates.thresholdAfter = platform::SeededRandomSource::RejectionThreshold(candidates.totalAfter);
            } else if (onePerReel > 1) {
                candidates.onePerReel = Candidates::kNone;
            }
            // A reel whose one-per-reel candidate leaves nothing to draw after it throws as it lands,
            // on the draw per symbol.
            candidates.runs = total > 0 && onePerReel <= 1 && (onePerReel == 0 || candidates.totalAfter > 0);
        }
        candidates.gathered = true;
    }
    return candidates;
}

// Draws one symbol by walking the weights, leaving out the skipped symbols and those that may not
// repeat on this reel. It works for every combination of rules, at the cost of testing each
// candidate twice.
const SlotSymbol* DodozOvovRandomSymbolsProvider::DrawOfSize(std::size_t reel, std::int32_t size,
                                                            const Candidates& candidates,
                                                            const SymbolList& symbolsToSkip,
                                                            const std::vector<SlotSymbolInstance>& onReel) {
    const auto& list = candidates.list;
    const auto skipped = [&](const SlotSymbol* symbol) {
        for (const auto* skip : symbolsToSkip)
            if (skip == symbol) return true;
        // A symbol already on the reel is barred only if the draw wants distinct symbols or the
        // symbol itself is limited to one per reel.
        for (const auto& earlier : onReel)
            if (earlier.Symbol() == symbol && (distinctSymbolsOnReels || symbol->isOneInstancePerReel)) return true;
        return false;
    };
    std::int64_t total = 0;
    for (const auto& candidate : list)
        if (!skipped(candidate.symbol)) total += candidate.weight;
    // Reached when every candidate is left out. The exception leaves the screen partly drawn:
    // earlier reels are new, later ones untouched.
    if (total <= 0)
        throw std::out_of_range("no symbol of size " + std::to_string(size) + " with a weight above 0 can be drawn on reel " +
                                std::to_string(reel));
    // The target lies in 1 to total. With weights 3, 1 and 2, a target of 4 leaves 1 after the
    // first and 0 after the second, which is chosen. Both passes must skip the same symbols, or
    // the target could outlast the list.
    std::int64_t target = _drawRandom->RangeInt64(1, total + 1);
    for (const auto& candidate : list) {
        if (skipped(candidate.symbol)) continue;
        target -= candidate.weight;
        if (target <= 0) return candidate.symbol;
    }
    return list.back().symbol;  // not reached: the targets stay within the total
}

// Draws a whole reel through the lookup tables. It needs candidates marked as fit for runs, and
// `out` must already have `count` cells, as they are assigned, not appended.
[[gnu::always_inline]] inline void DodozOvovRandomSymbolsProvider::DrawRun(platform::SeededRandomSource& seeded,
                                                                            const Candidates& candidates,
                                                                            SlotSymbolInstance* out, std::int32_t count,
                                                                            std::uint64_t serial) {
    platform::SeededRandomSource::Run run(seeded);
    const Candidate* list = candidates.list.data();
    const std::uint16_t* table = candidates.byTarget.data();
    auto total = static_cast<std::uint64_t>(candidates.totalWeight);
    std::uint64_t threshold = candidates.threshold;
    for (std::int32_t i = 0; i < count; ++i) {
        // RangeInt64(1, total + 1) less 1: the table's index.
        const std::uint16_t pick = table[run.Below(total, threshold)];
        out[i] = SlotSymbolInstance(*list[pick].symbol, serial++);
        // Happens at most once per reel, since the second table does not contain this candidate.
        // Table, total and threshold belong together and must change together; the old total would
        // index past the shorter table.
        if (pick == candidates.onePerReel) [[unlikely]] {
            table = candidates.byTargetAfter.data();
            total = candidates.totalAfter;
            threshold = candidates.thresholdAfter;
        }
    }
}

// Each reel gets its own size and so its own symbol count; the cells of a kept screen are
// replaced.
void DodozOvovRandomSymbolsProvider::DrawSymbolsFromTemplate(const std::vector<std::int32_t>& sizes, SlotGrid& screen,
                                                             const SymbolList& symbolsToSkip) {
    const auto& rowsOf = ReelsSizes();
    screen.resize(rowsOf.size());
    // Null when the source is not a seeded one; the single run is then not taken.
    platform::SeededRandomSource* const seeded = _drawRandom->Seeded();
    // The lists read into locals: the draws' stores could change them as far as the compiler knows.
    const std::int32_t* const rows = rowsOf.data();
    const std::int32_t* const sizeOf = sizes.data();
    const std::size_t reels = rowsOf.size(), sized = sizes.size();
    std::vector<SlotSymbolInstance>* const reelCells = screen.data();
    const bool skipsNone = symbolsToSkip.empty() && !distinctSymbolsOnReels;
    for (std::size_t reel = 0; reel < reels; ++reel) {
        // A reel without a size, or with one of 0 or less, is drawn with symbols one row tall.
        const std::int32_t size = reel < sized && sizeOf[reel] > 0 ? sizeOf[reel] : 1;
        // Rounds up, so a reel is never short: 6 rows of size 3 take 2 symbols, 5 rows of size 2
        // take 3.
        const std::int32_t count = (rows[reel] + size - 1) / size;
        const auto& candidates = CandidatesOf(reel, size);
        auto& cells = reelCells[reel];
        // Room for the reel's most symbols (all one row tall), so a kept screen stops growing.
        const auto room = static_cast<std::size_t>(std::max(rows[reel], 1));
        // Plain means that neither a skip list nor the distinct rule applies and a direct table
        // exists; only one-per-reel symbols can then restrict the draw.
        const bool plain = skipsNone && !candidates.byTarget.empty();
        if (plain && candidates.runs && seeded != nullptr && count > 0) {
            // Nothing but the one-per-reel candidate once landed can be left out: the reel is drawn
            // in one run of the generator.
            const std::uint64_t serial = SlotSymbolInstance::TakeSerials(static_cast<std::uint64_t>(count));
            if (cells.capacity() < room) cells.reserve(room);
            cells.resize(static_cast<std::size_t>(count));
            DrawRun(*seeded, candidates, cells.data(), count, serial);
        } else {
            // Emptied before drawing, because DrawOfSize reads the cells as the symbols already
            // landed on this reel.
            cells.clear();
            cells.reserve(room);
            // The reel's serials at once.
            std::uint64_t serial = SlotSymbolInstance::TakeSerials(static_cast<std::uint64_t>(std::max(count, 0)));
            // The count must also fit the fixed buffer of targets; a longer reel is drawn symbol
            // by symbol below.
            if (plain && !candidates.anyOneInstancePerReel && static_cast<std::size_t>(count) <= _targets.size()) {
                // Nothing can be left out: every symbol of the reel is drawn from the same total, so the
                // reel's numbers come in one run of the generator, in the order the draws per symbol take.
                _drawRandom->RangeInt64s(1, candidates.totalWeight + 1, _targets.data(), static_cast<std::size_t>(count));
                for (std::int32_t i = 0; i < count; ++i)
                    cells.emplace_back(*PickDirect(candidates, _targets[static_cast<std::size_t>(i)]), serial++);
            } else {
                // Until a one-per-reel symbol lands on the reel, nothing is left out and the draw takes the
                // whole total.
                bool onePerReelDrawn = false;
                // After a one-per-reel symbol lands, the remaining picks go through DrawOfSize,
                // which takes its weight out of the total.
                for (std::int32_t i = 0; i < count; ++i) {
                    const SlotSymbol* symbol =
                        plain && !onePerReelDrawn
                            ? PickDirect(candidates, _drawRandom->RangeInt64(1, candidates.totalWeight + 1))
                            : DrawOfSize(reel, size, candidates, symbolsToSkip, cells);
                    onePerReelDrawn = onePerReelDrawn || symbol->isOneInstancePerReel;
                    cells.emplace_back(*symbol, serial++);
                }
            }
        }
        // Shuffles the reel by giving each symbol a random key and sorting by it: keys 0.7, 0.2
        // and 0.5 put the second symbol first, then the third, then the first. Equal keys keep
        // their order. The keys are drawn after the reel's symbols and before the next reel's, and
        // the instances move with their serials, which then no longer rise down the reel.
        if (uniformDistributionOfSymbolPositions) {
            _shuffleScratch.clear();
            for (const auto& instance : cells) _shuffleScratch.emplace_back(_drawRandom->value(), instance);
            for (std::size_t i = 1; i < _shuffleScratch.size(); ++i)
                for (std::size_t j = i; j > 0 && _shuffleScratch[j].first < _shuffleScratch[j - 1].first; --j)
                    std::swap(_shuffleScratch[j], _shuffleScratch[j - 1]);
            for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = _shuffleScratch[i].second;
        }
    }
}

}  // namespace game
