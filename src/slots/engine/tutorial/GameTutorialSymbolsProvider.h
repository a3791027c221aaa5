// The scripted screens of the first-game tutorial. The tutorial keeps, per spin number, a list of
// indexes into the machine's symbols; they are taken in order, reel by reel, each reel receiving
// symbols until their sizes fill its rows, and every symbol becomes a new instance. The standard
// provider checks every script against the machine when it is built, so a round never finds a script
// that does not fit. Must not outlive the configuration. Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "slots/engine/RoundResults.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class IGameTutorialSymbolsProvider {
public:
    virtual ~IGameTutorialSymbolsProvider() = default;
    // The screen of that tutorial spin, one drawn reel per reel of the machine.
    virtual std::vector<KVSlotDrawnReel> GetSymbolsForRound(std::int32_t spinNumber) = 0;
};

class GameTutorialSymbolsProvider final : public IGameTutorialSymbolsProvider {
public:
    using Scripts = std::map<std::int32_t, std::vector<std::int32_t>>;

    // Throws std::invalid_argument naming the spin when a script uses an index that is no symbol, runs
    // out before the reels are full, overfills a reel with a tall symbol or has indexes left over.
    GameTutorialSymbolsProvider(const BaseSlotConfig& config, Scripts symbolIndexesBySpin);

    // Throws std::out_of_range for a spin number without a script.
    std::vector<KVSlotDrawnReel> GetSymbolsForRound(std::int32_t spinNumber) override;

private:
    const BaseSlotConfig* _config;
    Scripts _scripts;
};

}  // namespace game
