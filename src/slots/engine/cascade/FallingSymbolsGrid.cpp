#include "slots/engine/cascade/FallingSymbolsGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {
namespace {

using Type = FallingSymbolsAction::Type;

std::string PositionText(const SlotPosition& position) {
    return "(" + std::to_string(position.first) + ", " + std::to_string(position.second) + ")";
}

}  // namespace

FallingSymbolsGrid::FallingSymbolsGrid(const std::vector<std::int32_t>& reelSizes) {
    _cells.reserve(reelSizes.size());
    for (const std::int32_t rows : reelSizes) {
        if (rows < 0) throw std::invalid_argument("a cascade grid cannot have a reel of " + std::to_string(rows) + " rows");
        _cells.emplace_back(static_cast<std::size_t>(rows));
    }
}

bool FallingSymbolsGrid::Contains(const SlotPosition& position) const {
    return position.first >= 0 && position.first < ReelsCount() && position.second >= 0 &&
           position.second < RowsOnReel(position.first);
}

const SlotSymbolInstance& FallingSymbolsGrid::At(const SlotPosition& position) const {
    if (!Contains(position)) throw std::out_of_range("cell " + PositionText(position) + " lies outside the cascade grid");
    return _cells[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

void FallingSymbolsGrid::Remove(std::int32_t reel, std::int32_t row, Actions& actions) {
    auto& cell = Cell(reel, row);
    actions.emplace_back(cell, Type::REMOVE, SlotPosition{reel, row}, std::nullopt);
    cell = SlotSymbolInstance();
}

void FallingSymbolsGrid::Destroy(std::int32_t reel, std::int32_t row, Actions& actions) {
    auto& cell = Cell(reel, row);
    actions.emplace_back(cell, Type::DESTROY, SlotPosition{reel, row}, std::nullopt);
    cell = SlotSymbolInstance();
}

void FallingSymbolsGrid::Move(const SlotPosition& start, const SlotPosition& target, Actions& actions) {
    auto& from = Cell(start.first, start.second);
    actions.emplace_back(from, Type::MOVE, start, target);
    Cell(target.first, target.second) = from;
    from = SlotSymbolInstance();
}

void FallingSymbolsGrid::Create(std::int32_t reel, std::int32_t row, const SlotSymbolInstance& instance,
                                Actions& actions) {
    Cell(reel, row) = instance;
    actions.emplace_back(instance, Type::CREATE, std::nullopt, SlotPosition{reel, row});
}

void FallingSymbolsGrid::ClearAllBut(const SlotSymbol* staying, Actions& actions) {
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel)
        for (std::int32_t row = 0; row < RowsOnReel(reel); ++row)
            if (staying == nullptr || !staying->Equals(Cell(reel, row).Symbol())) Remove(reel, row, actions);
    Gravity(actions);
}

void FallingSymbolsGrid::CheckFits(const std::vector<KVSlotDrawnReel>& symbolsDraw) const {
    if (static_cast<std::int32_t>(symbolsDraw.size()) != ReelsCount())
        throw std::invalid_argument("the drawn screen has " + std::to_string(symbolsDraw.size()) +
                                    " reels, the cascade grid " + std::to_string(ReelsCount()));
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel)
        if (static_cast<std::int32_t>(symbolsDraw[static_cast<std::size_t>(reel)].Length()) > RowsOnReel(reel))
            throw std::invalid_argument("reel " + std::to_string(reel) + " of the drawn screen has " +
                                        std::to_string(symbolsDraw[static_cast<std::size_t>(reel)].Length()) +
                                        " symbols for " + std::to_string(RowsOnReel(reel)) + " rows");
}

void FallingSymbolsGrid::Place(const std::vector<KVSlotDrawnReel>& symbolsDraw, Actions& actions) {
    CheckFits(symbolsDraw);
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel) {
        const auto& drawn = symbolsDraw[static_cast<std::size_t>(reel)];
        for (std::size_t row = 0; row < drawn.Length(); ++row)
            Create(reel, static_cast<std::int32_t>(row), drawn[row], actions);
    }
}

void FallingSymbolsGrid::DestroyHit(const KVSlotLinesHitResult& hit, const std::optional<SlotPosition>& keep,
                                    Actions& actions) {
    for (const auto& position : hit.HitPositions) {
        if (keep && *keep == position) continue;
        if (At(position).IsEmpty()) continue;
        Destroy(position.first, position.second, actions);
    }
}

void FallingSymbolsGrid::Gravity(Actions& actions) {
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel) {
        // The lowest empty cell takes the nearest instance above it; the cell it leaves is the next to
        // fill, so one pass from the bottom with a write cursor makes the same moves.
        std::int32_t target = RowsOnReel(reel) - 1;
        for (std::int32_t row = RowsOnReel(reel) - 1; row >= 0; --row) {
            if (Cell(reel, row).IsEmpty()) continue;
            if (row != target) Move({reel, row}, {reel, target}, actions);
            --target;
        }
    }
}

void FallingSymbolsGrid::Refill(KVSlotSymbolsProvider& provider, Actions& actions) {
    for (std::int32_t reel = 0; reel < ReelsCount(); ++reel) {
        _skipScratch.clear();
        const auto note = [this](const SlotSymbol* symbol) {
            if (symbol != nullptr && symbol->isOneInstancePerReel &&
                std::find(_skipScratch.begin(), _skipScratch.end(), symbol) == _skipScratch.end())
                _skipScratch.push_back(symbol);
        };
        for (const auto& cell : _cells[static_cast<std::size_t>(reel)]) note(cell.Symbol());
        for (std::int32_t row = 0; row < RowsOnReel(reel); ++row) {
            if (!Cell(reel, row).IsEmpty()) continue;
            Create(reel, row, provider.GetRandomSymbolForReel(reel, 1, _skipScratch), actions);
            note(Cell(reel, row).Symbol());
        }
    }
}

}  // namespace game
