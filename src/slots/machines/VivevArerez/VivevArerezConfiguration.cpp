/*
 * Loads and checks the bonus game's settings: ReadMachineSettings fills a fresh BonusGame from the
 * root object, then has Validate match the multipliers to the checkpoints.
 */
#include "slots/machines/VivevArerez/VivevArerezConfiguration.h"

#include <string>

#include "slots/engine/SlotConfigLoader.h"

namespace game {

void VivevArerezConfiguration::BonusGame::Validate() {
    // With three checkpoints, {3, 2, 4, 5} becomes {3, 2, 4} and {3} becomes {3, 1, 1}; a 1 leaves
    // a line win unchanged.
    const std::size_t checkpoints = BonusPointsCheckpoints.size();
    if (multipliers.size() > checkpoints) multipliers.resize(checkpoints);
    while (multipliers.size() < checkpoints) multipliers.push_back(1);
}

void VivevArerezConfiguration::ReadMachineSettings(const SlotConfigField& root) {
    if (bonusGamePurchaseAvailable)
        root.Child("bonusGamePurchaseAvailable").Fail("must be false: this machine sells no bonus games");
    (void)root.Required("symbolsProviders").Required(BonusGameProvider);
    const auto checkpoints = static_cast<std::int32_t>(BonusGame::BonusPointsCheckpoints.size());
    // Equality fails too: three checkpoints need at least four reels.
    if (ReelsCount() <= checkpoints)
        root.Child("reelsSizes").Fail("needs more than " + std::to_string(checkpoints) +
                                      " reels: every checkpoint gives a reel without a multiplier its own");
    const SlotConfigField machine = root.Required("machine");
    machine.ExpectObject({"bonusGame"});
    const SlotConfigField game = machine.Required("bonusGame");
    game.ExpectObject({"freeSpinsCheckPointReward", "multipliers"});
    // Start from the defaults: the loop below appends, so a second read would otherwise keep the
    // earlier multipliers, and an absent reward stays 5.
    bonusGame = BonusGame{};
    if (game.Has("freeSpinsCheckPointReward"))
        bonusGame.freeSpinsCheckPointReward = game.Child("freeSpinsCheckPointReward").Int32(0, 1000);
    if (game.Has("multipliers")) {
        const SlotConfigField list = game.Child("multipliers");
        const std::size_t count = list.ExpectArray();
        for (std::size_t i = 0; i < count; ++i)
            bonusGame.multipliers.push_back(static_cast<std::uint32_t>(list.Item(i).Int(0, BonusGame::HighestMultiplier)));
    }
    // An absent list arrives here empty and leaves as {1, 1, 1}.
    bonusGame.Validate();
}

}  // namespace game
