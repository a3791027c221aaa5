/*
 * Reads the card game's fields one by one into a configuration, then has Init check the whole, so
 * a caller only receives settings that Init accepted.
 */
#include "slots/machines/common/CardFlipBonusGameFile.h"

#include <stdexcept>
#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

CardFlipBonusGameConfiguration ReadCardFlipBonusGame(const SlotConfigField& game) {
    game.ExpectObject({"cardsCount", "multipliers"});
    CardFlipBonusGameConfiguration cards;
    cards.cardsCount = game.Required("cardsCount").Int32(0);
    const SlotConfigField list = game.Required("multipliers");
    const std::size_t count = list.ExpectArray();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = list.Item(i);
        item.ExpectObject({"multiplier", "weight", "multiplierSprite", "hitSound"});
        CardFlipBonusGameMultiplier entry;
        entry.multiplier = item.Required("multiplier").Int32(1);
        // A single weight may be 0; the weights are judged together in Init, once the list is
        // complete.
        entry.weight = item.Required("weight").Int32(0);
        entry.multiplierSprite = item.Required("multiplierSprite").Text();
        const auto sound = item.TextOr("hitSound", "");
        // A missing and an empty hitSound are treated alike: the entry keeps its default clip.
        if (!sound.empty()) entry.hitSound = platform::MakeClip(sound);
        cards.multipliers.push_back(entry);
    }
    try {
        cards.Init();
    } catch (const std::invalid_argument& error) {
        // Turns Init's complaint into a load error reported against the game's field.
        game.Fail(error.what());
    }
    return cards;
}

}  // namespace game
