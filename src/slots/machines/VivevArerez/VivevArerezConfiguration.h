// VivevArerez's configuration: the common machine fields plus its growing bonus game: three
// checkpoints of bonus points (5, 10, 15; never more than 15 points), each granting
// freeSpinsCheckPointReward free spins and one reel the checkpoint's multiplier. Read from the file's
// "machine" section: {"bonusGame": {"freeSpinsCheckPointReward": int >= 0, "multipliers": [int >= 0,
// ...]}}; the loader keeps the first three multipliers and fills a shorter list with 1s
// (BonusGame::Validate). The file must hold the "freeSpins" weight table (the draw while the bonus
// game runs) and more reels than checkpoints, so every checkpoint finds a reel without a multiplier.
// The machine sells no bonus games.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slots/engine/SlotConfig.h"

namespace game {

class SlotConfigField;

class VivevArerezConfiguration : public BaseSlotConfig {
public:
    // The weight table of the bonus game's rounds (the free spins), under "symbolsProviders".
    static constexpr const char* BonusGameProvider = "freeSpins";

    struct BonusGame {
        static constexpr std::int32_t MaxBonusPoints = 15;
        static constexpr std::array<std::int32_t, 3> BonusPointsCheckpoints{5, 10, 15};
        // A checkpoint's multiplier multiplies line wins 32-bit in the game; keeping each below this
        // keeps three of them (a line over every rewarded reel) far from overflowing.
        static constexpr std::int64_t HighestMultiplier = 1000;

        std::int32_t freeSpinsCheckPointReward = 5;
        std::vector<std::uint32_t> multipliers;

        std::int32_t FreeSpinsCheckPointReward() const { return freeSpinsCheckPointReward; }
        const std::vector<std::uint32_t>& Multipliers() const { return multipliers; }
        // One multiplier per checkpoint: extra ones dropped, missing ones 1.
        void Validate();
    };

    BonusGame bonusGame;
    const BonusGame& BonusGameConfig() const { return bonusGame; }

    // The loader's hook (see above).
    void ReadMachineSettings(const SlotConfigField& root);
};

}  // namespace game
