/*
 * Turns configuration text into checked records: the text is parsed to JSON, SlotConfigField
 * cursors walk it and throw SlotConfigError at the first bad value, and the result is filled as
 * the walk goes. ParseMachine reads in dependency order, since reel sizes bound the pay lines and
 * weights, and symbols must be indexed by Initialize before weight tables can look them up.
 * LoadMachine and LoadGlobal fetch the text from resources and pass it to the parsers. A finished
 * SlotMachineData then acts as a factory for its hit checker and symbol providers.
 */
#include "slots/engine/SlotConfigLoader.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/extensions/NumberRangeUtils.h"
#include "platform/json/JsonValues.h"

namespace game {

// Keeps pointers to the file name and the JSON value, so both must outlive the cursor and every
// cursor derived from it; only the path is owned.
SlotConfigField::SlotConfigField(const std::string& file, const nlohmann::json& value, std::string path)
    : _file(&file), _value(&value), _path(std::move(path)) {}

void SlotConfigField::Fail(const std::string& problem) const { throw SlotConfigError(*_file, _path, problem); }

// Needs a key that is present: at() throws the JSON library's own exception, not SlotConfigError,
// for an absent one. Call Has first or use Required.
SlotConfigField SlotConfigField::Child(const std::string& key) const {
    return SlotConfigField(*_file, _value->at(key), Join(key));
}

// A member whose value is null counts as present, so it gets no default and is refused by the
// typed readers. A value that is not an object has no members.
bool SlotConfigField::Has(const std::string& key) const { return _value->is_object() && _value->contains(key); }

SlotConfigField SlotConfigField::Required(const std::string& key) const {
    // The temporary cursor still points at the parent value; it exists only to carry the missing
    // member's path into the message, as in "slotData.id".
    if (!Has(key)) SlotConfigField(*_file, *_value, Join(key)).Fail("is missing");
    return Child(key);
}

// The index is not checked here, so callers stay below the length of a value already known to be a
// list. Item 2 of "symbols" gets the path "symbols[2]".
SlotConfigField SlotConfigField::Item(std::size_t index) const {
    return SlotConfigField(*_file, (*_value)[index], _path + "[" + std::to_string(index) + "]");
}

// Refusing unknown names catches a misspelt optional field, which would otherwise silently take
// its default.
void SlotConfigField::ExpectObject(std::initializer_list<const char*> allowed) const {
    if (!_value->is_object()) Fail("must be an object");
    for (const auto& item : _value->items()) {
        // A name of its own: older clang cannot capture a structured binding in the lambda.
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            SlotConfigField(*_file, *_value, Join(key)).Fail("is not a known field");
    }
}

std::size_t SlotConfigField::ExpectArray() const {
    if (!_value->is_array()) Fail("must be a list");
    return _value->size();
}

std::int64_t SlotConfigField::Int(std::int64_t min, std::int64_t max) const {
    // A number written with a fraction or exponent, even 5.0, is held as floating point and
    // refused here.
    if (!_value->is_number_integer()) Fail("must be an integer");
    // The parser keeps large positive integers as unsigned. Without this check 9223372036854775808
    // would turn negative in the signed read below and could pass a range that has no lower limit.
    if (_value->is_number_unsigned() && _value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        Fail("does not fit in 64 bits");
    const auto v = _value->get<std::int64_t>();
    if (!NumberRangeUtils::NumberIsInRange(v, min, max)) Fail("must lie between " + std::to_string(min) + " and " + std::to_string(max));
    return v;
}

std::int32_t SlotConfigField::Int32(std::int32_t min, std::int32_t max) const {
    // The cast loses nothing, because both bounds passed to Int are 32-bit values.
    return static_cast<std::int32_t>(Int(min, max));
}

double SlotConfigField::Real(double min, double max) const {
    if (!_value->is_number()) Fail("must be a number");
    const auto v = _value->get<double>();
    if (!NumberRangeUtils::NumberIsInRange(v, min, max))
        Fail("must lie between " + nlohmann::json(min).dump() + " and " + nlohmann::json(max).dump());
    return v;
}

bool SlotConfigField::Bool() const {
    if (!_value->is_boolean()) Fail("must be true or false");
    return _value->get<bool>();
}

std::string SlotConfigField::Text() const {
    if (!_value->is_string()) Fail("must be a text");
    return _value->get<std::string>();
}

// The fallback covers only an absent member; one that is present with the wrong type is still
// refused. BoolOr works the same way.
std::string SlotConfigField::TextOr(const std::string& key, std::string fallback) const {
    return Has(key) ? Child(key).Text() : fallback;
}

bool SlotConfigField::BoolOr(const std::string& key, bool fallback) const {
    return Has(key) ? Child(key).Bool() : fallback;
}

namespace {

using RawJson = nlohmann::json;

using Field = SlotConfigField;

// What is wrong with text the parser refused, in words: empty, cut short (the parser ran past its
// end), or not JSON at a place, with the parser's own detail.
std::string WhyNotJson(std::string_view text, const RawJson::parse_error& error) {
    const std::string what = error.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 13: syntax error while ..."
    const auto at = what.find("at line ");
    // Both searches can miss if the parser's wording differs; the whole message is then passed on
    // instead of being cut at a bad position.
    const auto colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    if (colon == std::string::npos) return "is not valid JSON: " + what;
    const std::string place = what.substr(at + 3, colon - at - 3);
    // The parser counts bytes from 1 and counts the end of input as one more: a 12-byte text that
    // stops too early fails at byte 13. Text of nothing but white space also ends here and is
    // reported as empty.
    if (error.byte > text.size()) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "is empty";
        return "is cut short: its JSON ends unfinished at " + place;
    }
    return "is not valid JSON at " + place + ": " + what.substr(colon + 2);
}

RawJson Parse(const std::string& fileName, std::string_view text) {
    try {
        return RawJson::parse(text);
    } catch (const RawJson::parse_error& error) {
        // The field is left empty because a syntax error belongs to the file as a whole.
        throw SlotConfigError(fileName, "", WhyNotJson(text, error));
    } catch (const RawJson::out_of_range&) {
        // A number beyond a double's range ("1e400"): refused naming the field, for the client and
        // slot-sim alike, instead of escaping as an error no caller expects.
        throw SlotConfigError(fileName, platform::JsonPathText(platform::WhereParseFails<RawJson>(text)),
                              "is a number out of range");
    }
}

using MT = SlotSymbol::KVMatchType;
using PT = SlotSymbol::KVPayoutType;

SlotData ReadSlotData(const Field& f) {
    f.ExpectObject({"id", "name", "icon", "scene", "isAddressableContent", "sceneAddressableReference"});
    SlotData data;
    data.id = f.Required("id").Int32();
    data.name = f.Required("name").Text();
    data.icon = f.TextOr("icon", "");
    data.scene = f.TextOr("scene", "");
    data.isAddressableContent = f.BoolOr("isAddressableContent", false);
    data.sceneAddressableReference = f.TextOr("sceneAddressableReference", "");
    // Exactly one of the two locations is required, chosen by isAddressableContent: downloadable
    // content must name its addressable reference, other machines their scene. An absent member
    // reads as empty text, so leaving it out and writing "" fail alike.
    if (data.isAddressableContent ? data.sceneAddressableReference.empty() : data.scene.empty())
        f.Fail(data.isAddressableContent ? "downloadable content needs sceneAddressableReference" : "needs a scene");
    return data;
}

std::shared_ptr<SlotSymbol> ReadSymbol(const Field& f) {
    f.ExpectObject({"image", "symbolName", "matchingSymbolNameAlias", "payoutType", "matchType", "symbolSize", "order",
                    "isPremiumSymbol", "isOneInstancePerReel", "hideInPaytable", "overrideSymbolView",
                    "additionalImage", "payouts"});
    auto symbol = std::make_shared<SlotSymbol>();
    symbol->image = f.TextOr("image", "");
    symbol->symbolName = f.Required("symbolName").Text();
    if (symbol->symbolName.empty()) f.Child("symbolName").Fail("must not be empty");
    symbol->matchingSymbolNameAlias = f.TextOr("matchingSymbolNameAlias", "");
    // For this and the next three optional fields an absent member leaves the value SlotSymbol was
    // constructed with, so those defaults live in that class and not here.
    if (f.Has("payoutType"))
        symbol->payoutType = f.Child("payoutType").Enum<PT>(
            {{"COINS", PT::COINS}, {"FREE_SPINS", PT::FREE_SPINS}, {"CUSTOM", PT::CUSTOM}, {"BONUS_GAME", PT::BONUS_GAME}});
    if (f.Has("matchType"))
        symbol->matchType = f.Child("matchType").Enum<MT>(
            {{"LINE", MT::LINE}, {"WILD", MT::WILD}, {"SCATTER", MT::SCATTER}, {"WILD_LINE", MT::WILD_LINE}});
    // A size of at least 1 matters beyond display: RequireFillableReels counts down the rows left
    // by this size and relies on each symbol using up at least one.
    if (f.Has("symbolSize")) symbol->symbolSize = f.Child("symbolSize").Int32(1);
    if (f.Has("order")) symbol->order = f.Child("order").Int32();
    symbol->isPremiumSymbol = f.BoolOr("isPremiumSymbol", false);
    symbol->isOneInstancePerReel = f.BoolOr("isOneInstancePerReel", false);
    symbol->hideInPaytable = f.BoolOr("hideInPaytable", false);
    symbol->overrideSymbolView = f.TextOr("overrideSymbolView", "");
    symbol->additionalImage = f.TextOr("additionalImage", "");
    symbol->payouts = f.TextOr("payouts", "0,0,0");
    symbol->NumberForMatching();
    // The payout text is parsed while the cursor is at hand, so text the symbol rejects is
    // reported against this symbol's "payouts" field instead of escaping as std::invalid_argument.
    try {
        symbol->RegeneratePayoutList();
    } catch (const std::invalid_argument& error) {
        f.Child("payouts").Fail(error.what());
    }
    return symbol;
}

// A draw fails when no symbol with a weight above 0 fits the rows a reel has left, so every number
// of rows left that a draw can reach must have one (skip lists aside, which only rounds choose).
void RequireFillableReels(const Field& weights, const BaseSlotConfig& config,
                          const std::vector<SymbolDrawWeights>& entries) {
    // Needs an initialised configuration, entries that all name configured symbols, and one weight
    // per reel in each entry; ParseMachine checks these first, which is why the lookup below is
    // not tested for null.
    for (std::size_t reel = 0; reel < config.reelsSizes.size(); ++reel) {
        const std::int32_t rows = config.reelsSizes[reel];
        std::vector<bool> reachable(static_cast<std::size_t>(rows) + 1, false);
        reachable[static_cast<std::size_t>(rows)] = true;
        // Going from the full reel downwards is enough in one pass, because placing a symbol only
        // ever leads to a smaller number of rows left. With 5 rows and only size-2 symbols, 5
        // marks 3 and 3 marks 1; nothing fits in 1, so the reel is refused. With 4 rows the marks
        // run 4, 2, 0 and the reel passes.
        for (std::int32_t left = rows; left >= 1; --left) {
            // Counts no sequence of draws can leave are skipped: a 4-row reel with only size-2
            // symbols is not refused for having nothing that fits 3 rows or 1.
            if (!reachable[static_cast<std::size_t>(left)]) continue;
            bool fits = false;
            for (const auto& entry : entries) {
                const std::int32_t size = config.GetSymbolByName(entry.symbolName)->symbolSize;
                if (entry.WeightPerReel[reel] <= 0 || size > left) continue;
                fits = true;
                // Index 0 means the reel is full; it can be marked but is never examined, which is
                // why the vector has one element more than the reel has rows.
                reachable[static_cast<std::size_t>(left - size)] = true;
            }
            if (!fits)
                weights.Fail("reel " + std::to_string(reel) + " has no symbol with a weight above 0" +
                             (left == rows ? std::string() : " that fits the " + std::to_string(left) + " rows left"));
        }
    }
}

}  // namespace

SlotMachineData SlotConfigLoader::ParseMachine(const std::string& fileName, std::string_view text,
                                               const MachineConfigKind* kind) {
    // The root cursor and all cursors below point into this local document and into fileName, so
    // values are copied into the machine and no cursor may be kept in it.
    const RawJson json = Parse(fileName, text);
    const Field root(fileName, json, "");
    root.ExpectObject({"slotData", "reelsSizes", "symbols", "winEffectsThresholds", "bonusGamePurchaseAvailable",
                       "bonusGamePurchasePackages", "lines", "hitChecker", "symbolsProviders", "machine"});
    SlotMachineData machine;
    machine.file = fileName;
    // With a kind, the object is the machine's own configuration class, filled through the base
    // reference like any other, so the common fields are read the same way for both.
    machine.config = kind != nullptr ? kind->create() : std::make_unique<BaseSlotConfig>();
    auto& config = *machine.config;

    config.slotData = ReadSlotData(root.Required("slotData"));

    const Field reels = root.Required("reelsSizes");
    if (reels.ExpectArray() == 0) reels.Fail("needs at least one reel");
    // The upper limit also bounds the row table RequireFillableReels allocates for each reel.
    for (std::size_t i = 0; i < reels.json().size(); ++i) config.reelsSizes.push_back(reels.Item(i).Int32(1, 1000));

    const Field symbols = root.Required("symbols");
    if (symbols.ExpectArray() == 0) symbols.Fail("needs at least one symbol");
    // Names must be unique because they are the key by which the weight tables refer to symbols.
    std::set<std::string> names;
    for (std::size_t i = 0; i < symbols.json().size(); ++i) {
        auto symbol = ReadSymbol(symbols.Item(i));
        if (!names.insert(symbol->symbolName).second)
            symbols.Item(i).Child("symbolName").Fail("\"" + symbol->symbolName + "\" is used by an earlier symbol");
        config.symbols.push_back(std::move(symbol));
    }

    if (root.Has("winEffectsThresholds")) {
        const Field thresholds = root.Child("winEffectsThresholds");
        thresholds.ExpectArray();
        // A list in the file replaces whatever thresholds the new configuration came with; without
        // the field those stay.
        config.winEffectsThresholds.clear();
        for (std::size_t i = 0; i < thresholds.json().size(); ++i) {
            const Field item = thresholds.Item(i);
            item.ExpectObject({"name", "threshold"});
            BaseSlotConfig::WinEffect effect{item.TextOr("name", ""), item.Required("threshold").Int(1)};
            // Equal thresholds are refused as well, so a multiple of the bet cannot be the start
            // of two effects.
            if (!config.winEffectsThresholds.empty() && effect.threshold <= config.winEffectsThresholds.back().threshold)
                item.Child("threshold").Fail("must be above the previous threshold");
            config.winEffectsThresholds.push_back(std::move(effect));
        }
    }

    config.bonusGamePurchaseAvailable = root.BoolOr("bonusGamePurchaseAvailable", false);
    if (root.Has("bonusGamePurchasePackages")) {
        const Field packages = root.Child("bonusGamePurchasePackages");
        packages.ExpectArray();
        for (std::size_t i = 0; i < packages.json().size(); ++i) {
            const Field item = packages.Item(i);
            item.ExpectObject({"tier", "betMultiplier", "icon"});
            BaseSlotConfig::BonusGamePurchasePackageConfiguration package;
            package.tier = item.Required("tier").Enum<BonusGameTier>(
                {{"TIER_1", BonusGameTier::TIER_1}, {"TIER_2", BonusGameTier::TIER_2}, {"TIER_3", BonusGameTier::TIER_3}});
            package.betMultiplier = item.Required("betMultiplier").Int32(1);
            package.icon = item.TextOr("icon", "");
            config.bonusGamePurchasePackages.push_back(package);
            // The package is added first, then the whole list is checked. As every earlier package
            // has already passed, a failure can only come from the one just added, and the message
            // can point at it.
            if (!config.ValidateBonusGamePurchasePackages())
                item.Child("betMultiplier").Fail("repeats the multiplier of an earlier package");
        }
    }

    // The manager receives a plain pointer to the configuration. Returning or moving the machine
    // keeps it valid, since the unique_ptr moves while the object it owns stays where it is.
    machine.linesManager = std::make_unique<KVSlotLinesManager>(machine.config.get());
    if (root.Has("lines")) {
        const Field lines = root.Child("lines");
        lines.ExpectArray();
        for (std::size_t i = 0; i < lines.json().size(); ++i) {
            const Field line = lines.Item(i);
            if (line.ExpectArray() != config.reelsSizes.size())
                line.Fail("needs one row per reel (" + std::to_string(config.reelsSizes.size()) + ")");
            auto& stored = machine.linesManager->lines.emplace_back();
            // Each entry is a row index counted from 0 and limited by its own reel, so a reel of 3
            // rows accepts 0 to 2 even when its neighbour is taller.
            for (std::size_t reel = 0; reel < config.reelsSizes.size(); ++reel)
                stored.push_back(line.Item(reel).Int32(0, config.reelsSizes[reel] - 1));
        }
    }

    const Field checker = root.Required("hitChecker");
    machine.hitChecker = checker.Text();
    // Only these two checkers work from pay lines. The names accepted here must stay in step with
    // MakeHitChecker, which does not report an unknown one.
    const bool usesLines = machine.hitChecker == "NormalLineHitChecker" || machine.hitChecker == "ScatterLineHitChecker";
    if (!usesLines && machine.hitChecker != "MultiwaysLineHitChecker" && machine.hitChecker != "ClusterLineHitChecker")
        checker.Fail("\"" + machine.hitChecker +
                     "\" is not one of NormalLineHitChecker, ScatterLineHitChecker, MultiwaysLineHitChecker, "
                     "ClusterLineHitChecker");
    // An absent "lines" is reported by Required as missing; a list that is present but empty gets
    // the message about pay lines.
    if (usesLines && machine.linesManager->lines.empty()) root.Required("lines").Fail("a pay-line checker needs pay lines");

    // Must come after the symbols are stored and before the provider tables, whose entries are
    // checked through GetSymbolByName.
    config.Initialize();

    const Field providers = root.Required("symbolsProviders");
    if (!providers.json().is_object()) providers.Fail("must be an object of named providers");
    // Required is called only to raise the refusal "symbolsProviders.base: is missing"; its result
    // is not needed.
    if (!providers.Has("base")) providers.Required("base");
    for (const auto& [providerName, unused] : providers.json().items()) {
        (void)unused;
        const Field p = providers.Child(providerName);
        p.ExpectObject({"distinctSymbolsOnReels", "uniformDistributionOfSymbolPositions", "symbolDrawWeights"});
        SlotMachineData::ProviderSettings settings;
        settings.distinctSymbolsOnReels = p.BoolOr("distinctSymbolsOnReels", false);
        settings.uniformDistributionOfSymbolPositions = p.BoolOr("uniformDistributionOfSymbolPositions", false);
        const Field weights = p.Required("symbolDrawWeights");
        weights.ExpectArray();
        std::set<std::string> seen;
        for (std::size_t i = 0; i < weights.json().size(); ++i) {
            const Field item = weights.Item(i);
            item.ExpectObject({"enabled", "symbolName", "weightPerReel"});
            SymbolDrawWeights entry;
            entry.enabled = item.BoolOr("enabled", true);
            entry.symbolName = item.Required("symbolName").Text();
            if (config.GetSymbolByName(entry.symbolName) == nullptr)
                item.Child("symbolName").Fail("\"" + entry.symbolName + "\" is not a configured symbol");
            // Checked before the order, so a repeated name is reported as a repeat even where it
            // also breaks the sorting.
            if (!seen.insert(entry.symbolName).second)
                item.Child("symbolName").Fail("\"" + entry.symbolName + "\" has an earlier entry");
            // The order is that of std::string, by character code, so "Wild" comes before "ace".
            if (!settings.symbolDrawWeights.empty() && entry.symbolName < settings.symbolDrawWeights.back().symbolName)
                item.Child("symbolName").Fail("entries must be sorted by symbol name");
            const Field perReel = item.Required("weightPerReel");
            if (perReel.ExpectArray() != config.reelsSizes.size())
                perReel.Fail("needs one weight per reel (" + std::to_string(config.reelsSizes.size()) + ")");
            // A weight of 0 is accepted and keeps the symbol off this reel's list of fits, while
            // its entry must still be there.
            for (std::size_t reel = 0; reel < config.reelsSizes.size(); ++reel)
                entry.WeightPerReel.push_back(perReel.Item(reel).Int32(0));
            settings.symbolDrawWeights.push_back(std::move(entry));
        }
        // Together with the checks above this makes the table match the symbols one to one: no
        // unknown name, no repeat and none left out. A symbol added to the machine therefore needs
        // an entry in every provider.
        for (const auto& symbol : config.symbols)
            if (!seen.contains(symbol->symbolName))
                weights.Fail("has no entry for symbol \"" + symbol->symbolName + "\"");
        // Runs last for the table, once each entry is known to have a configured symbol and a full
        // row of weights.
        RequireFillableReels(weights, config, settings.symbolDrawWeights);
        machine.providers.emplace(providerName, std::move(settings));
    }
    // The machine's own settings are read at the very end, so they can be checked against the
    // symbols and the other common fields. A refusal thrown here discards the whole machine.
    if (kind != nullptr) kind->read(config, root);
    return machine;
}

SlotConfigLoader::GlobalFile SlotConfigLoader::ParseGlobal(const std::string& fileName, std::string_view text) {
    const RawJson json = Parse(fileName, text);
    const Field root(fileName, json, "");
    root.ExpectObject({"bets", "slots", "tutorialSlot", "testSlots"});
    GlobalFile global;
    const Field bets = root.Required("bets");
    if (bets.ExpectArray() == 0) bets.Fail("needs at least one bet");
    bool atLevelOne = false;
    for (std::size_t i = 0; i < bets.json().size(); ++i) {
        const Field item = bets.Item(i);
        item.ExpectObject({"value", "requiredLevel"});
        KvSlotBet bet(item.Required("value").Int(1), item.Required("requiredLevel").Int32(0));
        // Strictly rising values keep the list in the order its users rely on and rule out two
        // bets of the same value.
        if (!global.bets.empty() && bet.value <= global.bets.back().value)
            item.Child("value").Fail("bets must rise in value");
        // Levels 0 and 1 both count, so a new player at level 1 always finds at least one unlocked
        // bet.
        atLevelOne = atLevelOne || bet.requiredLevel <= 1;
        global.bets.push_back(bet);
    }
    if (!atLevelOne) bets.Fail("needs a bet available at level 1");
    const Field slots = root.Required("slots");
    slots.ExpectArray();
    for (std::size_t i = 0; i < slots.json().size(); ++i) global.slots.push_back(slots.Item(i).Text());
    // The tutorial's machine may be outside the list, so the lobby does not offer it.
    if (root.Has("tutorialSlot")) global.tutorialSlot = root.Child("tutorialSlot").Text();
    if (root.Has("testSlots")) {
        const Field tests = root.Child("testSlots");
        tests.ExpectArray();
        for (std::size_t i = 0; i < tests.json().size(); ++i) global.testSlots.push_back(tests.Item(i).Text());
    }
    return global;
}

// The resource name doubles as the file label, so errors show the same name that was asked for.
SlotMachineData SlotConfigLoader::LoadMachine(const platform::Resources& resources, const std::string& name,
                                              const MachineConfigKind* kind) {
    const auto text = resources.LoadText(name);
    if (!text) throw SlotConfigError(name, "", "file not found");
    return ParseMachine(name, *text, kind);
}

GlobalSlotsData SlotConfigLoader::LoadGlobal(const platform::Resources& resources, const std::string& name) {
    const auto text = resources.LoadText(name);
    if (!text) throw SlotConfigError(name, "", "file not found");
    const GlobalFile file = ParseGlobal(name, *text);
    GlobalSlotsData global;
    global.UpdateBetsList(file.bets);
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < file.slots.size(); ++i) {
        // Each machine is parsed and checked in full although only its identity is kept, so one
        // bad machine file refuses the whole global load. No kind is passed, so a "machine"
        // section is not checked here.
        const auto machine = LoadMachine(resources, file.slots[i]);
        // Two files with the same id are each valid alone, so the refusal points at the later
        // entry of the global list, for example "slots[3]".
        if (!ids.insert(machine.config->slotData.id).second)
            throw SlotConfigError(name, "slots[" + std::to_string(i) + "]", "repeats the slot id of an earlier machine");
        global.slots.push_back(machine.config->slotData);
        if (file.slots[i] == file.tutorialSlot) global.tutorialSlotData = machine.config->slotData;
    }
    // Reached when the tutorial machine is not among the listed ones. It is loaded by itself and
    // stays out of global.slots. The files under testSlots are not opened at all.
    if (!file.tutorialSlot.empty() && !global.tutorialSlotData)
        global.tutorialSlotData = LoadMachine(resources, file.tutorialSlot).config->slotData;
    return global;
}

std::unique_ptr<KVSlotLineHitChecker> SlotMachineData::MakeHitChecker() const {
    if (hitChecker == "NormalLineHitChecker") return std::make_unique<NormalLineHitChecker>(*config, linesManager.get());
    if (hitChecker == "ScatterLineHitChecker") return std::make_unique<ScatterLineHitChecker>(*config, linesManager.get());
    if (hitChecker == "MultiwaysLineHitChecker") return std::make_unique<MultiwaysLineHitChecker>(*config, nullptr);
    // The cluster checker needs no test of its own because ParseMachine accepts just four names; a
    // record filled in by other means would end here with any unknown one. This checker and the
    // multiways one get no lines manager.
    return std::make_unique<ClusterLineHitChecker>(*config, nullptr);
}

std::unique_ptr<RandomSymbolsProvider> SlotMachineData::MakeProvider(const std::string& name,
                                                                     platform::Random& random) const {
    // The settings are only read, so one record can make several providers, each set up from the
    // same table. The provider gets a plain pointer to the configuration, which stays owned by
    // this record.
    const auto& settings = providers.at(name);
    auto provider = std::make_unique<RandomSymbolsProvider>(config.get(), random);
    provider->symbolDrawWeights = settings.symbolDrawWeights;
    provider->distinctSymbolsOnReels = settings.distinctSymbolsOnReels;
    provider->uniformDistributionOfSymbolPositions = settings.uniformDistributionOfSymbolPositions;
    return provider;
}

}  // namespace game
