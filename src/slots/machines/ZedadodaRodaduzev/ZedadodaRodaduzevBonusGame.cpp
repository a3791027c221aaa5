/*
 * Plays a board game to its end in one call: SimulateBonusGame draws how many symbols land, puts
 * them on the result's board, then lets ApplySymbolEffect change the values there and write the
 * changes into the round. GetEffectTargets names symbols by index into the landing list, and those
 * indexes hold for the whole game because symbols are added at the end and not taken off. The
 * scratch lists are refilled before use, so one object can play many games in turn.
 */
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevBonusGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/random/WeightedRandom.h"

namespace game {
namespace {

// Clamps instead of wrapping: 2,000,000,000 × 2 is kept as 2,147,483,647, so repeated multiplying
// cannot turn a large positive value negative.
std::int32_t Held(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ZedadodaRodaduzevBonusGame::ZedadodaRodaduzevBonusGame(const ZedadodaRodaduzevConfiguration& config,
                                                       platform::Random& random)
    : _config(&config), _random(&random) {
    // The lists point into the configuration's own vector, so bonusGameSymbols must not be resized
    // while this object is in use.
    for (const auto& symbol : config.bonusGameSymbols) {
        _all.push_back(&symbol);
        if (!symbol.isSpecialSymbol) _plain.push_back(&symbol);
    }
    _targets.reserve(GNBonusGameBoard::CellsCount);
    _dropped.reserve(GNBonusGameBoard::CellsCount);
}

std::int32_t ZedadodaRodaduzevBonusGame::RoundDropCount(float value, std::size_t weightsCount) {
    const float rounded = std::nearbyint(value);
    // The limit is applied as a float, before the cast, because converting a float too large for
    // the integer type is undefined. With four weights the last index is 3, so 7.2 becomes 7 and
    // then 3.
    const auto last = static_cast<float>(weightsCount == 0 ? 0 : weightsCount - 1);
    if (!(rounded > 0)) return 0;  // NaN too
    return static_cast<std::int32_t>(std::min(rounded, last));
}

void ZedadodaRodaduzevBonusGame::GetEffectTargets(std::size_t origin, const GNBonusGameBoard& board,
                                                  std::vector<std::size_t>& out) const {
    out.clear();
    const auto list = board.SymbolsList();
    const SymbolInstance& self = list[origin];
    const GnBonusSymbolType& kind = *self.Symbol->type;
    // A cell holds one symbol, so equal positions mean the origin itself, which is left out of its
    // own neighbour and whole-board targets.
    const auto keep = [&](const SymbolInstance& other) {
        return !(other.Position == self.Position) && !kind.Ignores(other.Symbol->type);
    };
    switch (kind.Target()) {
        // SELF does not go through keep, so a kind that ignores its own kind still acts on itself.
        case GnBonusSymbolTarget::SELF:
            out.push_back(origin);
            return;
        case GnBonusSymbolTarget::NEIGHBOURS: {
            GNBonusGameBoard::Neighbours cells;
            const std::size_t count = board.FindNeighbours(self.Position, cells);
            for (std::size_t i = 0; i < count; ++i) {
                const SymbolInstance* other = board.At(cells[i]);
                if (keep(*other)) out.push_back(static_cast<std::size_t>(other - list.data()));
            }
            return;
        }
        case GnBonusSymbolTarget::ALL:
            for (std::size_t i = 0; i < list.size(); ++i)
                if (keep(list[i])) out.push_back(i);
            return;
    }
    throw std::out_of_range("unknown board game target");
}

void ZedadodaRodaduzevBonusGame::ApplySymbolEffect(std::int32_t changeId, std::size_t origin, GNBonusGameBoard& board,
                                                   GNBonusGameResult::RoundState& changes) {
    GetEffectTargets(origin, board, _targets);
    const auto list = board.MutableSymbolsList();
    SymbolInstance& self = list[origin];
    const auto effect = self.Symbol->type->Effect();
    switch (effect) {
        case GnBonusSymbolEffect::ADD:
        case GnBonusSymbolEffect::MULTIPLY:
            for (const auto index : _targets) {
                SymbolInstance& target = list[index];
                // The factor is 64 bits wide, which makes the sum and the product 64-bit before
                // Held narrows them. An origin of 3 turns a target of 5 into 8 by ADD and into 15
                // by MULTIPLY.
                const std::int64_t by = self.Multiplier;
                const std::int32_t next = Held(effect == GnBonusSymbolEffect::ADD ? target.Multiplier + by
                                                                                  : target.Multiplier * by);
                auto& change = changes.AddChange();
                change.ChangeId = changeId;
                change.SymbolPosition = target.Position;
                change.AffectorSymbolPositions.push_back(self.Position);
                change.PreviousValue = target.Multiplier;
                change.NewValue = next;
                change.Symbol = target.Symbol;
                target.Multiplier = next;
            }
            return;
        case GnBonusSymbolEffect::COLLECT: {
            std::int64_t sum = 0;
            // COLLECT writes one change even with no target, and the targets keep their values: an
            // origin of 1 beside 5 and 10 becomes 16. Aimed at SELF it doubles its own value.
            auto& change = changes.AddChange();
            for (const auto index : _targets) {
                sum += list[index].Multiplier;
                change.AffectorSymbolPositions.push_back(list[index].Position);
            }
            const std::int32_t next = Held(self.Multiplier + sum);
            change.ChangeId = changeId;
            change.SymbolPosition = self.Position;
            change.PreviousValue = self.Multiplier;
            change.NewValue = next;
            change.Symbol = self.Symbol;
            self.Multiplier = next;
            return;
        }
    }
    throw std::out_of_range("unknown board game effect");
}

void ZedadodaRodaduzevBonusGame::SimulateBonusGame(std::int64_t bet, GNBonusGameResult& result) {
    result.Clear(bet);
    GNBonusGameBoard& board = result.MutableBoard();
    const auto& config = *_config;
    const auto& weights = config.symbolsDropWeights;
    const std::int32_t cap = config.MaxBonusGameMultiplierValue();
    const auto weightOf = [](const Symbol* symbol) { return symbol->weight; };
    std::int32_t hand = SpinsInHand;
    while (hand > 0 && result.FinalMultiplier < cap) {
        const auto n = static_cast<float>(board.SymbolsList().size());
        // The order of the draws, u, then i, then symbol and cell for each landing, decides which
        // game a seed gives.
        const float u = _random->value();
        const auto i = static_cast<float>(WeightedRandom::DrawIndex(weights, [](std::int32_t w) { return w; }, *_random));
        // With u 0.5, addition 2, multiplier 1 and i 2, v is 0.5 × 2 + 1 × 2 = 3, so three
        // landings are planned if the table has at least four weights.
        const float v = u * config.symbolDropAdditionBySymbolsCount.Evaluate(n) +
                        config.symbolDropMultiplierBySymbolsCount.Evaluate(n) * i;
        const std::int32_t planned = RoundDropCount(v, weights.size());

        auto& round = result.NewRound();
        _dropped.clear();
        bool specialDropped = false;
        while (static_cast<std::int32_t>(_dropped.size()) < planned && board.FreeSpaces() > 0) {
            const auto& candidates = specialDropped ? _plain : _all;
            const Symbol& symbol = *WeightedRandom::Draw(candidates, weightOf, *_random);
            const SymbolInstance& placed = board.AddSymbolToRandomFreePlace(symbol, *_random);
            specialDropped = specialDropped || symbol.isSpecialSymbol;
            auto& change = round.AddChange();
            change.ChangeId = static_cast<std::int32_t>(_dropped.size());
            change.IsSymbolInitialization = true;
            change.SymbolPosition = placed.Position;
            change.PreviousValue = 0;
            change.NewValue = placed.Multiplier;
            change.Symbol = &symbol;
            _dropped.push_back(board.SymbolsList().size() - 1);
        }
        --hand;

        // Landings took the ids from 0, so after three of them the first effect gets id 3.
        auto changeId = static_cast<std::int32_t>(_dropped.size());
        for (const auto index : _dropped)
            if (board.SymbolsList()[index].Symbol->type->Activation() == GnBonusSymbolActivation::AFTER_SPAWN)
                ApplySymbolEffect(changeId++, index, board, round);
        // Effects run one after another on the live values, so a later symbol sees what earlier
        // ones did.
        for (std::size_t index = 0; index < board.SymbolsList().size(); ++index)
            if (board.SymbolsList()[index].Symbol->type->Activation() == GnBonusSymbolActivation::EVERY_ROUND)
                ApplySymbolEffect(changeId++, index, board, round);

        std::int64_t total = 0;
        for (const auto& instance : board.SymbolsList()) total += instance.Multiplier;
        round.SymbolsCount = static_cast<std::int32_t>(board.SymbolsList().size());
        round.FreeSpins = hand;
        round.Multiplier = static_cast<std::int32_t>(std::min<std::int64_t>(total, cap));
        result.AddRound(round);
        // The refill asks for a free cell after the landings, so a round that fills the board
        // leaves just the spins in hand: with 2 left, two more rounds run without landings, their
        // every-round effects still firing, unless the cap ends the game first.
        if (planned > 0 && board.FreeSpaces() > 0) hand = SpinsInHand;
    }
}

}  // namespace game
