#include "slots/machines/DodozOvov/DodozOvovRandomSymbolsProvider.h"

#include <algorithm>
#include <stdexcept>

namespace game {

std::unique_ptr<DodozOvovRandomSymbolsProvider> DodozOvovRandomSymbolsProvider::Make(const SlotMachineData& machine,
                                                                                     const std::string& name,
                                                                                     platform::Random& random) {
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
    if (_candidates.size() <= reel) _candidates.resize(reel + 1);
    auto& bySize = _candidates[reel];
    if (bySize.size() <= s) bySize.resize(s + 1);
    auto& candidates = bySize[s];
    if (!candidates.gathered) {
        for (const auto& entry : symbolDrawWeights) {
            if (!entry.enabled || reel >= entry.WeightPerReel.size() || entry.WeightPerReel[reel] <= 0) continue;
            const auto* symbol = slotConfig->GetSymbolByName(entry.symbolName);
            if (symbol == nullptr || symbol->symbolSize != size) continue;
            candidates.list.push_back({symbol, entry.WeightPerReel[reel]});
            candidates.totalWeight += entry.WeightPerReel[reel];
            candidates.anyOneInstancePerReel = candidates.anyOneInstancePerReel || symbol->isOneInstancePerReel;
        }
        if (candidates.totalWeight <= kDirectLimit)
            for (std::size_t i = 0; i < candidates.list.size(); ++i)
                candidates.byTarget.insert(candidates.byTarget.end(), static_cast<std::size_t>(candidates.list[i].weight),
                                           static_cast<std::uint16_t>(i));
        candidates.gathered = true;
    }
    return candidates;
}

const SlotSymbol* DodozOvovRandomSymbolsProvider::DrawOfSize(std::size_t reel, std::int32_t size,
                                                            const Candidates& candidates,
                                                            const SymbolList& symbolsToSkip,
                                                            const std::vector<SlotSymbolInstance>& onReel) {
    const auto& list = candidates.list;
    const auto skipped = [&](const SlotSymbol* symbol) {
        for (const auto* skip : symbolsToSkip)
            if (skip == symbol) return true;
        for (const auto& earlier : onReel)
            if (earlier.Symbol() == symbol && (distinctSymbolsOnReels || symbol->isOneInstancePerReel)) return true;
        return false;
    };
    std::int64_t total = 0;
    for (const auto& candidate : list)
        if (!skipped(candidate.symbol)) total += candidate.weight;
    if (total <= 0)
        throw std::out_of_range("no symbol of size " + std::to_string(size) + " with a weight above 0 can be drawn on reel " +
                                std::to_string(reel));
    std::int64_t target = _drawRandom->RangeInt64(1, total + 1);
    for (const auto& candidate : list) {
        if (skipped(candidate.symbol)) continue;
        target -= candidate.weight;
        if (target <= 0) return candidate.symbol;
    }
    return list.back().symbol;  // not reached: the targets stay within the total
}

void DodozOvovRandomSymbolsProvider::DrawSymbolsFromTemplate(const std::vector<std::int32_t>& sizes, SlotGrid& screen,
                                                             const SymbolList& symbolsToSkip) {
    const auto& rows = ReelsSizes();
    screen.resize(rows.size());
    for (std::size_t reel = 0; reel < rows.size(); ++reel) {
        const std::int32_t size = reel < sizes.size() && sizes[reel] > 0 ? sizes[reel] : 1;
        const std::int32_t count = (rows[reel] + size - 1) / size;
        const auto& candidates = CandidatesOf(reel, size);
        auto& cells = screen[reel];
        cells.clear();
        // Room for the reel's most symbols (all one row tall), so a kept screen stops growing.
        cells.reserve(static_cast<std::size_t>(std::max(rows[reel], 1)));
        const bool plain = symbolsToSkip.empty() && !distinctSymbolsOnReels && !candidates.byTarget.empty();
        // The reel's serials at once.
        std::uint64_t serial = SlotSymbolInstance::TakeSerials(static_cast<std::uint64_t>(std::max(count, 0)));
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
            for (std::int32_t i = 0; i < count; ++i) {
                const SlotSymbol* symbol =
                    plain && !onePerReelDrawn
                        ? PickDirect(candidates, _drawRandom->RangeInt64(1, candidates.totalWeight + 1))
                        : DrawOfSize(reel, size, candidates, symbolsToSkip, cells);
                onePerReelDrawn = onePerReelDrawn || symbol->isOneInstancePerReel;
                cells.emplace_back(*symbol, serial++);
            }
        }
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
