#include "slots/engine/SymbolsProvider.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace game {

void KVSlotSymbolsProvider::DrawSymbolsInto(SlotGrid& grid, const SymbolList& symbolsToSkip) {
    const auto reels = DrawSymbols(symbolsToSkip);
    grid.resize(reels.size());
    for (std::size_t i = 0; i < reels.size(); ++i) grid[i].assign(reels[i].symbols.begin(), reels[i].symbols.end());
}

namespace {
// Adds a drawn one-per-reel symbol to the list unless it is there; true when it was added.
bool NoteOneInstancePerReel(const SlotSymbol* symbol, SymbolList& list) {
    if (symbol == nullptr || !symbol->isOneInstancePerReel || std::find(list.begin(), list.end(), symbol) != list.end())
        return false;
    list.push_back(symbol);
    return true;
}

// The bound total^rows below which a reel's rows are drawn as the digits of one number of the seeded
// generator (SeededRandomSource::Run::Digits), or 0 when it does not fit in 64 bits (each row then
// takes a number of its own). The rows so drawn are as uniform and independent as one number each.
std::uint64_t RowsBound(std::uint64_t total, std::size_t rows) {
    std::uint64_t bound = 1;
    for (std::size_t row = 0; row < rows; ++row)
        if (__builtin_mul_overflow(bound, total, &bound)) return 0;
    return bound;
}

// rows targets 1..total of a table drawn by target into out: with the seeded generator the digits of
// one number where RowsBound allows it, else one number each.
void DrawTargets(platform::Random& random, std::uint64_t total, std::size_t rows, std::int64_t* out) {
    const std::uint64_t bound = RowsBound(total, rows);
    if (platform::SeededRandomSource* const seeded = random.Seeded(); seeded != nullptr && bound != 0) {
        std::uint64_t digits[64];
        {
            platform::SeededRandomSource::Run run(*seeded);
            run.Digits(total, bound, digits, rows);
        }
        for (std::size_t row = 0; row < rows; ++row) out[row] = static_cast<std::int64_t>(digits[row]) + 1;
        return;
    }
    random.RangeInt64s(1, static_cast<std::int64_t>(total) + 1, out, rows);
}
}  // namespace

void KVSlotSymbolsProvider::RefillReel(std::int32_t reelIndex, std::span<SlotSymbolInstance> column,
                                       SymbolList& oneInstancePerReel, std::vector<std::int32_t>& filled) {
    for (std::size_t row = 0; row < column.size(); ++row) {
        if (!column[row].IsEmpty()) continue;
        column[row] = GetRandomSymbolForReel(reelIndex, 1, oneInstancePerReel);
        NoteOneInstancePerReel(column[row].Symbol(), oneInstancePerReel);
        filled.push_back(static_cast<std::int32_t>(row));
    }
}

void KVSlotSymbolsProvider::RefillTopRows(std::int32_t reelIndex, std::span<SlotSymbolInstance> rows,
                                          SymbolList& oneInstancePerReel) {
    _filledScratch.clear();
    RefillReel(reelIndex, rows, oneInstancePerReel, _filledScratch);
}

RandomSymbolsProviderResultCalculator::DrawTable::DrawTable(Table weights_) : weights(std::move(weights_)) {
    const auto& entries = weights.entries();
    for (const auto& entry : entries) {
        maxEntrySize = std::max(maxEntrySize, entry.first->symbolSize);
        anyOneInstancePerReel = anyOneInstancePerReel || entry.first->isOneInstancePerReel;
    }
    if (entries.empty() || entries.back().second > kDirectLimit) return;
    byTarget.reserve(static_cast<std::size_t>(entries.back().second) + 1);
    byTarget.push_back(nullptr);
    for (const auto& [symbol, cumulative] : entries)
        while (static_cast<std::int64_t>(byTarget.size()) <= cumulative) byTarget.push_back(symbol);
}

const RandomSymbolsProviderResultCalculator::DrawTable& RandomSymbolsProviderResultCalculator::ResolveTable(
    std::int32_t reelIndex, std::int32_t maxSymbolSize, const SymbolList& symbolsToSkip) {
    std::vector<Resolved>* resolved = nullptr;
    if (reelIndex >= 0 && maxSymbolSize >= 0) {
        const auto reel = static_cast<std::size_t>(reelIndex), size = static_cast<std::size_t>(maxSymbolSize);
        if (_resolved.size() <= reel) _resolved.resize(reel + 1);
        auto& bySize = _resolved[reel];
        if (bySize.size() <= size) bySize.resize(size + 1);
        resolved = &bySize[size];
    }
    _keyScratch.clear();
    for (std::size_t i = 0; i < symbolsToSkip.size(); ++i) {
        if (i > 0) _keyScratch += ';';
        _keyScratch += symbolsToSkip[i]->symbolName;
    }
    const KeyView view{reelIndex, maxSymbolSize, _keyScratch};
    auto found = _weightPrefixSum.find(view);
    if (found == _weightPrefixSum.end())
        found = _weightPrefixSum
                    .emplace(PrefixSumDictKey{reelIndex, maxSymbolSize, _keyScratch},
                             DrawTable(BuildTable(reelIndex, symbolsToSkip, false, maxSymbolSize)))
                    .first;
    if (resolved != nullptr) resolved->push_back({symbolsToSkip, &found->second});  // map nodes never move
    return found->second;
}

RandomSymbolsProviderResultCalculator::Table RandomSymbolsProviderResultCalculator::BuildTable(
    std::int32_t reelIndex, const SymbolList& symbolsToSkip, bool exactSize, std::int32_t size) const {
    std::vector<std::pair<const SlotSymbol*, std::int32_t>> pairs;
    for (const auto& entry : *_symbolDrawWeights) {
        const auto known = _symbolsByName->find(entry.symbolName);
        if (known == _symbolsByName->end())
            throw std::out_of_range("weight entry \"" + entry.symbolName + "\" names no configured symbol");
        const SlotSymbol* symbol = known->second;
        const bool fits = exactSize ? symbol->symbolSize == size : symbol->symbolSize <= size;
        if (!fits) continue;
        bool skipped = false;
        for (const SlotSymbol* skip : symbolsToSkip)
            if (skip->symbolName == entry.symbolName) skipped = true;
        if (skipped) continue;
        pairs.emplace_back(symbol, entry.WeightPerReel.at(static_cast<std::size_t>(reelIndex)));
    }
    return Table(pairs);
}

const SlotSymbol* RandomSymbolsProviderResultCalculator::Draw(const Table& table, std::int32_t reelIndex,
                                                             std::int32_t rowsLeft) {
    if (table.entries().empty())
        throw std::out_of_range("no symbol with a weight above 0 can be drawn on reel " + std::to_string(reelIndex) +
                                " for " + std::to_string(rowsLeft) + " rows");
    const std::int64_t total = table.WeightSum();
    const std::int64_t target = _random->RangeInt64(1, total + 1);
    return table.SearchByWeight(target);
}

SlotSymbolInstance RandomSymbolsProviderResultCalculator::GetRandomSymbolForReel(std::int32_t reelIndex,
                                                                                 std::int32_t maxSymbolSize,
                                                                                 const SymbolList& symbolsToSkip) {
    return SlotSymbolInstance(*Draw(TableFor(reelIndex, maxSymbolSize, symbolsToSkip), reelIndex, maxSymbolSize));
}

void RandomSymbolsProviderResultCalculator::RefillReel(std::int32_t reelIndex, std::span<SlotSymbolInstance> column,
                                                       SymbolList& oneInstancePerReel, std::vector<std::int32_t>& filled) {
    SlotSymbolInstance* const cells = column.data();
    const std::size_t rows = column.size();
    std::size_t empty = 0;
    for (std::size_t row = 0; row < rows; ++row) empty += cells[row].IsEmpty() ? 1 : 0;
    if (empty == 0) return;
    // The serials of the reel's new instances at once, and with the seeded generator the draws of a
    // table by target in one run, the state in registers: the same numbers, in the same order, as Draw's.
    std::uint64_t serial = SlotSymbolInstance::TakeSerials(empty);
    platform::SeededRandomSource* const seeded = _random->Seeded();
    const DrawTable* table = nullptr;
    std::size_t row = 0;
    while (row < rows) {
        if (!cells[row].IsEmpty()) {
            ++row;
            continue;
        }
        if (table == nullptr) table = &TableFor(reelIndex, 1, oneInstancePerReel);
        const SlotSymbol* landed = nullptr;
        if (seeded == nullptr || table->byTarget.size() < 2) {
            const SlotSymbol* symbol = Draw(*table, reelIndex, 1);
            cells[row] = SlotSymbolInstance(*symbol, serial++);
            filled.push_back(static_cast<std::int32_t>(row));
            ++row;
            if (symbol->isOneInstancePerReel) landed = symbol;
        } else {
            // Until a one-per-reel symbol lands, which may change the table.
            const SlotSymbol* const* const byTarget = table->byTarget.data() + 1;
            const std::uint64_t total = table->byTarget.size() - 1;
            platform::SeededRandomSource::Run run(*seeded);
            for (; row < rows; ++row) {
                if (!cells[row].IsEmpty()) continue;
                const SlotSymbol* symbol = byTarget[run.Below(total)];
                cells[row] = SlotSymbolInstance(*symbol, serial++);
                filled.push_back(static_cast<std::int32_t>(row));
                if (symbol->isOneInstancePerReel) [[unlikely]] {
                    landed = symbol;
                    ++row;
                    break;
                }
            }
        }
        if (landed != nullptr && NoteOneInstancePerReel(landed, oneInstancePerReel)) table = nullptr;
    }
}

void RandomSymbolsProviderResultCalculator::FillTopRows(std::optional<platform::SeededRandomSource::Run>& run,
                                                        std::int32_t reelIndex, std::span<SlotSymbolInstance> rows,
                                                        SymbolList& oneInstancePerReel) {
    // RefillReel's draws without its tests for the cells to fill: every cell of rows is.
    SlotSymbolInstance* const cells = rows.data();
    const std::size_t count = rows.size();
    if (count == 0) return;
    std::uint64_t serial = SlotSymbolInstance::TakeSerials(count);
    platform::SeededRandomSource* const seeded = _random->Seeded();
    std::size_t row = 0;
    const auto reel = static_cast<std::size_t>(reelIndex);
    while (row < count) {
        // Most reels skip nothing: their table is kept apart, found without comparing skip lists.
        const DrawTable* found = oneInstancePerReel.empty() && reel < _refillTables.size() ? _refillTables[reel] : nullptr;
        if (found == nullptr) {
            found = &TableFor(reelIndex, 1, oneInstancePerReel);
            if (oneInstancePerReel.empty() && reelIndex >= 0) {
                if (_refillTables.size() <= reel) _refillTables.resize(reel + 1, nullptr);
                _refillTables[reel] = found;
            }
        }
        const DrawTable& table = *found;
        const SlotSymbol* landed = nullptr;
        if (seeded == nullptr || table.byTarget.size() < 2) {
            run.reset();  // Draw draws from the generator itself
            const SlotSymbol* symbol = Draw(table, reelIndex, 1);
            cells[row++] = SlotSymbolInstance(*symbol, serial++);
            if (symbol->isOneInstancePerReel) landed = symbol;
        } else {
            const SlotSymbol* const* const byTarget = table.byTarget.data() + 1;
            const std::uint64_t total = table.byTarget.size() - 1;
            if (!run) run.emplace(*seeded);
            if (!table.anyOneInstancePerReel) {
                for (; row < count; ++row) cells[row] = SlotSymbolInstance(*byTarget[run->Below(total)], serial++);
            } else {
                // Until a one-per-reel symbol lands, which changes the table.
                while (row < count) {
                    const SlotSymbol* symbol = byTarget[run->Below(total)];
                    cells[row++] = SlotSymbolInstance(*symbol, serial++);
                    if (symbol->isOneInstancePerReel) [[unlikely]] {
                        landed = symbol;
                        break;
                    }
                }
            }
        }
        if (landed != nullptr) NoteOneInstancePerReel(landed, oneInstancePerReel);
    }
}

void RandomSymbolsProviderResultCalculator::RefillTopRows(std::int32_t reelIndex, std::span<SlotSymbolInstance> rows,
                                                          SymbolList& oneInstancePerReel) {
    std::optional<platform::SeededRandomSource::Run> run;
    FillTopRows(run, reelIndex, rows, oneInstancePerReel);
}

void RandomSymbolsProviderResultCalculator::RefillTopRowsOfReels(std::span<const KVSlotRefillRows> reels) {
    // One run of the generator for every reel: a reel's call cost some 100 instructions around its one
    // to three draws (the call, its serials, the state taken in and out, the table found), most of
    // which a cascade step now pays once. The same numbers in the same order as a call per reel.
    std::optional<platform::SeededRandomSource::Run> run;
    for (const KVSlotRefillRows& reel : reels) FillTopRows(run, reel.reelIndex, reel.rows, *reel.oneInstancePerReel);
}

SlotSymbolInstance RandomSymbolsProviderResultCalculator::GetRandomSymbolForReelWithSpecificSize(
    std::int32_t reelIndex, std::int32_t symbolSize, const SymbolList& symbolsToSkip) {
    const Table table = BuildTable(reelIndex, symbolsToSkip, true, symbolSize);
    return SlotSymbolInstance(*Draw(table, reelIndex, symbolSize));
}

std::vector<KVSlotDrawnReel> RandomSymbolsProviderResultCalculator::DrawSymbols(
    const std::vector<std::int32_t>& reelsSizes, const SymbolList& symbolsToSkip, bool distinctSymbolsOnReels,
    bool uniformDistributionOfSymbolPositions) {
    std::vector<KVSlotDrawnReel> reels;
    DrawSymbolsInto(reels, reelsSizes, symbolsToSkip, distinctSymbolsOnReels, uniformDistributionOfSymbolPositions);
    return reels;
}

void RandomSymbolsProviderResultCalculator::DrawSymbolsInto(std::vector<KVSlotDrawnReel>& reels,
                                                            const std::vector<std::int32_t>& reelsSizes,
                                                            const SymbolList& symbolsToSkip,
                                                            bool distinctSymbolsOnReels,
                                                            bool uniformDistributionOfSymbolPositions) {
    reels.resize(reelsSizes.size());
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel)
        DrawReel(reels[reel].symbols, reel, reelsSizes[reel], symbolsToSkip, distinctSymbolsOnReels,
                 uniformDistributionOfSymbolPositions);
}

void RandomSymbolsProviderResultCalculator::DrawScreen(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes,
                                                       const SymbolList& symbolsToSkip, bool distinctSymbolsOnReels,
                                                       bool uniformDistributionOfSymbolPositions) {
    if (symbolsToSkip.empty() && !distinctSymbolsOnReels && !uniformDistributionOfSymbolPositions) {
        if (!_plainScreen.resolved || !_plainScreen.SameSizes(reelsSizes)) ResolvePlainScreen(reelsSizes);
        if (!_plainScreen.reels.empty()) return DrawPlainScreen(grid, reelsSizes);
    }
    grid.resize(reelsSizes.size());
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel)
        DrawReel(grid[reel], reel, reelsSizes[reel], symbolsToSkip, distinctSymbolsOnReels,
                 uniformDistributionOfSymbolPositions);
}

void RandomSymbolsProviderResultCalculator::DrawThreeRowScreen(SlotGrid& grid,
                                                              const std::vector<std::int32_t>& reelsSizes) {
    // Decided before anything is drawn: another generator, reel sizes changed since the plan, or a
    // grid of another shape take DrawPlainScreen.
    platform::SeededRandomSource* const seeded = _random->Seeded();
    if (seeded == nullptr || !_plainScreen.SameSizes(reelsSizes)) [[unlikely]]
        return DrawPlainScreen(grid, reelsSizes);
    const PlainReel* plain = _plainScreen.reels.data();
    const PlainReel* const plainEnd = plain + _plainScreen.reels.size();
    // Compared as pointers: the sizes would take a division by the size of a reel's list.
    std::vector<SlotSymbolInstance>* const lists = grid.data();
    std::vector<SlotSymbolInstance>* const listsEnd = std::to_address(grid.end());
    if (lists + _plainScreen.reels.size() != listsEnd) [[unlikely]]
        return DrawPlainScreen(grid, reelsSizes);
    for (const std::vector<SlotSymbolInstance>* list = lists; list != listsEnd; ++list)
        if (list->data() + 3 != std::to_address(list->end())) [[unlikely]]
            return DrawPlainScreen(grid, reelsSizes);
    // The same numbers in the same order as DrawReel's plain path (each reel's three rows the digits
    // of one number), the serials taken at once.
    std::uint64_t serial = SlotSymbolInstance::TakeSerials(_plainScreen.cells);
    platform::SeededRandomSource::Run run(*seeded);
    for (std::vector<SlotSymbolInstance>* list = lists; plain != plainEnd; ++plain, ++list) {
        SlotSymbolInstance* const out = list->data();
        const SlotSymbol* const* const symbolOfDraw = plain->symbolOfDraw;
        std::uint64_t drawn[3];
        run.Digits(plain->total, plain->rowsBound, drawn);
        out[0] = SlotSymbolInstance(*symbolOfDraw[drawn[0]], serial);
        out[1] = SlotSymbolInstance(*symbolOfDraw[drawn[1]], serial + 1);
        out[2] = SlotSymbolInstance(*symbolOfDraw[drawn[2]], serial + 2);
        serial += 3;
    }
}

void RandomSymbolsProviderResultCalculator::DrawPlainScreen(SlotGrid& grid, const std::vector<std::int32_t>& reelsSizes) {
    if (!_plainScreen.SameSizes(reelsSizes)) [[unlikely]]
        return DrawScreen(grid, reelsSizes, {}, false, false);
    const PlainReel* plain = _plainScreen.reels.data();
    const PlainReel* const plainEnd = plain + _plainScreen.reels.size();
    // Compared as pointers: the sizes would take a division by the size of a reel's list.
    if (grid.data() + _plainScreen.reels.size() != std::to_address(grid.end())) grid.resize(_plainScreen.reels.size());
    std::vector<SlotSymbolInstance>* list = grid.data();
    // The same numbers in the same order as DrawReel's plain path, the serials taken at once.
    std::uint64_t serial = SlotSymbolInstance::TakeSerials(_plainScreen.cells);
    platform::SeededRandomSource* const seeded = _random->Seeded();
    if (seeded == nullptr) {
        for (; plain != plainEnd; ++plain, ++list) {
            list->resize(plain->rows);
            if (plain->onePerReel) {
                FinishPlainReel(*list, static_cast<std::int32_t>(plain - _plainScreen.reels.data()), 0, nullptr, serial);
                continue;
            }
            std::int64_t targets[kPlainBatch];
            _random->RangeInt64s(1, static_cast<std::int64_t>(plain->total) + 1, targets, plain->rows);
            for (std::size_t row = 0; row < plain->rows; ++row)
                (*list)[row] = SlotSymbolInstance(*plain->symbolOfDraw[targets[row] - 1], serial++);
        }
        return;
    }
    while (true) {
        // Where a one-per-reel symbol landed: the rest of its reel leaves it out, drawn outside the run.
        const SlotSymbol* landed = nullptr;
        std::size_t landedRows = 0;
        {
            // The generator's state stays in registers from the first cell to the last.
            platform::SeededRandomSource::Run run(*seeded);
            for (; plain != plainEnd; ++plain, ++list) {
                // Read into locals: the stores of the instances could otherwise alias the plan, which
                // the compiler would then read again for every cell. The rejection threshold is read
                // only where cells are drawn one by one (in the one-per-reel loop even per cell): held
                // for every reel, it took the register the three-row draw keeps its pointers in.
                const SlotSymbol* const* const symbolOfDraw = plain->symbolOfDraw;
                const std::uint64_t total = plain->total;
                SlotSymbolInstance* out = list->data();
                SlotSymbolInstance* const end = out + plain->rows;
                if (end != std::to_address(list->end())) [[unlikely]]
                    break;
                if (plain->onePerReel) {
                    // Nothing is left out until a one-per-reel symbol lands: the whole total till then.
                    SlotSymbolInstance* const first = out;
                    do {
                        const SlotSymbol* const symbol = symbolOfDraw[run.Below(total, plain->threshold)];
                        *out = SlotSymbolInstance(*symbol, serial++);
                        if (symbol->isOneInstancePerReel) [[unlikely]] {
                            landed = symbol;
                            landedRows = static_cast<std::size_t>(out + 1 - first);
                            break;
                        }
                    } while (++out != end);
                    if (landed != nullptr) break;
                    continue;
                }
                // A reel's rows from one number of the generator (a plan's total is at most
                // kDirectLimit, so three rows always fit).
                if (end == out + 3) {
                    // Three rows, the most common reel, unrolled.
                    std::uint64_t drawn[3];
                    run.Digits(total, total * total * total, drawn);
                    out[0] = SlotSymbolInstance(*symbolOfDraw[drawn[0]], serial);
                    out[1] = SlotSymbolInstance(*symbolOfDraw[drawn[1]], serial + 1);
                    out[2] = SlotSymbolInstance(*symbolOfDraw[drawn[2]], serial + 2);
                    serial += 3;
                    continue;
                }
                if (const std::uint64_t bound = RowsBound(total, plain->rows); bound != 0) {
                    std::uint64_t drawn[kPlainBatch];
                    run.Digits(total, bound, drawn, plain->rows);
                    for (const std::uint64_t* next = drawn; out != end; ++out, ++next)
                        *out = SlotSymbolInstance(*symbolOfDraw[*next], serial++);
                    continue;
                }
                // rows >= 1 in a plan.
                const std::uint64_t threshold = plain->threshold;
                do *out = SlotSymbolInstance(*symbolOfDraw[run.Below(total, threshold)], serial++);
                while (++out != end);
            }
        }
        if (landed != nullptr) {
            FinishPlainReel(*list, static_cast<std::int32_t>(plain - _plainScreen.reels.data()), landedRows, landed,
                            serial);
            ++plain;
            ++list;
            continue;
        }
        if (plain == plainEnd) return;
        // A reel of another height (a grid drawn last by another machine, or fresh) is fitted outside
        // the run, so that no call is made while the state is held.
        list->resize(plain->rows);
    }
}

void RandomSymbolsProviderResultCalculator::FinishPlainReel(std::vector<SlotSymbolInstance>& drawn, std::int32_t reel,
                                                            std::size_t row, const SlotSymbol* landed,
                                                            std::uint64_t& serial) {
    _skipScratch.clear();
    if (landed != nullptr) _skipScratch.push_back(landed);
    const auto rows = static_cast<std::int32_t>(drawn.size());
    // The table of DrawReel's loop: found again only when the skip list grows (every symbol is one row).
    const DrawTable* table = nullptr;
    std::size_t tableSkips = 0;
    for (; row < drawn.size(); ++row) {
        if (table == nullptr || _skipScratch.size() != tableSkips) {
            table = &TableFor(reel, rows - static_cast<std::int32_t>(row), _skipScratch);
            tableSkips = _skipScratch.size();
        }
        const SlotSymbol* symbol = Draw(*table, reel, rows - static_cast<std::int32_t>(row));
        drawn[row] = SlotSymbolInstance(*symbol, serial++);
        if (symbol->isOneInstancePerReel) _skipScratch.push_back(symbol);
    }
}

void RandomSymbolsProviderResultCalculator::ResolvePlainScreen(const std::vector<std::int32_t>& reelsSizes) {
    // Built aside and put in place once complete, so that a failure part way (an allocation) leaves
    // no half plan: a plan with reels is always a resolved one.
    _plainScreen.resolved = false;
    _plainScreen.threeRowReels = false;
    _plainScreen.reels.clear();
    _plainScreen.cells = 0;
    std::vector<PlainReel> plan;
    std::uint64_t cells = 0;
    const SymbolList none;
    for (std::size_t reel = 0; reel < reelsSizes.size(); ++reel) {
        const std::int32_t rows = reelsSizes[reel];
        if (rows <= 0 || rows > kPlainBatch) {
            plan.clear();
            break;
        }
        // Resolving may throw for a reel without symbols; the plan is then left empty.
        const DrawTable* table = nullptr;
        try {
            table = &TableFor(static_cast<std::int32_t>(reel), rows, none);
        } catch (const std::out_of_range&) {
            plan.clear();
            break;
        }
        if (table->maxEntrySize > 1 || table->byTarget.empty()) {
            plan.clear();
            break;
        }
        // byTarget holds a symbol for every target 1..total behind its unused slot 0 (total >= 1).
        const std::uint64_t total = table->byTarget.size() - 1;
        plan.push_back({table->byTarget.data() + 1, total, platform::SeededRandomSource::RejectionThreshold(total),
                        static_cast<std::size_t>(rows), table->anyOneInstancePerReel,
                        RowsBound(total, static_cast<std::size_t>(rows))});
        cells += static_cast<std::uint64_t>(rows);
    }
    _plainScreen.reelsSizes = reelsSizes;
    _plainScreen.threeRowReels =
        !plan.empty() && std::all_of(plan.begin(), plan.end(), [](const PlainReel& reel) {
            return reel.rows == 3 && !reel.onePerReel && reel.rowsBound != 0;
        });
    _plainScreen.reels = std::move(plan);
    _plainScreen.cells = _plainScreen.reels.empty() ? 0 : cells;
    _plainScreen.resolved = true;
}

void RandomSymbolsProviderResultCalculator::DrawReel(std::vector<SlotSymbolInstance>& drawn, std::size_t reel,
                                                     std::int32_t rows, const SymbolList& symbolsToSkip,
                                                     bool distinctSymbolsOnReels,
                                                     bool uniformDistributionOfSymbolPositions) {
    // A reel of single-row symbols none of which may appear only once: every row draws from the one
    // table of the full reel, so the rows are drawn straight into place.
    if (!distinctSymbolsOnReels && rows > 0) {
        const DrawTable& whole = TableFor(static_cast<std::int32_t>(reel), rows, symbolsToSkip);
        if (whole.maxEntrySize <= 1 && !whole.anyOneInstancePerReel) {
            std::uint64_t serial = SlotSymbolInstance::TakeSerials(static_cast<std::uint64_t>(rows));
            drawn.resize(static_cast<std::size_t>(rows));
            if (!whole.byTarget.empty() && rows <= kPlainBatch) {
                // The reel's targets in one go, then their symbols.
                std::int64_t targets[kPlainBatch];
                DrawTargets(*_random, static_cast<std::uint64_t>(whole.byTarget.size() - 1), static_cast<std::size_t>(rows),
                            targets);
                for (std::size_t row = 0; row < drawn.size(); ++row)
                    drawn[row] = SlotSymbolInstance(*whole.byTarget[static_cast<std::size_t>(targets[row])], serial++);
            } else {
                for (auto& instance : drawn)
                    instance = SlotSymbolInstance(*Draw(whole, static_cast<std::int32_t>(reel), rows), serial++);
            }
            if (uniformDistributionOfSymbolPositions) ShuffleReel(drawn);
            return;
        }
    }
    drawn.clear();
    // The skip list: the caller's, then the symbols this reel may not repeat.
    _skipScratch.assign(symbolsToSkip.begin(), symbolsToSkip.end());
    std::int32_t filled = 0;
    // The table stays while the skip list does and the rows left still fit every symbol it holds.
    const DrawTable* table = nullptr;
    std::size_t tableSkips = 0;
    // Serials for the most symbols the reel can take, in one go.
    std::uint64_t serial = SlotSymbolInstance::TakeSerials(static_cast<std::uint64_t>(std::max(rows, 0)));
    for (std::int32_t attempt = 0; attempt < rows; ++attempt) {
        const std::int32_t rowsLeft = rows - filled;
        if (table == nullptr || _skipScratch.size() != tableSkips || table->maxEntrySize > rowsLeft) {
            table = &TableFor(static_cast<std::int32_t>(reel), rowsLeft, _skipScratch);
            tableSkips = _skipScratch.size();
        }
        const SlotSymbol* symbol = Draw(*table, static_cast<std::int32_t>(reel), rowsLeft);
        drawn.emplace_back(*symbol, serial++);
        if (distinctSymbolsOnReels || symbol->isOneInstancePerReel) _skipScratch.push_back(symbol);
        filled += symbol->symbolSize;
        if (filled >= rows) break;
    }
    if (uniformDistributionOfSymbolPositions) ShuffleReel(drawn);
}

void RandomSymbolsProviderResultCalculator::ShuffleReel(std::vector<SlotSymbolInstance>& drawn) {
    _shuffleScratch.clear();
    for (const auto& instance : drawn) _shuffleScratch.emplace_back(_random->value(), instance);
    // A stable insertion sort: a reel holds a few symbols, and std::stable_sort would take a buffer.
    for (std::size_t i = 1; i < _shuffleScratch.size(); ++i)
        for (std::size_t j = i; j > 0 && _shuffleScratch[j].first < _shuffleScratch[j - 1].first; --j)
            std::swap(_shuffleScratch[j], _shuffleScratch[j - 1]);
    for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = _shuffleScratch[i].second;
}

RandomSymbolsProviderResultCalculator& RandomSymbolsProvider::MakeResultsCalculator() {
    _resultCalculator = std::make_unique<RandomSymbolsProviderResultCalculator>(slotConfig->SymbolsByName(),
                                                                                symbolDrawWeights, *_random);
    return *_resultCalculator;
}

void RandomSymbolsProvider::DrawSymbolsIntoWithNewCalculator(SlotGrid& grid, const SymbolList& symbolsToSkip) {
    MakeResultsCalculator().DrawSymbolsInto(grid, ReelsSizes(), symbolsToSkip, distinctSymbolsOnReels,
                                            uniformDistributionOfSymbolPositions);
}

std::vector<KVSlotDrawnReel> RandomSymbolsProvider::DrawSymbols(const SymbolList& symbolsToSkip) {
    return ResultsCalculator().DrawSymbols(ReelsSizes(), symbolsToSkip, distinctSymbolsOnReels,
                                           uniformDistributionOfSymbolPositions);
}

void RandomSymbolsProvider::DrawSymbolsInto(std::vector<KVSlotDrawnReel>& reels, const SymbolList& symbolsToSkip) {
    ResultsCalculator().DrawSymbolsInto(reels, ReelsSizes(), symbolsToSkip, distinctSymbolsOnReels,
                                        uniformDistributionOfSymbolPositions);
}

SlotSymbolInstance RandomSymbolsProvider::GetRandomSymbolForReel(std::int32_t reelIndex, std::int32_t maxSymbolSize,
                                                                 const SymbolList& symbolsToSkip) {
    return ResultsCalculator().GetRandomSymbolForReel(reelIndex, maxSymbolSize, symbolsToSkip);
}

std::vector<const SlotSymbol*> RandomSymbolsProvider::GetReelSymbols(std::int32_t reelIndex) {
    const std::int32_t rows = ReelsSizes().at(static_cast<std::size_t>(reelIndex));
    std::vector<const SlotSymbol*> strip;
    for (std::int32_t limit = rows; limit >= 1; --limit)
        strip.push_back(GetRandomSymbolForReel(reelIndex, limit).Symbol());
    return strip;
}

std::vector<SlotSymbolInstance> RandomSymbolsProvider::GetReelSymbolsIncludingSubset(
    std::int32_t reelIndex, const std::vector<SlotSymbolInstance>& subset) {
    const std::int32_t rows = ReelsSizes().at(static_cast<std::size_t>(reelIndex));
    const auto k = static_cast<std::int32_t>(subset.size());
    if (k > rows) throw std::logic_error("Included symbol subset must be less or equal size of the reel");
    const std::int32_t length = 3 * rows;
    const std::int32_t start = _random->Range(0, length - k);
    std::vector<SlotSymbolInstance> strip;
    strip.reserve(static_cast<std::size_t>(length));
    for (std::int32_t limit = length; limit >= 1; --limit) strip.push_back(GetRandomSymbolForReel(reelIndex, limit));
    for (std::int32_t i = 0; i < k; ++i) strip[static_cast<std::size_t>(start + i)] = subset[static_cast<std::size_t>(i)];
    return strip;
}

void RandomSymbolsProvider::UpdateSymbolDrawWeight(std::size_t symbolIndex, std::size_t reelIndex,
                                                   std::int32_t newWeight, bool symbolEnabled) {
    auto& entry = symbolDrawWeights.at(symbolIndex);
    entry.enabled = symbolEnabled;
    entry.WeightPerReel.at(reelIndex) = symbolEnabled ? newWeight : 0;
}

void RandomSymbolsProvider::ValidateConfiguration() {
    const auto& byName = slotConfig->SymbolsByName();
    std::erase_if(symbolDrawWeights, [&](const auto& entry) { return !byName.contains(entry.symbolName); });
    const std::size_t reels = ReelsSizes().size();
    for (const auto& symbol : slotConfig->Symbols()) {
        const bool present = std::any_of(symbolDrawWeights.begin(), symbolDrawWeights.end(),
                                         [&](const auto& entry) { return entry.symbolName == symbol->symbolName; });
        if (!present) symbolDrawWeights.emplace_back(symbol->symbolName, reels, true);
    }
    for (auto& entry : symbolDrawWeights) entry.WeightPerReel.resize(reels, 0);
    std::stable_sort(symbolDrawWeights.begin(), symbolDrawWeights.end(),
                     [](const auto& a, const auto& b) { return a.symbolName < b.symbolName; });
}

}  // namespace game
