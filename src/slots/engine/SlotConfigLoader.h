// Reads the slot configuration files under data/slots/: the game-wide file (bet list, machine list,
// tutorial machine) and one file per machine (identity, reels, symbols, thresholds, bonus packages,
// pay lines, hit checker, named symbol-provider weight tables). Every check the designers' tools make
// is made here, and a file that fails one is refused with SlotConfigError naming the file and the
// field ("slots/x.json: symbols[2].payouts: ..."); nothing half-loaded is returned. Main thread.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Random.h"
#include "platform/services/Resources.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/KVSlotLinesManager.h"
#include "slots/engine/SlotConfig.h"
#include "slots/engine/SymbolsProvider.h"

namespace game {

class SlotConfigError : public std::runtime_error {
public:
    SlotConfigError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? std::string("(file)") : field) + ": " + problem),
          _file(std::move(file)), _field(std::move(field)) {}
    const std::string& file() const { return _file; }
    const std::string& field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

// One machine as its file describes it. The configuration is initialised (symbols by name built) and
// the lines manager points at it; keep the whole record alive while checkers, providers or rounds
// made from it are in use.
struct SlotMachineData {
    struct ProviderSettings {
        bool distinctSymbolsOnReels = false;
        bool uniformDistributionOfSymbolPositions = false;
        std::vector<SymbolDrawWeights> symbolDrawWeights;
    };

    std::string file;
    std::unique_ptr<BaseSlotConfig> config;
    std::unique_ptr<KVSlotLinesManager> linesManager;
    // "NormalLineHitChecker", "ScatterLineHitChecker", "MultiwaysLineHitChecker" or "ClusterLineHitChecker".
    std::string hitChecker;
    // By name; every machine has "base", the draw of its paid rounds.
    std::map<std::string, ProviderSettings> providers;

    std::unique_ptr<KVSlotLineHitChecker> MakeHitChecker() const;
    // Throws std::out_of_range for a provider name the file does not define.
    std::unique_ptr<RandomSymbolsProvider> MakeProvider(const std::string& name, platform::Random& random) const;
};

class SlotConfigLoader {
public:
    // fileName only labels errors; text is the file's content.
    static SlotMachineData ParseMachine(const std::string& fileName, std::string_view text);
    // The global file; machine files are named, not read (LoadGlobal reads them).
    struct GlobalFile {
        std::vector<KvSlotBet> bets;
        std::vector<std::string> slots;
        std::string tutorialSlot;
    };
    static GlobalFile ParseGlobal(const std::string& fileName, std::string_view text);

    // Through the resources service ("slots/..." under data/); a missing file is a SlotConfigError.
    static SlotMachineData LoadMachine(const platform::Resources& resources, const std::string& name);
    // The bets, and each listed machine's identity read from its own file.
    static GlobalSlotsData LoadGlobal(const platform::Resources& resources,
                                      const std::string& name = "slots/global_slots.json");
};

}  // namespace game
