// Reads the slot configuration files under data/slots/: the game-wide file (bet list, machine list,
// tutorial machine) and one file per machine (identity, reels, symbols, thresholds, bonus packages,
// pay lines, hit checker, named symbol-provider weight tables). Every check the designers' tools make
// is made here, and a file that fails one is refused with SlotConfigError naming the file and the
// field ("slots/x.json: symbols[2].payouts: ..."); nothing half-loaded is returned. A machine with
// settings of its own reads them from the file's "machine" section through its MachineConfigKind,
// with the same cursor and the same refusals. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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
          _file(std::move(file)), _field(std::move(field)), _problem(problem) {}
    const std::string& file() const { return _file; }
    // Empty when the problem is the file's as a whole.
    const std::string& field() const { return _field; }
    const std::string& problem() const { return _problem; }

private:
    std::string _file;
    std::string _field;
    std::string _problem;
};

// A cursor over one value of a machine file that knows its field path, so every refusal names the
// field. It views the file's text and JSON, which outlive it only while the file is being read.
class SlotConfigField {
public:
    SlotConfigField(const std::string& file, const nlohmann::json& value, std::string path);

    [[noreturn]] void Fail(const std::string& problem) const;
    const std::string& path() const { return _path; }
    const nlohmann::json& json() const { return *_value; }

    SlotConfigField Child(const std::string& key) const;
    bool Has(const std::string& key) const;
    // The member, or a refusal naming it as missing.
    SlotConfigField Required(const std::string& key) const;
    SlotConfigField Item(std::size_t index) const;

    void ExpectObject(std::initializer_list<const char*> allowed) const;
    // The list's length.
    std::size_t ExpectArray() const;
    std::int64_t Int(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                     std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    std::int32_t Int32(std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                       std::int32_t max = std::numeric_limits<std::int32_t>::max()) const;
    // Any JSON number within [min, max].
    double Real(double min, double max) const;
    bool Bool() const;
    std::string Text() const;
    template <class E>
    E Enum(std::initializer_list<std::pair<const char*, E>> names) const {
        const auto text = Text();
        for (const auto& [name, value] : names)
            if (text == name) return value;
        std::string known;
        for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail("\"" + text + "\" is not one of " + known);
    }

    // Optional members with defaults.
    std::string TextOr(const std::string& key, std::string fallback) const;
    bool BoolOr(const std::string& key, bool fallback) const;

private:
    std::string Join(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }
    const std::string* _file;
    const nlohmann::json* _value;
    std::string _path;
};

// How a machine's own configuration class is made and read. create makes the empty configuration
// the loader fills with the common fields; read then gets it, initialised, with the file's root (its
// "machine" section, when the machine has one, and the common fields it must check).
struct MachineConfigKind {
    std::function<std::unique_ptr<BaseSlotConfig>()> create;
    std::function<void(BaseSlotConfig& config, const SlotConfigField& root)> read;

    // Config derives BaseSlotConfig and has void ReadMachineSettings(const SlotConfigField& root).
    template <class Config>
    static MachineConfigKind Of() {
        return {[] { return std::make_unique<Config>(); },
                [](BaseSlotConfig& config, const SlotConfigField& root) {
                    static_cast<Config&>(config).ReadMachineSettings(root);
                }};
    }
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
    // fileName only labels errors; text is the file's content. Without a kind the configuration is a
    // BaseSlotConfig and a "machine" section is left unread.
    static SlotMachineData ParseMachine(const std::string& fileName, std::string_view text,
                                        const MachineConfigKind* kind = nullptr);
    // The global file; machine files are named, not read (LoadGlobal reads them).
    struct GlobalFile {
        std::vector<KvSlotBet> bets;
        std::vector<std::string> slots;
        std::string tutorialSlot;
        // Machines for tests and developers, known to the client but offered only by a server that
        // lists them (the stand-in server when asked to).
        std::vector<std::string> testSlots;
    };
    static GlobalFile ParseGlobal(const std::string& fileName, std::string_view text);

    // Through the resources service ("slots/..." under data/); a missing file is a SlotConfigError.
    static SlotMachineData LoadMachine(const platform::Resources& resources, const std::string& name,
                                       const MachineConfigKind* kind = nullptr);
    // The bets, and each listed machine's identity read from its own file.
    static GlobalSlotsData LoadGlobal(const platform::Resources& resources,
                                      const std::string& name = "slots/global_slots.json");
};

}  // namespace game
