/*
 * Checks the card-flip game's settings and draws its whole outcome by weight. Init has to succeed
 * before a controller draws; it also fills the lookup through which the view finds a drawn value's
 * picture and sound. The controller reads the same multipliers, counts hits per entry, and stops
 * on the third hit of one value or at the draw cap. Either way the last value drawn is the winner.
 */
#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/random/WeightedRandom.h"
#include "platform/services/Random.h"

namespace game {

void CardFlipBonusGameConfiguration::Init() {
    if (multipliers.empty()) throw std::invalid_argument("the card-flip bonus game has no multipliers");
    std::map<std::int32_t, std::size_t> byValue;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        const auto& entry = multipliers[i];
        if (!byValue.emplace(entry.multiplier, i).second)
            throw std::invalid_argument("the card-flip bonus game repeats the multiplier " + std::to_string(entry.multiplier));
        if (entry.weight < 0)
            throw std::invalid_argument("the card-flip multiplier " + std::to_string(entry.multiplier) + " has a negative weight");
        // Summed in 64 bits, so many large 32-bit weights cannot overflow it. A weight of 0 passes
        // as long as another one is positive.
        total += entry.weight;
    }
    if (total <= 0) throw std::invalid_argument("the card-flip bonus game's weights sum to 0");
    // With 4 multipliers, 8 cards can show each value twice and the ninth must bring a third, so 9
    // cards are needed.
    const auto needed = MinimumCards(multipliers.size());
    if (cardsCount < needed)
        throw std::invalid_argument("the card-flip bonus game has " + std::to_string(cardsCount) + " cards; " +
                                    std::to_string(multipliers.size()) + " multipliers need at least " +
                                    std::to_string(needed));
    // Stored only after the last check, so a throw leaves the former lookup in place. It holds
    // indexes into multipliers: reordering or shrinking that list afterwards calls for another
    // Init.
    _byValue = std::move(byValue);
}

const CardFlipBonusGameMultiplier* CardFlipBonusGameConfiguration::GetMultiplierConfigByValue(std::int32_t value) const {
    const auto found = _byValue.find(value);
    return found == _byValue.end() ? nullptr : &multipliers[found->second];
}

CardFlipBonusGameResult CardFlipBonusGameController::GetBonusGameResult(platform::Random& random) const {
    CardFlipBonusGameResult result;
    GetBonusGameResultInto(result, random);
    return result;
}

void CardFlipBonusGameController::GetBonusGameResultInto(CardFlipBonusGameResult& result, platform::Random& random) const {
    const auto& entries = _configuration->Multipliers();
    auto& values = result.DrawnMultiplierValues;
    values.clear();
    // Room for the longest game at once, so that a kept result never grows its list again.
    values.reserve(std::min<std::size_t>(static_cast<std::size_t>(MaxIterations) + 1,
                                         static_cast<std::size_t>(CardFlipBonusGameConfiguration::MinimumCards(entries.size()))));
    // Occurrences by entry index: the values are unique, so an entry stands for its value.
    auto& seen = _seen;
    // Sets the counts of the previous game back to zero and fits the list to the current number of
    // entries.
    seen.assign(entries.size(), 0);
    for (std::int32_t i = 0;; ++i) {
        const auto index = WeightedRandom::DrawIndex(
            entries, [](const CardFlipBonusGameMultiplier& entry) { return entry.weight; }, random);
        values.push_back(entries[index].multiplier);
        const auto most = ++seen[index];
        // The index starts at 0, so the cap allows 501 draws. Drawing entries 2, 0, 2, 2 ends the
        // game on the fourth draw, when the count of entry 2 reaches 3.
        if (i >= MaxIterations || most >= 3) break;
    }
    result.MultiplierValue = values.back();
}

}  // namespace game
