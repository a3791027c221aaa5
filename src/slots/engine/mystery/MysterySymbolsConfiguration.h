// A mystery machine's settings for its mystery feature, filled by the machine when it is built: the
// provider that draws the fresh screen of every respin after the first, and the reveal list. The
// session reads it on every round, so it must outlive the session; the provider and symbols belong to
// the machine.
#pragma once

#include <vector>

#include "slots/engine/SymbolsProvider.h"
#include "slots/engine/mystery/MysterySymbolConfig.h"

namespace game {

struct MysterySymbolsConfiguration {
    KVSlotSymbolsProvider* mysterySymbolsProvider = nullptr;
    std::vector<MysterySymbolConfig> mysterySymbolsConfigurationsList;

    KVSlotSymbolsProvider* MysterySymbolsProvider() const { return mysterySymbolsProvider; }
    const std::vector<MysterySymbolConfig>& MysterySymbolsConfigurationsList() const {
        return mysterySymbolsConfigurationsList;
    }
};

}  // namespace game
