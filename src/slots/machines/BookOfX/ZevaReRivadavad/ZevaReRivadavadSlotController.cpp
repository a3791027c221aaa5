/*
 * Plays rounds in which some rows are closed, using tables prepared once for the three possible
 * closures. A closure index links everything: ClosedRows gives its rows, Initialize sorts the pay
 * lines by it, and Closure derives it from the bonus level. PlayRound blanks books in closed rows
 * before counting, then filters line hits and runs the bonus game with the same closure. The level
 * set by a paid round is the state that its free spins read.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr std::int32_t TopRow = 0;
constexpr std::int32_t BottomRow = ZevaReRivadavadConfiguration::Rows - 1;
constexpr std::array<std::int32_t, 2> BothOuterRows{TopRow, BottomRow};
constexpr std::array<std::int32_t, 1> OnlyTopRow{TopRow};

// The spans point at namespace constants, so they stay valid after the return. The indices must
// agree with Closure.
std::span<const std::int32_t> ClosedRows(std::size_t closure) {
    if (closure == 0) return BothOuterRows;
    if (closure == 1) return OnlyTopRow;
    return {};
}

}  // namespace

ZevaReRivadavadSlotController::ZevaReRivadavadSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider,
                                                             platform::Random& random)
    : BookOfXSlotController(services, bonusGameSymbolsProvider, random) {
    // The base constructor ran only the base Initialize, so the blank symbol and line tables are
    // filled here. The base part returns early this time, as its configuration is unchanged.
    Initialize();
}

void ZevaReRivadavadSlotController::Initialize() {
    BookOfXSlotController::Initialize();
    const auto* config = dynamic_cast<const ZevaReRivadavadConfiguration*>(&Configuration());
    if (config == nullptr || config->BlankSymbol() == nullptr)
        throw std::invalid_argument("the ZevaReRivadavad machine needs a ZevaReRivadavadConfiguration with its blank symbol");
    _blankSymbol = config->BlankSymbol();
    _bookOnly = {config->BonusGameSymbol()};
    const auto& lines = HitChecker()->LinesManager()->Lines();
    for (std::size_t closure = 0; closure < _linesByClosure.size(); ++closure) {
        const auto closed = ClosedRows(closure);
        _linesByClosure[closure].clear();
        // Two forms are kept: flags indexed by the line's number in the full list, to test hits,
        // and a compact list for the bonus game. A line on rows 0, 1, 2, 1, 0 is in play only for
        // closure 2; one on 4, 3, 2, 3, 4 for closures 1 and 2.
        _lineInPlay[closure].assign(lines.size(), false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool open = std::none_of(lines[i].begin(), lines[i].end(), [&](std::int32_t row) {
                return std::find(closed.begin(), closed.end(), row) != closed.end();
            });
            _lineInPlay[closure][i] = open;
            if (open) _linesByClosure[closure].push_back(lines[i]);
        }
    }
}

// A paid round gives 0 whatever level is stored. In free spins, level 3 gives 0, level 4 gives 1
// and any other level gives 2.
std::size_t ZevaReRivadavadSlotController::Closure(bool bonusGame, std::int32_t level) const {
    if (!bonusGame || level == 3) return 0;
    if (level == 4) return 1;
    return 2;
}

ZevaReRivadavadSlotController::AvailableLines ZevaReRivadavadSlotController::DetermineAvailableLines(bool bonusGame,
                                                                                                    std::int32_t level) const {
    const std::size_t closure = Closure(bonusGame, level);
    return {&_linesByClosure[closure], ClosedRows(closure)};
}

std::shared_ptr<const BaseSlotRoundResult> ZevaReRivadavadSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                   std::int64_t freeSpins,
                                                                                   const SlotGrid* firstDraw) {
    auto result = AcquireRound(bet);
    auto& screen = result->FirstDraw;
    if (firstDraw != nullptr)
        screen = *firstDraw;
    else
        (freeSpins == 0 ? SymbolsProvider() : BonusGameSymbolsProvider())->DrawSymbolsInto(screen);

    // Free spins use the level stored by an earlier paid round. At level 4 only the top row is
    // blanked, and at 5 neither is.
    const bool base = freeSpins < 1;
    const bool blankTop = base || _currentBonusGameLevel == 3 || _currentBonusGameLevel == 4;
    const bool blankBottom = base || _currentBonusGameLevel == 3;
    const auto bookType = Configuration().BonusGameSymbol()->matchType;
    for (auto& reel : screen) {
        if (blankTop && !reel.empty() && reel.front().Symbol() != nullptr && reel.front().Symbol()->matchType == bookType)
            reel.front().SetSymbol(*_blankSymbol);
        // The size test guards the index, because a screen passed in may have shorter reels.
        if (blankBottom && reel.size() > static_cast<std::size_t>(BottomRow) && reel[BottomRow].Symbol() != nullptr &&
            reel[BottomRow].Symbol()->matchType == bookType)
            reel[BottomRow].SetSymbol(*_blankSymbol);
    }

    // Scatters and books are searched after the blanking; earlier, a book in a closed row would
    // count towards free spins and the level.
    auto scatters = result->ScatterHitSink();
    HitChecker()->FindScatterHits(screen, scatters);
    const BookHit books = TryToAddScatterBookSymbolHit(*result);
    // Only a paid round changes the level, so books won during free spins leave the rows as they
    // are. Four books on a paid spin store level 4, yet this round still uses closure 0; the first
    // free spin uses closure 1.
    if (freeSpins <= 0 && books.books >= 3) _currentBonusGameLevel = books.books;

    const std::size_t closure = Closure(freeSpins > 0, _currentBonusGameLevel);
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(screen, lines);
    const auto& inPlay = _lineInPlay[closure];
    // The checker searches its full set of lines, so hits on lines that cross a closed row are
    // removed here, before the win is totalled.
    std::erase_if(result->LineHitResults, [&](const KVSlotLinesHitResult& hit) {
        return hit.LineIndex < 0 || static_cast<std::size_t>(hit.LineIndex) >= inPlay.size() ||
               !inPlay[static_cast<std::size_t>(hit.LineIndex)];
    });

    BonusGame().GetBonusRound(*result, _linesByClosure[closure], ClosedRows(closure), freeSpins, books.freeSpins, screen);
    (void)result->WonCoins();
    return result;
}

SlotGrid ZevaReRivadavadSlotController::BonusGameSymbolsDraw(BonusGameTier tier) {
    const int tierIndex = static_cast<int>(tier);
    if (tierIndex < 0 || tierIndex > 2) throw std::out_of_range("bonusGameTier");
    SlotGrid grid;
    // The book is excluded from the draw, so the screen ends up with exactly the books placed
    // below.
    SymbolsProvider()->DrawSymbolsInto(grid, _bookOnly);
    _candidates.clear();
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::int32_t y = TopRow + 1; y < BottomRow && static_cast<std::size_t>(y) < grid[x].size(); ++y)
            _candidates.emplace_back(static_cast<std::int32_t>(x), y);
    const SlotSymbol& book = *Configuration().BonusGameSymbol();
    // Tier index 0, 1 or 2 places 3, 4 or 5 books. Each picked cell leaves the candidates, so no
    // cell is used twice; five full reels start with 15 cells. A smaller grid simply stops when
    // cells run out.
    for (int i = 0; i < tierIndex + 3 && !_candidates.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(Random().Range(0, static_cast<int>(_candidates.size())));
        const auto [x, y] = _candidates[pick];
        _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(book);
    }
    return grid;
}

}  // namespace game
