// The card-flip bonus game's settings, part of the machine that shows it: the multipliers its cards
// hide (each with its draw weight, the card face and reward picture, and the sound of a game won with
// it) and the number of cards on the table. Init checks them and builds the lookup by value; the
// machine's configuration calls it when it loads, before any draw, so a game that could run out of
// cards or draw nothing is refused there with a clear error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/services/Random.h"

namespace game {

struct CardFlipBonusGameMultiplier {
    std::int32_t multiplier = 0;
    std::int32_t weight = 0;
    // The card face and the reward picture for this value.
    std::string multiplierSprite;
    // Played when the game is won with this value; optional.
    platform::AudioClipPtr hitSound;
};

class CardFlipBonusGameConfiguration {
public:
    std::vector<CardFlipBonusGameMultiplier> multipliers;
    // Cards on the table: at least MinimumCards, the most draws a game can take.
    std::int32_t cardsCount = 0;

    // A game ends by the rule of three within 2 × values + 1 draws.
    static std::int32_t MinimumCards(std::size_t values) { return static_cast<std::int32_t>(2 * values + 1); }

    // Builds the lookup. Throws std::invalid_argument without multipliers, for a repeated value, a
    // negative weight, weights that sum to 0, or fewer cards than MinimumCards.
    void Init();
    // None for a value the game does not have.
    const CardFlipBonusGameMultiplier* GetMultiplierConfigByValue(std::int32_t value) const;
    const std::vector<CardFlipBonusGameMultiplier>& Multipliers() const { return multipliers; }

private:
    std::map<std::int32_t, std::size_t> _byValue;
};

// A whole game as drawn: the values in the order they are revealed, and the winning one.
struct CardFlipBonusGameResult {
    std::vector<std::int32_t> DrawnMultiplierValues;
    std::int32_t MultiplierValue = 0;
};

// Draws a whole game during the machine's round, before anything is shown: one value by weight after
// another until one value has come up three times (or after MaxIterations + 1 draws).
class CardFlipBonusGameController {
public:
    static constexpr std::int32_t MaxIterations = 500;

    // The configuration must have passed Init and outlive the controller.
    explicit CardFlipBonusGameController(const CardFlipBonusGameConfiguration& bonusGameConfiguration)
        : _configuration(&bonusGameConfiguration) {}

    CardFlipBonusGameResult GetBonusGameResult(platform::Random& random) const;
    // The same into a kept result, reusing its list; not to be called on one controller from two
    // threads at once.
    void GetBonusGameResultInto(CardFlipBonusGameResult& result, platform::Random& random) const;

private:
    const CardFlipBonusGameConfiguration* _configuration;
    // A game's occurrences by multiplier, kept so that a game allocates nothing: a controller draws one
    // game at a time (each machine, and each simulator worker's, has its own).
    mutable std::vector<std::int32_t> _seen;
};

}  // namespace game
