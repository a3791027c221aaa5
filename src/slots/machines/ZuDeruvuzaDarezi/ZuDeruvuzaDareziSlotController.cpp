/*
 * Plays the machine's paid and free-spin rounds and draws the screen of a bought bonus game.
 * PlayRound fills a pooled result: it draws, places the gnome, finds the line hits and then turns
 * the remaining wilds into growth steps. Gnome size, carried wilds and last start pass from one
 * round to the next, so the rounds of a paid spin must be played in order on the same controller.
 * A bought screen comes from BonusGameSymbolsDraw and enters PlayRound as its first draw.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"

#include <stdexcept>

namespace game {
namespace {

// The cast yields null for another machine's configuration. The symbols are checked here too,
// because later code dereferences them without a test.
const ZuDeruvuzaDareziConfiguration* RequireConfiguration(const BaseSlotConfig& config) {
    const auto* configuration = dynamic_cast<const ZuDeruvuzaDareziConfiguration*>(&config);
    if (configuration == nullptr || configuration->GnomeSymbol() == nullptr || configuration->WildSymbol() == nullptr)
        throw std::invalid_argument("the ZuDeruvuzaDarezi machine needs a ZuDeruvuzaDareziConfiguration with its gnome and wild");
    return configuration;
}

// Symbols are compared by matching name and not by address, so a different symbol object with the
// same matching name counts. The empty test must come first, since the cell's symbol is
// dereferenced after it.
bool Holds(const SlotSymbolInstance& cell, const SlotSymbol* symbol) {
    return !cell.IsEmpty() && cell.Symbol()->MatchingName() == symbol->MatchingName();
}

}  // namespace

ZuDeruvuzaDareziSlotController::ZuDeruvuzaDareziSlotController(Services services,
                                                               KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                                               platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument(
            "the ZuDeruvuzaDarezi machine needs its base and free-spin symbols providers and its hit checker");
    // A virtual call inside a constructor runs this class's own version, even for a derived
    // object.
    Initialize();
}

void ZuDeruvuzaDareziSlotController::Initialize() {
    _configuration = RequireConfiguration(Config());
    _gnomeOnly = {_configuration->GnomeSymbol()};
}

// Cells are numbered reel by reel, so with 5 rows cell 13 is reel 2, row 3. This relies on Range
// leaving out its upper bound and on all reels having the same height.
SlotPosition ZuDeruvuzaDareziSlotController::InsertGnomeSymbol(SlotGrid& grid) {
    const auto rows = _configuration->RowsCount();
    const auto cell = _random->Range(0, static_cast<int>(grid.size()) * rows);
    const SlotPosition position{cell / rows, cell % rows};
    grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)] =
        SlotSymbolInstance(*_configuration->GnomeSymbol());
    return position;
}

// Nothing is checked against the grid here, so the caller must pass a start from which the square
// fits. Wilds inside the square are overwritten and can no longer be collected.
void ZuDeruvuzaDareziSlotController::InsertGnomeWilds(SlotGrid& grid, SlotPosition start, std::int32_t size) const {
    for (auto x = start.first; x < start.first + size; ++x)
        for (auto y = start.second; y < start.second + size; ++y)
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                SlotSymbolInstance(*_configuration->GnomeSymbol());
}

SlotPosition ZuDeruvuzaDareziSlotController::GetNewPositionForGrowingGnomeSymbol() {
    // A square of size 3 reaches 2 cells past its start, so 5 reels of 5 rows leave 3 by 3
    // possible starts. Cell 7 of those 9 is reel 2, row 1.
    const auto left = _gnomeSymbolSize >= 2 ? _gnomeSymbolSize - 1 : 0;
    const auto reels = _configuration->ReelsCount() - left;
    const auto rows = _configuration->RowsCount() - left;
    const auto cells = reels * rows;
    SlotPosition pick;
    // Picks again while the start equals the previous one. With no previous start the optional is
    // empty and equals no position, so the first pick stands.
    do {
        const auto cell = _random->Range(0, cells);
        pick = {cell / rows, cell % rows};
        // A single cell cannot differ from the last start (never on a screen the loader accepts).
    } while (cells > 1 && _lastGnomeStartPosition == pick);
    return pick;
}

// Spends the wilds stage by stage, one step for each stage reached and one for a remainder that
// falls short. Suppose size 2 requires 3 wilds, size 3 requires 4, and 1 is carried. Five new
// wilds at size 1 then give a step of 2 that reaches size 2, and a step of 3 that stays there and
// is carried.
void ZuDeruvuzaDareziSlotController::GetWildCollectionRounds(std::int32_t wildsCount, std::int32_t symbolSize,
                                                             std::vector<WildCollector>& steps) {
    const auto& config = *_configuration;
    auto n = wildsCount;
    auto s = symbolSize;
    // Wilds left over once the largest size is reached produce no step and are not carried.
    while (n > 0 && s < ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize) {
        const auto* next = config.GetBonusGameStageConfigurationByGnomeSymbolSize(s + 1);
        if (next == nullptr) return;
        const auto required = next->NumberOfRequiredWildsToReachStage();
        if (required == 0) return;
        // The carried count stays below the requirement, because it is raised only when the wilds
        // fall short and is cleared when a stage is reached. So at least one wild is missing here,
        // and a step that reaches a stage uses at least one.
        const auto missing = required - _collectedWilds;
        WildCollector step;
        if (n < missing) {
            step.CollectedWilds = n;
            step.GnomeSymbolSizeAfterWildsCollection = s;
            if (const auto* current = config.GetBonusGameStageConfigurationByGnomeSymbolSize(s))
                step.RequiredSumOfCollectedWildsInCurrentStageToReachNextStage = current->NumberOfRequiredWildsToReachStage();
            steps.push_back(step);
            _collectedWilds += n;
            return;
        }
        s = next->SymbolSize();
        step.CollectedWilds = missing;
        step.GnomeSymbolSizeAfterWildsCollection = s;
        step.IsMaxSymbolSize = s == ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize;
        step.IncreaseGnomeSymbolSize = true;
        step.AdditionalFreeSpins = next->AwardedFreeSpinsForReachStage();
        if (const auto* following = config.GetBonusGameStageConfigurationByGnomeSymbolSize(s + 1))
            step.RequiredSumOfCollectedWildsInCurrentStageToReachNextStage = following->NumberOfRequiredWildsToReachStage();
        steps.push_back(step);
        _collectedWilds = 0;
        n -= missing;
    }
}

std::shared_ptr<const BaseSlotRoundResult> ZuDeruvuzaDareziSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                                     std::int64_t freeSpins,
                                                                                     const SlotGrid* firstDraw) {
    const auto& config = *_configuration;
    const auto* gnome = config.GnomeSymbol();
    const auto* wild = config.WildSymbol();
    const bool paid = freeSpins == 0;
    auto result = _rounds.Acquire(bet);
    SlotGrid& grid = result->FirstDraw;
    if (firstDraw != nullptr)
        grid = *firstDraw;
    else
        (paid ? SymbolsProvider() : bonusGameSymbolsProvider)->DrawSymbolsInto(grid);
    // Growth belongs to one paid spin, so size and carried wilds start again from 0. Free spins
    // keep what the earlier rounds left.
    if (paid) {
        _gnomeSymbolSize = 0;
        _collectedWilds = 0;
    }

    // What the drawn screen holds, read before anything is written into it: the first gnome (reel by
    // reel, top to bottom) and whether a wild is there.
    std::optional<SlotPosition> found;
    bool drawnWild = false;
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y) {
            if (!found && Holds(grid[x][y], gnome)) found = SlotPosition{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
            drawnWild = drawnWild || Holds(grid[x][y], wild);
        }

    bool gnomePresent = false;
    std::optional<SlotPosition> position;
    if (found) {
        position = found;
        _gnomeSymbolSize = 1;
        gnomePresent = true;
    } else if (paid) {
        // A chance of 0 never places a gnome, even on a roll of exactly 0.
        const float chance = config.GnomeSymbolDrawChance();
        // The comparison includes equality, so a chance of 1 also places a gnome on a roll of
        // exactly 1.
        if (chance > 0.0f && _random->value() <= chance) {
            position = InsertGnomeSymbol(grid);
            _gnomeSymbolSize = 1;
            gnomePresent = true;
        }
    }

    if (!paid) {
        result->GnomeSymbolHasMaxSizeOnRoundStart = _gnomeSymbolSize == ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize;
        position = result->GnomeSymbolHasMaxSizeOnRoundStart ? SlotPosition{0, 0} : GetNewPositionForGrowingGnomeSymbol();
        // The copy must be taken before the gnome square is written, or the symbols under it would
        // be lost to the display.
        result->SymbolsToDisplayDuringBonusGame = grid;
        result->HasSymbolsToDisplayDuringBonusGame = true;
        InsertGnomeWilds(grid, *position, _gnomeSymbolSize);
    }
    // Stored after the new start is picked, because the picker compares with the old value. A paid
    // round without a gnome stores an empty position, which clears the start of an earlier game.
    _lastGnomeStartPosition = position;
    result->GrowingGnomeSymbolStartPos = position;

    auto lineHits = result->LineHitSink();
    // The hits are found after the gnome is written in, so its cells count on the pay lines.
    HitChecker()->FindLineHits(grid, lineHits);

    result->IsBonusGameHit = gnomePresent && drawnWild;
    result->AdditionalFreeSpinsForBonusGameHit = result->IsBonusGameHit ? config.FreeSpinsCountForBonusGameHit() : 0;
    // Recorded before the collection below, so this is the size shown in this round. Growth from
    // this round's wilds takes effect in the next one.
    result->CurrentGnomeSymbolSize = _gnomeSymbolSize;

    if (result->IsBonusGameHit ||
        (!paid && _gnomeSymbolSize < ZuDeruvuzaDareziConfiguration::MaxGnomeSymbolSize)) {
        // This scan runs on the screen with the gnome already written in, so wilds covered by it
        // are neither listed nor collected.
        for (std::size_t x = 0; x < grid.size(); ++x)
            for (std::size_t y = 0; y < grid[x].size(); ++y)
                if (Holds(grid[x][y], wild))
                    result->WildPositionsInBonusGameRound.emplace_back(static_cast<std::int32_t>(x),
                                                                       static_cast<std::int32_t>(y));
        GetWildCollectionRounds(static_cast<std::int32_t>(result->WildPositionsInBonusGameRound.size()),
                                _gnomeSymbolSize, result->WildsCollections);
        // The last step holds the final size even when several stages were reached at once.
        // Without steps the size stays as it was.
        if (!result->WildsCollections.empty())
            _gnomeSymbolSize = result->WildsCollections.back().GnomeSymbolSizeAfterWildsCollection;
    }
    (void)result->WonCoins();
    return result;
}

SlotGrid ZuDeruvuzaDareziSlotController::BonusGameSymbolsDraw(BonusGameTier) {
    SlotGrid grid;
    // The list passed here keeps the gnome out of the draw, so the one placed next is the only one
    // on the screen.
    SymbolsProvider()->DrawSymbolsInto(grid, _gnomeOnly);
    const auto gnomeAt = InsertGnomeSymbol(grid);
    // Wilds are looked for after the gnome is placed, since it may have covered the only one
    // drawn.
    bool anyWild = false;
    for (const auto& reel : grid)
        for (const auto& cell : reel) anyWild = anyWild || Holds(cell, _configuration->WildSymbol());
    if (!anyWild) {
        // A pick on the gnome drops its cell from the candidates and picks again among the others.
        const auto rows = _configuration->RowsCount();
        const auto cells = static_cast<int>(grid.size()) * rows;
        const auto gnomeCell = gnomeAt.first * rows + gnomeAt.second;
        auto cell = _random->Range(0, cells);
        if (cell == gnomeCell) {
            // Picks among one cell fewer and skips over the gnome. With 25 cells and the gnome on
            // 7, the second pick is 0 to 23, and 7 to 23 move up to 8 to 24. The other 24 cells
            // stay equally likely.
            cell = _random->Range(0, cells - 1);
            if (cell >= gnomeCell) ++cell;
        }
        grid[static_cast<std::size_t>(cell / rows)][static_cast<std::size_t>(cell % rows)] =
            SlotSymbolInstance(*_configuration->WildSymbol());
    }
    return grid;
}

}  // namespace game
