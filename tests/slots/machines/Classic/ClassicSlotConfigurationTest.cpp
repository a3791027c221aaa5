// Classic's own settings in the machine file: the feature list mirrors the symbols by index when the
// file is loaded, and a file whose feature cannot work on this machine is refused naming the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "ClassicTestMachine.h"

using namespace game;
using namespace classictest;
using RawJson = nlohmann::json;

// Both tests start from the TinyClassic text, so its symbol order A, B, W, S and its four weights
// are what the expected strings and list indexes rest on. The first reads the feature list back as
// written, after a load with a shorter list, and after an overwrite in memory. The second breaks
// one value at a time and compares the field carried by the SlotConfigError with the path of the
// broken value.
TEST_F(ClassicTest, TheFeatureListMirrorsTheSymbolsByIndex) {
    EXPECT_DOUBLE_EQ(Config().FeatureHitProbability(), 0.5);
    // Each entry becomes name, colon, weight and a space, so the expected strings end in a space.
    // The cast to int drops any fraction of a weight.
    const auto names = [](const ClassicSlotConfiguration& config) {
        std::string text;
        for (const auto& entry : config.FeatureSymbolsConfiguration())
            text += entry.SymbolName() + ":" + std::to_string(static_cast<int>(entry.Weight())) + " ";
        return text;
    };
    // The text gives weights only, so these names can come only from the symbol at the same index.
    EXPECT_EQ(names(Config()), "A:0 B:2 W:2 S:2 ");

    // Entries the file leaves out join with weight 0.
    RawJson json = RawJson::parse(TinyClassic);
    json["machine"]["featureSymbolsConfiguration"] = RawJson::parse(R"([{"symbolName": "A", "weight": 5}])");
    const auto shorter = Load(json.dump());
    EXPECT_EQ(names(static_cast<const ClassicSlotConfiguration&>(*shorter.config)), "A:5 B:0 W:0 S:0 ");

    // The editor's pass drops entries beyond the symbols and renames the rest after their symbol.
    Config().featureSymbolsConfiguration = {{"x", 1}, {"y", 2}, {"z", 3}, {"w", 4}, {"extra", 5}};
    // Assigning the list directly bypasses the loader, so the pass has to be called by hand. For
    // example, {"z", 3} at index 2 comes out as W:3.
    Config().ValidateFeatureSymbolsConfiguration();
    EXPECT_EQ(names(Config()), "A:1 B:2 W:3 S:4 ");
}

TEST(ClassicSlotConfigurationTest, FilesWhoseFeatureOrTutorialScriptsCannotWorkAreRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::function<void(RawJson&)> breakIt;
    };
    // Some cases depend on the machine's sizes. With four symbols, index 4 is one past the last,
    // and a fifth feature entry has no symbol. Three reels of three rows need 9 cells, so a script
    // of 8 falls short. A single entry of weight 0 leaves nothing to draw, since the entries that
    // join also weigh 0, while the chance is still 50.
    const Case cases[] = {
        {"machine", [](RawJson& j) { j.erase("machine"); }},
        {"machine.featureHitChanceInPercents", [](RawJson& j) { j["machine"]["featureHitChanceInPercents"] = 100.5; }},
        {"machine.featureHitChanceInPercents", [](RawJson& j) { j["machine"]["featureHitChanceInPercents"] = -1; }},
        {"machine.featureHitChanceInPercents", [](RawJson& j) { j["machine"]["featureHitChanceInPercents"] = "1%"; }},
        {"machine.featureSymbolsConfiguration[1].weight",
         [](RawJson& j) { j["machine"]["featureSymbolsConfiguration"][1]["weight"] = -2; }},
        {"machine.featureSymbolsConfiguration[2].symbolName",
         [](RawJson& j) { j["machine"]["featureSymbolsConfiguration"][2]["symbolName"] = "B"; }},
        {"machine.featureSymbolsConfiguration",
         [](RawJson& j) { j["machine"]["featureSymbolsConfiguration"].push_back({{"weight", 1}}); }},
        {"machine.featureSymbolsConfiguration",
         [](RawJson& j) { j["machine"]["featureSymbolsConfiguration"] = RawJson::array({{{"weight", 0}}}); }},
        {"machine.colour", [](RawJson& j) { j["machine"]["colour"] = "red"; }},
        {"bonusGamePurchaseAvailable", [](RawJson& j) { j["bonusGamePurchaseAvailable"] = true; }},
        // The tutorial's scripts: spin numbers from 1, whole numbers, known symbols filling the reels.
        {"machine.preparedSymbolsIndexes.0",
         [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"]["0"] = std::vector<int>(9, 0); }},
        {"machine.preparedSymbolsIndexes.one",
         [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"]["one"] = std::vector<int>(9, 0); }},
        {"machine.preparedSymbolsIndexes.1[0]",
         [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"]["1"] = RawJson::array({"A"}); }},
        {"machine.preparedSymbolsIndexes",
         [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"]["2"] = std::vector<int>(9, 4); }},
        {"machine.preparedSymbolsIndexes",
         [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"]["3"] = std::vector<int>(8, 0); }},
        {"machine.preparedSymbolsIndexes", [](RawJson& j) { j["machine"]["preparedSymbolsIndexes"] = RawJson::array(); }},
    };
    const auto kind = MachineConfigKind::Of<ClassicSlotConfiguration>();
    for (const auto& c : cases) {
        // Parsing again for each case keeps one breakage from leaking into the next, where it
        // could be reported first.
        RawJson json = RawJson::parse(TinyClassic);
        c.breakIt(json);
        try {
            SlotConfigLoader::ParseMachine("slots/broken.json", json.dump(), &kind);
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
    // Without a chance, no weight is needed.
    RawJson json = RawJson::parse(TinyClassic);
    // Both edits are needed: an empty list gives every symbol weight 0, which is refused while the
    // chance is above 0.
    json["machine"]["featureHitChanceInPercents"] = 0;
    json["machine"]["featureSymbolsConfiguration"] = RawJson::array();
    EXPECT_NO_THROW(SlotConfigLoader::ParseMachine("slots/quiet.json", json.dump(), &kind));
}
