/*
 * Plays a round and works out its whole bonus game at once, storing each respin and final spin in
 * the result for later display. PlayRound finds the hits on the screen; a bonus hit leads to
 * GetBonusGameResult, which runs the respins, takes their last running counts as totals and hands
 * those to the final spins. Symbols are placed through _freeCells, which has to be refilled before
 * each draw and is emptied cell by cell by TakeFreeCell, so no two symbols of one draw share a
 * cell. All methods draw from the same random source, so the order of the calls decides the
 * outcome for a given sequence.
 */
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

RuvudevuvSlotController::RuvudevuvSlotController(Services services,
                                                 KVSlotSymbolsProvider* standardBonusGameSymbolsProvider,
                                                 KVSlotSymbolsProvider* bonusGameFinalRoundsSymbolsProvider,
                                                 platform::Random& random)
    : KVSlotController(services), _standardBonusGameSymbolsProvider(standardBonusGameSymbolsProvider),
      _finalRoundsSymbolsProvider(bonusGameFinalRoundsSymbolsProvider), _random(&random) {
    if (SymbolsProvider() == nullptr || _standardBonusGameSymbolsProvider == nullptr ||
        _finalRoundsSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Ruvudevuv machine needs its base, bonus game and final rounds symbols providers "
                                    "and its hit checker");
    // Inside a constructor this call reaches this class's own Initialize, even if a further
    // derived class overrides it.
    Initialize();
}

void RuvudevuvSlotController::Initialize() {
    _configuration = dynamic_cast<const RuvudevuvConfiguration*>(&Config());
    // The fillers must not be empty because GetStandardBonusGameSymbolsMatrix picks one by random
    // index for each cell.
    if (_configuration == nullptr || _configuration->BonusGameSymbol() == nullptr ||
        _configuration->BonusGameWildSymbol() == nullptr || _configuration->BonusGameMultiplierSymbol() == nullptr ||
        _configuration->StandardGameWildSymbol() == nullptr || _configuration->BonusGameNonWinningSymbols().empty())
        throw std::invalid_argument("the Ruvudevuv machine needs a RuvudevuvConfiguration with its symbols");
    _bonusOnly = {_configuration->BonusGameSymbol()};
    // The list is cleared before it is rebuilt, so a second Initialize does not list cells twice.
    // Reel sizes 3, 4 and 3 give 10 cells, from (0,0) to (2,2).
    _allCells.clear();
    const auto& sizes = _configuration->ReelsSizes();
    for (std::size_t x = 0; x < sizes.size(); ++x)
        for (std::int32_t y = 0; y < sizes[x]; ++y) _allCells.emplace_back(static_cast<std::int32_t>(x), y);
    // Room for every cell up front lets the copies made for each draw reuse the same memory.
    _freeCells.reserve(_allCells.size());
}

SlotPosition RuvudevuvSlotController::TakeFreeCell() {
    if (_freeCells.empty()) throw std::logic_error("no free cell is left for a Ruvudevuv symbol");
    // The upper bound of the integer Range is exclusive, so pick is always a valid index. The last
    // cell then fills the gap, which avoids shifting the rest: with A, B, C, D and a pick of 1, B
    // is returned and A, D, C remain. The changed order does no harm, as each pick is uniform.
    const auto pick = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_freeCells.size())));
    const SlotPosition cell = _freeCells[pick];
    _freeCells[pick] = _freeCells.back();
    _freeCells.pop_back();
    return cell;
}

std::shared_ptr<const BaseSlotRoundResult> RuvudevuvSlotController::PlayRound(std::int64_t bet, std::int64_t, std::int64_t,
                                                                             const SlotGrid* firstDraw) {
    auto result = _rounds.Acquire(bet);
    auto& screen = result->FirstDraw;
    if (firstDraw != nullptr)
        screen = *firstDraw;
    else
        SymbolsProvider()->DrawSymbolsInto(screen);
    auto lines = result->LineHitSink();
    HitChecker()->FindLineHits(screen, lines);
    auto scatters = result->ScatterHitSink();
    // The scatter hits have to be written before the loop below reads them from the result.
    HitChecker()->FindScatterHits(screen, scatters);
    bool bonusGame = false;
    // Several bonus hits on one screen still start a single bonus game.
    for (const auto& hit : result->ScatterHitResults)
        bonusGame = bonusGame || hit.Symbol->payoutType == SlotSymbol::KVPayoutType::BONUS_GAME;
    if (bonusGame) GetBonusGameResult(result->StartBonusGame());
    // An overflow fails the round here, before the spin is charged.
    (void)result->WonCoins();
    return result;
}

void RuvudevuvSlotController::GetBonusGameResult(RuvudevuvBonusGameResults& game) {
    GetStandardBonusGameRounds(game);
    // The list is never empty, because the respins start with some left. Its last entry holds the
    // final counts, as each respin stores running totals. The totals must be set before the final
    // rounds, which place TotalWildsCount wilds.
    const auto rounds = game.BonusRounds();
    game.TotalMultiplier = rounds.back().MultiplierValue;
    game.TotalWildsCount = rounds.back().CollectdWildsCount;
    GetBonusGameFinalRounds(game);
}

void RuvudevuvSlotController::GetStandardBonusGameRounds(RuvudevuvBonusGameResults& game) {
    const auto& config = *_configuration;
    std::int32_t wilds = 0;
    std::int32_t multiplier = 1;
    std::int32_t left = RuvudevuvBonusGameResults::RespinsAfterReset;
    while (left > 0) {
        // Only the respin that would end the game is forced. Two dry respins take left from 3 to
        // 1; if a minimum is still missing, the third draws at least one symbol and left returns
        // to 3. This repeats until both minimums are met, so each minimum must not lie above its
        // cap, or the loop would not end.
        const bool forced = left == 1 && (multiplier < config.BonusGameMinimumMultiplierValue ||
                                          wilds < config.BonusGameMinimumWildsCount);
        auto& round = game.AddRound();
        std::int32_t wildsDrawn = 0;
        std::int32_t multipliersDrawn = 0;
        DrawPremiumSymbolsForStandardBonusGame(wilds, multiplier, forced, round.DrawnPremiumSymbols, wildsDrawn,
                                               multipliersDrawn);
        // The counts are clamped after the draw, since one draw can pass the cap: a multiplier of
        // 9 with 3 more and a cap of 10 becomes 10.
        multiplier = std::min(multiplier + multipliersDrawn, config.BonusGameMaxMultiplierValue);
        wilds = std::min(wilds + wildsDrawn, config.BonusGameMaxWildsCount);
        // The reset looks at the symbols drawn, not at the clamped counts, so a forced wild that
        // adds nothing at its cap still resets the respins.
        const bool reset = wildsDrawn > 0 || multipliersDrawn > 0;
        left = reset ? RuvudevuvBonusGameResults::RespinsAfterReset : left - 1;
        round.MultiplierValue = multiplier;
        round.CollectdWildsCount = wilds;
        round.RespinsLeft = left;
        round.RespinsReset = reset;
    }
}

void RuvudevuvSlotController::DrawPremiumSymbolsForStandardBonusGame(std::int32_t wilds, std::int32_t multiplier,
                                                                    bool forced, std::vector<PremiumSymbol>& drawn,
                                                                    std::int32_t& wildsDrawn,
                                                                    std::int32_t& multipliersDrawn) {
    const auto& config = *_configuration;
    _freeCells = _allCells;
    wildsDrawn = 0;
    multipliersDrawn = 0;
    // A forced draw ignores the chances, the count tables and the caps; the caller clamps the
    // counts. Range(1, 4) gives 1 to 3 symbols, each a wild or a multiplier with equal odds.
    if (forced) {
        const int count = _random->Range(1, 4);
        for (int i = 0; i < count; ++i) {
            const bool wild = _random->Range(0, 2) == 1;
            const SlotSymbol* symbol = wild ? config.BonusGameWildSymbol() : config.BonusGameMultiplierSymbol();
            drawn.push_back({symbol, TakeFreeCell()});
            ++(wild ? wildsDrawn : multipliersDrawn);
        }
        return;
    }
    // Both kinds take cells from the same free list, so a multiplier cannot land on a wild drawn
    // just before it.
    wildsDrawn = GetStandardBonusGamePremiumSymbols(*config.BonusGameWildSymbol(), wilds, config.BonusGameMaxWildsCount,
                                                    config.WildSymbolDropChanceByCollectedWildsCount(),
                                                    config.MaxWildSymbolsCountInRoundByCollectedWildsCount(), drawn);
    multipliersDrawn = GetStandardBonusGamePremiumSymbols(
        *config.BonusGameMultiplierSymbol(), multiplier, config.BonusGameMaxMultiplierValue,
        config.MultiplierDropChanceByMultiplierValue(), config.MaxMultiplierSymbolsCountByMultiplierValue(), drawn);
}

std::int32_t RuvudevuvSlotController::GetStandardBonusGamePremiumSymbols(const SlotSymbol& symbol, std::int32_t current,
                                                                       std::int32_t cap, const std::vector<float>& chances,
                                                                       const std::vector<std::int32_t>& counts,
                                                                       std::vector<PremiumSymbol>& drawn) {
    // Returning at the cap comes before the table lookups, which are not range checked. The tables
    // therefore need an entry for every count from 0 up to one below the cap.
    if (current >= cap) return 0;
    const auto at = static_cast<std::size_t>(std::max(current, 0));
    const float chance = chances[at];
    // A chance of 0 never hits, not even on a draw of exactly 0.
    if (!(chance > 0) || _random->Range(0.0f, 1.0f) > chance) return 0;
    // The + 1 makes the table's count reachable: an entry of 3 gives 1 to 3 symbols. An entry
    // below 1 is raised to 1, so a chance that hit places at least one symbol.
    const int count = _random->Range(1, std::max(counts[at], 1) + 1);
    for (int i = 0; i < count; ++i) drawn.push_back({&symbol, TakeFreeCell()});
    return count;
}

void RuvudevuvSlotController::GetBonusGameFinalRounds(RuvudevuvBonusGameResults& game) {
    const SlotSymbol& wild = *_configuration->StandardGameWildSymbol();
    for (std::size_t spin = 0; spin < RuvudevuvBonusGameResults::FinalRoundsCount; ++spin) {
        auto& round = game.MutableFinalRound(spin);
        // Counts the spins after this one: 2, 1 and 0 for three final spins.
        round.SpinsLeft = RuvudevuvBonusGameResults::FinalRoundsCount - 1 - static_cast<std::int32_t>(spin);
        _finalRoundsSymbolsProvider->DrawSymbolsInto(round.DrawnSymbols);
        // All cells are free again for each spin, so the same number of wilds lands anew every
        // time. More wilds than cells would make TakeFreeCell throw.
        _freeCells = _allCells;
        for (std::int32_t i = 0; i < game.TotalWildsCount; ++i) {
            const auto [x, y] = TakeFreeCell();
            round.DrawnSymbols[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(wild);
        }
        // Lines are checked only after the wilds are in place, so the wilds take part in the hits.
        auto hits = game.FinalRoundHitSink(spin);
        HitChecker()->FindLineHits(round.DrawnSymbols, hits);
    }
}

// The fillers come from the controller's own random source, so each call advances it and two calls
// for the same respin can show different fillers.
SlotGrid RuvudevuvSlotController::GetStandardBonusGameSymbolsMatrix(std::span<const PremiumSymbol> premiumSymbols) {
    const auto& fillers = _configuration->BonusGameNonWinningSymbols();
    SlotGrid grid;
    for (const auto rows : _configuration->ReelsSizes()) {
        auto& reel = grid.emplace_back();
        for (std::int32_t y = 0; y < rows; ++y)
            reel.emplace_back(*fillers[static_cast<std::size_t>(_random->Range(0, static_cast<int>(fillers.size())))]);
    }
    // Premium symbols go in last so that they replace the fillers. The at() calls throw
    // std::out_of_range for a position outside the grid.
    for (const auto& premium : premiumSymbols)
        grid.at(static_cast<std::size_t>(premium.Position.first)).at(static_cast<std::size_t>(premium.Position.second)) =
            SlotSymbolInstance(*premium.Symbol);
    return grid;
}

SlotGrid RuvudevuvSlotController::BonusGameSymbolsDraw(BonusGameTier) {
    SlotGrid grid;
    SymbolsProvider()->DrawSymbolsInto(grid, _bonusOnly);
    _freeCells.clear();
    // Writing x + 1 < size instead of x < size - 1 avoids the unsigned wrap on an empty grid. Five
    // reels give reels 1 to 3. If these hold fewer cells than the symbols to place, TakeFreeCell
    // throws.
    for (std::size_t x = 1; x + 1 < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            _freeCells.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    const SlotSymbol& bonus = *_configuration->BonusGameSymbol();
    for (std::int32_t i = 0; i < RuvudevuvConfiguration::BoughtBonusSymbols; ++i) {
        const auto [x, y] = TakeFreeCell();
        grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(bonus);
    }
    return grid;
}

}  // namespace game
