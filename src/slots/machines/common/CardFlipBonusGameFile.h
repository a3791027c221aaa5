// The card-flip bonus game's settings as a machine file holds them:
// {"cardsCount": integer, "multipliers": [{"multiplier": integer >= 1, "weight": integer >= 0,
// "multiplierSprite": picture, "hitSound": clip (optional)}, ...]}, read and initialised, so that
// what the card game's Init refuses (no cards, a repeated value, weights summing to 0, too few cards
// on the table) is refused at load, naming the field.
#pragma once

#include "slots/presentation/cardflip/CardFlipBonusGameConfiguration.h"

namespace game {

class SlotConfigField;

CardFlipBonusGameConfiguration ReadCardFlipBonusGame(const SlotConfigField& game);

}  // namespace game
