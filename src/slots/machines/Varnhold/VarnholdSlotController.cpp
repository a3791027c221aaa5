/*
 * Plays Varnhold rounds and draws the screen of a bought bonus game. PlayRound settles the
 * free-spin decision on the drawn screen first, because that decides whether PvP symbols are
 * redrawn or start duels through GetPvpResults; a free spin left without a duel goes through
 * InsertPvpSymbol. Scatter hits are then taken from the visible screen and line hits from a filled
 * copy. The methods share scratch lists that are overwritten on use, so calls on one controller
 * must not overlap.
 */
#include "slots/machines/Varnhold/VarnholdSlotController.h"

#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {

VarnholdSlotController::VarnholdSlotController(Services services, KVSlotSymbolsProvider* bonusGameSymbolsProvider_,
                                               platform::Random& random)
    : KVSlotController(services), bonusGameSymbolsProvider(bonusGameSymbolsProvider_), _random(&random) {
    if (SymbolsProvider() == nullptr || bonusGameSymbolsProvider == nullptr || HitChecker() == nullptr)
        throw std::invalid_argument("the Varnhold machine needs its base and free-spin symbols providers and its hit checker");
    Initialize();
}

void VarnholdSlotController::Initialize() {
    _configuration = dynamic_cast<const VarnholdConfiguration*>(&Config());
    if (_configuration == nullptr || _configuration->PvpSymbol() == nullptr || _configuration->FreeSpinsSymbol() == nullptr)
        throw std::invalid_argument("the Varnhold machine needs a VarnholdConfiguration with its PvP and free-spin symbols");
    _pvpAndFreeSpins = {_configuration->PvpSymbol(), _configuration->FreeSpinsSymbol()};
    _freeSpinsOnly = {_configuration->FreeSpinsSymbol()};
}

// Draws the fighters by draw weight without putting them back, then the winner among them by win
// weight. If 5 and 10 are drawn with win weights 3 and 1, then 5 wins such a duel 3 times in 4 on
// average, and 10 is stored as the loser.
VarnholdRoundResult::MultipliersPvpResult VarnholdSlotController::GetPvpResults(std::int64_t freeSpins, SlotPosition cell) {
    const auto& config = *_configuration;
    // A copy, since the erasures below must not touch the configuration's pool.
    _pool = freeSpins > 0 ? config.PvpSymbolBonusGameMultipliers() : config.PvpSymbolNormalGameMultipliers();
    _fighters.clear();
    for (std::int32_t i = 0; i < config.NumberOfFightingMultipliers; ++i) {
        const auto index = WeightedRandom::DrawIndex(_pool, &VarnholdConfiguration::PvpSymbolMultiplier::DrawWeight, *_random);
        _fighters.push_back(_pool[index]);
        _pool.erase(_pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const auto winner = WeightedRandom::DrawIndex(_fighters, &VarnholdConfiguration::PvpSymbolMultiplier::PvpWinWeight, *_random);
    VarnholdRoundResult::MultipliersPvpResult duel;
    duel.WinningMultiplier = _fighters[winner].multiplier.value;
    _fighters.erase(_fighters.begin() + static_cast<std::ptrdiff_t>(winner));
    // The winner has left the list, so with 2 fighters this is the other one; with more it is the
    // earliest drawn of the rest.
    duel.LoosingMultiplier = _fighters.front().multiplier.value;
    duel.PvPSymbolPosition = cell;
    return duel;
}

void VarnholdSlotController::CollectCells(const SlotGrid& grid, const SlotSymbol* leaveOut) {
    _cells.clear();
    for (std::size_t x = 0; x < grid.size(); ++x)
        for (std::size_t y = 0; y < grid[x].size(); ++y)
            if (leaveOut == nullptr || !leaveOut->Equals(grid[x][y].Symbol()))
                _cells.emplace_back(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

void VarnholdSlotController::InsertPvpSymbol(VarnholdRoundResult& result, std::int64_t freeSpins) {
    // A cell holding a free-spin symbol is left alone: taking it could cost a landed retrigger.
    CollectCells(result.FirstDraw, _configuration->FreeSpinsSymbol());
    if (_cells.empty()) return;
    const auto [x, y] = _cells[static_cast<std::size_t>(_random->Range(0, static_cast<int>(_cells.size())))];
    result.FirstDraw[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(*_configuration->PvpSymbol());
    auto& duels = result.StartDuels(result.FirstDraw.size());
    duels[static_cast<std::size_t>(x)] = GetPvpResults(freeSpins, {x, y});
    if (!result.FirstPvPSymbolReelIndex) result.FirstPvPSymbolReelIndex = x;
}

std::shared_ptr<const BaseSlotRoundResult> VarnholdSlotController::PlayRound(std::int64_t bet, std::int64_t,
                                                                            std::int64_t freeSpins,
                                                                            const SlotGrid* firstDraw) {
    const auto& config = *_configuration;
    const SlotSymbol& pvp = *config.PvpSymbol();
    auto result = _rounds.Acquire(bet);
    auto& screen = result->FirstDraw;
    if (firstDraw != nullptr)
        screen = *firstDraw;
    else
        (freeSpins < 1 ? SymbolsProvider() : bonusGameSymbolsProvider)->DrawSymbolsInto(screen);

    // These hits serve the decision only and stay apart from the result's own, since redraws or an
    // insertion may still change the screen.
    RecycleHits(_scatters, _spareScatters);
    HitSink<KVSlotScatterHitResult> decision(_scatters, &_spareScatters);
    HitChecker()->FindScatterHits(screen, decision);
    bool wonFreeSpins = false;
    for (const auto& hit : _scatters) wonFreeSpins = wonFreeSpins || config.FreeSpinsSymbol()->Equals(hit.Symbol);

    bool changed = false;
    const std::int32_t maxSize = config.GetMaxSymbolSize();
    for (std::size_t x = 0; x < screen.size(); ++x) {
        for (std::size_t y = 0; y < screen[x].size(); ++y) {
            if (!pvp.Equals(screen[x][y].Symbol())) continue;
            const auto reel = static_cast<std::int32_t>(x);
            if (wonFreeSpins) {
                // Both symbols are kept out of the redraw: a new PvP symbol would stay on the
                // screen without a duel, and a new free-spin symbol could raise the count that has
                // just been decided.
                screen[x][y] = SymbolsProvider()->GetRandomSymbolForReel(reel, maxSize, _pvpAndFreeSpins);
                changed = true;
                continue;
            }
            auto& duels = result->StartDuels(screen.size());
            duels[x] = GetPvpResults(freeSpins, {reel, static_cast<std::int32_t>(y)});
            if (!result->FirstPvPSymbolReelIndex) result->FirstPvPSymbolReelIndex = reel;
            break;  // one duel per reel, the upper PvP symbol's
        }
    }
    // This also covers a free spin that has just won more: its PvP symbols were all redrawn above,
    // so it has no duel until one is inserted.
    if (freeSpins > 0 && result->DuelsCount() == 0) {
        InsertPvpSymbol(*result, freeSpins);
        changed = true;
    }

    // The scatters the reels show: the screen after the redraws and the insertion, before the filling.
    auto scatters = result->ScatterHitSink();
    if (changed) {
        HitChecker()->FindScatterHits(screen, scatters);
    } else {
        // The screen is the one already checked, so the hits are handed over by swapping their
        // lists instead of searching again.
        for (auto& hit : _scatters) {
            auto& kept = scatters.Next();
            kept.Symbol = hit.Symbol;
            kept.HitSymbols.swap(hit.HitSymbols);
        }
    }

    auto lines = result->LineHitSink();
    if (const auto* duels = result->ReelsMultipliers()) {
        // The filling goes into a copy, because the result must keep the screen the reels show.
        // The first reel's index is set wherever a duel is stored, so it can be read here.
        _filled = screen;
        for (auto x = static_cast<std::size_t>(*result->FirstPvPSymbolReelIndex); x < _filled.size(); ++x)
            if ((*duels)[x])
                for (auto& cell : _filled[x]) cell = SlotSymbolInstance(pvp);
        HitChecker()->FindLineHits(_filled, lines);
        // A hit of length 3 ends on reel 2, so it expands the round when the first duel reel is 2,
        // while a hit of length 2 does not.
        for (const auto& hit : result->LineHitResults)
            if (hit.Length() - 1 >= *result->FirstPvPSymbolReelIndex) result->ExpandPvpSymbols = true;
    } else {
        HitChecker()->FindLineHits(screen, lines);
    }
    (void)result->WonCoins();
    return result;
}

SlotGrid VarnholdSlotController::BonusGameSymbolsDraw(BonusGameTier) {
    const SlotSymbol& freeSpins = *_configuration->FreeSpinsSymbol();
    const auto& payouts = freeSpins.Payouts();
    // Payouts stand by symbol count, starting at 1: with payouts 0, 0, 5 the index stops at 2 and
    // the loop below places 3 symbols.
    std::size_t index = 0;
    while (index < payouts.size() && payouts[index] <= 0) ++index;
    if (index == payouts.size())
        throw std::logic_error("The payout index cannot be Null. Probably the configuration of the FreeSpins symbol is wrong!");
    SlotGrid grid;
    // No free-spin symbol may come from the draw itself, or the count would exceed the number
    // placed below.
    SymbolsProvider()->DrawSymbolsInto(grid, _freeSpinsOnly);
    CollectCells(grid, nullptr);
    for (std::size_t placed = 0; placed <= index && !_cells.empty(); ++placed) {
        const auto pick = static_cast<std::size_t>(_random->Range(0, static_cast<int>(_cells.size())));
        const auto [x, y] = _cells[pick];
        // Filling the gap with the last cell keeps the picks distinct without shifting the list;
        // the order of the cells does not matter here.
        _cells[pick] = _cells.back();
        _cells.pop_back();
        grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = SlotSymbolInstance(freeSpins);
    }
    return grid;
}

}  // namespace game
