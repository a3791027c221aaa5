#include "slots/machines/TestCascade/TestCascadeConfiguration.h"

#include <stdexcept>
#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void TestCascadeConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGameSymbol", "cardFlipBonusGame"});
    const auto bonusField = machine.Required("bonusGameSymbol");
    bonusGameSymbol = GetSymbolByName(bonusField.Text());
    if (bonusGameSymbol == nullptr) bonusField.Fail("\"" + bonusField.Text() + "\" is not a configured symbol");
    if (bonusGameSymbol->matchType != SlotSymbol::KVMatchType::SCATTER ||
        bonusGameSymbol->payoutType != SlotSymbol::KVPayoutType::BONUS_GAME)
        bonusField.Fail("must be a scatter that pays bonus games");

    const SlotConfigField game = machine.Required("cardFlipBonusGame");
    game.ExpectObject({"cardsCount", "multipliers"});
    cardFlipBonusGame = {};
    cardFlipBonusGame.cardsCount = game.Required("cardsCount").Int32(0);
    const SlotConfigField list = game.Required("multipliers");
    const std::size_t count = list.ExpectArray();
    for (std::size_t i = 0; i < count; ++i) {
        const SlotConfigField item = list.Item(i);
        item.ExpectObject({"multiplier", "weight", "multiplierSprite", "hitSound"});
        CardFlipBonusGameMultiplier entry;
        entry.multiplier = item.Required("multiplier").Int32(1);
        entry.weight = item.Required("weight").Int32(0);
        entry.multiplierSprite = item.Required("multiplierSprite").Text();
        const auto sound = item.TextOr("hitSound", "");
        if (!sound.empty()) entry.hitSound = platform::MakeClip(sound);
        cardFlipBonusGame.multipliers.push_back(entry);
    }
    try {
        cardFlipBonusGame.Init();
    } catch (const std::invalid_argument& error) {
        game.Fail(error.what());
    }
}

}  // namespace game
