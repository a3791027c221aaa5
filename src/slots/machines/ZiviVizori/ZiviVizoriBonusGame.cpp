/*
 * Keeps a grid of optional sticky wilds in the shape of the starting screen and lays later screens
 * under it. The constructor and Restart fill the grid the same way. Each free spin has to shuffle
 * before it applies the new screen, or wilds that have just stuck would leave the cells they were
 * drawn on. The configuration is held by pointer, so it must outlive the game too.
 */
#include "slots/machines/ZiviVizori/ZiviVizoriBonusGame.h"

#include <stdexcept>
#include <utility>

#include "foundation/random/WeightedRandom.h"

namespace game {

ZiviVizoriBonusGame::ZiviVizoriBonusGame(const SlotGrid& draw, const ZiviVizoriConfiguration& configuration,
                                         platform::Random& random)
    : _configuration(&configuration), _random(&random) {
    Restart(draw);
}

void ZiviVizoriBonusGame::Restart(const SlotGrid& draw) {
    _stickySymbols.resize(draw.size());
    for (std::size_t reel = 0; reel < draw.size(); ++reel) {
        auto& cells = _stickySymbols[reel];
        cells.resize(draw[reel].size());
        // Each cell is either filled or reset, so no wild of the previous game survives in the
        // reused storage.
        for (std::size_t row = 0; row < cells.size(); ++row) {
            const auto& instance = draw[reel][row];
            if (instance.Symbol() != nullptr && instance.Symbol()->IsWild())
                cells[row].emplace(instance, 1);
            else
                cells[row].reset();
        }
    }
}

std::size_t ZiviVizoriBonusGame::StickyWildsCount() const {
    std::size_t count = 0;
    for (const auto& reel : _stickySymbols)
        for (const auto& cell : reel) count += cell ? 1 : 0;
    return count;
}

// Works in place in a single pass: a wild swapped from reel 0 to reel 3 is met again when the loop
// reaches reel 3.
void ZiviVizoriBonusGame::ShuffleSymbolPositions() {
    const auto reels = static_cast<int>(_stickySymbols.size());
    for (auto& reel : _stickySymbols)
        for (auto& cell : reel) {
            if (!cell) continue;
            const int a = _random->Range(0, reels);
            auto& target = _stickySymbols[static_cast<std::size_t>(a)];
            const int b = _random->Range(0, static_cast<int>(target.size()));
            if (target.empty()) continue;  // a reel without rows has no cell to move to
            // A swap, not an overwrite: a wild already on the target cell comes back here, so the
            // count stays the same.
            std::swap(cell, target[static_cast<std::size_t>(b)]);
        }
}

void ZiviVizoriBonusGame::ApplyStickySymbols(const SlotGrid& draw, SlotGrid& evaluated) {
    if (draw.size() != _stickySymbols.size())
        throw std::invalid_argument("the ZiviVizori bonus game was given a screen of another number of reels");
    evaluated.resize(draw.size());
    const auto& table = _configuration->WildMultipliers();
    for (std::size_t reel = 0; reel < draw.size(); ++reel) {
        auto& sticky = _stickySymbols[reel];
        if (draw[reel].size() != sticky.size())
            throw std::invalid_argument("the ZiviVizori bonus game was given a reel of another number of rows");
        auto& out = evaluated[reel];
        out.resize(draw[reel].size());
        for (std::size_t row = 0; row < sticky.size(); ++row) {
            const auto& drawn = draw[reel][row];
            // A covered wild draws no random number: a sticky wild with multiplier 3 keeps its 3
            // when another wild lands under it.
            if (!sticky[row] && drawn.Symbol() != nullptr && drawn.Symbol()->IsWild()) {
                const auto& entry = WeightedRandom::Draw(table, &ZiviVizoriConfiguration::WildMultiplier::Weight, *_random);
                sticky[row].emplace(drawn, entry.Multiplier());
            }
            out[row] = sticky[row] ? sticky[row]->SymbolInstance() : drawn;
        }
    }
}

SlotGrid ZiviVizoriBonusGame::ApplyStickySymbols(const SlotGrid& draw) {
    SlotGrid evaluated;
    ApplyStickySymbols(draw, evaluated);
    return evaluated;
}

}  // namespace game
