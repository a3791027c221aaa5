// ZedadodaRodaduzev's board game, computed whole inside the round that triggers it. Each round plans
// a drop count (u × addition(n) + multiplier(n) × i in single precision, n the symbols on the board, u
// uniform in [0, 1], i drawn by the drop weights; rounded half to even and held to the weights'
// indexes), drops that many symbols by weight on random empty cells (at most one special symbol a
// round), takes a spin from the three in hand, fires the landed symbols' after-spawn effects in drop
// order and every symbol's every-round effects in landing order, and records the capped board total.
// A round that dropped symbols while a cell stays free gives the three spins back; the game ends
// with no spin in hand or once a total reaches the cap. Multipliers are worked out in 64 bits and
// held within 32 bits, and the board sum is capped before it is kept. Holds its configuration and
// scratch lists only; main thread (or one simulator worker).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameResult.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevConfiguration.h"

namespace game {

class ZedadodaRodaduzevBonusGame {
public:
    using Symbol = GnBonusSymbol;
    using SymbolInstance = GNBonusGameBoard::SymbolInstance;
    using SymbolStateChange = GNBonusGameResult::RoundState::SymbolStateChange;
    static constexpr std::int32_t SpinsInHand = 3;

    // Both must outlive the game.
    ZedadodaRodaduzevBonusGame(const ZedadodaRodaduzevConfiguration& config, platform::Random& random);

    const std::vector<Symbol>& Symbols() const { return _config->bonusGameSymbols; }

    // The whole game at this bet, into result (its storage reused).
    void SimulateBonusGame(std::int64_t bet, GNBonusGameResult& result);

    // The planned drop count of a computed value: the nearest whole number, halves to the even one,
    // held to [0, weightsCount - 1].
    static std::int32_t RoundDropCount(float value, std::size_t weightsCount);

    // The symbols the origin's effect works on, into out (indexes into the board's landing list).
    void GetEffectTargets(std::size_t origin, const GNBonusGameBoard& board, std::vector<std::size_t>& out) const;
    // Applies the origin's effect to its targets, recording the changes under changeId.
    void ApplySymbolEffect(std::int32_t changeId, std::size_t origin, GNBonusGameBoard& board,
                           GNBonusGameResult::RoundState& changes);

private:
    const ZedadodaRodaduzevConfiguration* _config;
    platform::Random* _random;
    // The draw's candidates: every symbol, and those that are not special.
    std::vector<const Symbol*> _all;
    std::vector<const Symbol*> _plain;
    std::vector<std::size_t> _targets;
    std::vector<std::size_t> _dropped;
};

}  // namespace game
