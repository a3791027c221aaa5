// ZevaReRivadavad's round: BookOfX's on reels of five rows where only the rows the bonus level opens
// are in play. The paid round plays rows 1 to 3; the books of a paid round that wins free spins with 3
// or more set the level (3: rows 1 to 3, 4: rows 1 to 4, 5 or more: every row) for the whole chain,
// and the level stays until the next such round. A book drawn in a closed row becomes the blank symbol
// (the instance keeps its id) and does not count; line hits on lines through a closed row are dropped;
// expansions count open rows only and pay for the lines in play. A bought screen is a base screen
// without books with tier + 3 books on distinct cells of rows 1 to 3. Main thread (or one simulator
// worker).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "slots/machines/BookOfX/BookOfXSlotController.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadConfiguration.h"

namespace game {

class ZevaReRivadavadSlotController : public BookOfXSlotController {
public:
    // Throws std::invalid_argument as BookOfX's does, or without the blank symbol.
    ZevaReRivadavadSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider, platform::Random& random);

    std::int32_t CurrentBonusGameLevel() const { return _currentBonusGameLevel; }
    const SlotSymbol* BlankSymbol() const { return _blankSymbol; }

    // The lines in play and the closed rows of a round in the bonus game or not, at the level.
    struct AvailableLines {
        const BookOfXLines* lines;
        std::span<const std::int32_t> closedRows;
    };
    AvailableLines DetermineAvailableLines(bool bonusGame, std::int32_t level) const;

protected:
    void Initialize() override;
    // firstDraw, when given, is the round's screen (a bought one).
    std::shared_ptr<const BaseSlotRoundResult> PlayRound(std::int64_t bet, std::int64_t roundCost, std::int64_t freeSpins,
                                                         const SlotGrid* firstDraw) override;
    // Throws std::out_of_range for a tier other than the three.
    SlotGrid BonusGameSymbolsDraw(BonusGameTier tier) override;

private:
    // 0: rows 0 and 4 closed, 1: row 0 closed, 2: none.
    std::size_t Closure(bool bonusGame, std::int32_t level) const;

    std::int32_t _currentBonusGameLevel = 0;
    const SlotSymbol* _blankSymbol = nullptr;
    std::array<BookOfXLines, 3> _linesByClosure;
    std::array<std::vector<bool>, 3> _lineInPlay;
    SymbolList _bookOnly;
    std::vector<SlotPosition> _candidates;
};

}  // namespace game
