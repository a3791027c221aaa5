// The configuration files: the shared test machine and the global file load, and every check the
// loader makes refuses a broken file with a message naming the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "slots/engine/SlotConfigLoader.h"

using namespace game;
using RawJson = nlohmann::json;

namespace {

// Loads the real data files first, then feeds the loader copies of the machine file broken in one
// place each and checks which field the refusal names. The broken copies go through ParseMachine
// and ParseGlobal as text, so no broken file has to exist on disk. A SlotConfigError carries the
// file, the path of the field and a message, and the cases compare that path exactly. The last
// test passes a machine kind, whose reader receives the configuration and the root of the JSON to
// read a section of its own.
platform::Resources Data() { return platform::Resources(KV_DATA_DIR); }

// Parses the file anew on each call, so a case can damage its copy without affecting the next one.
RawJson MachineJson() { return RawJson::parse(*Data().LoadText("slots/test_machine.json")); }

}  // namespace

TEST(SlotConfigLoaderTest, TheTestMachineLoadsWithItsReelsLinesSymbolsAndProviders) {
    const auto machine = SlotConfigLoader::LoadMachine(Data(), "slots/test_machine.json");
    const auto& config = *machine.config;
    EXPECT_EQ(config.ReelsSizes(), (std::vector<std::int32_t>{3, 3, 3, 3, 3}));
    EXPECT_EQ(machine.linesManager->Lines().size(), 20u);
    EXPECT_EQ(config.GetSymbolByName("WILD")->matchType, SlotSymbol::KVMatchType::WILD);
    EXPECT_TRUE(config.GetSymbolByName("SEVEN")->isPremiumSymbol);
    const auto* scatter = config.GetSymbolByName("SCATTER");
    EXPECT_EQ(scatter->payoutType, SlotSymbol::KVPayoutType::FREE_SPINS);
    EXPECT_TRUE(scatter->isOneInstancePerReel);
    // The payout is looked up by the number of scatters: three of them give 10 free spins.
    EXPECT_EQ(scatter->GetPayoutForChainHitLength(3), 10);
    EXPECT_EQ(config.WinEffectsThresholds().size(), 3u);
    EXPECT_TRUE(config.ValidateBonusGamePurchasePackages());
    EXPECT_TRUE(machine.providers.contains("base"));
    EXPECT_TRUE(machine.providers.contains("freeSpins"));
    // The checker is a temporary that is gone at the end of this statement, so the cast pointer
    // may only be compared with null here, not kept.
    EXPECT_NE(dynamic_cast<NormalLineHitChecker*>(machine.MakeHitChecker().get()), nullptr);

    platform::Random random(std::make_shared<platform::SeededRandomSource>(1));
    auto provider = machine.MakeProvider("base", random);
    // One entry per drawn reel, whatever the seed gives; the symbols themselves are not checked.
    EXPECT_EQ(provider->DrawSymbols().size(), 5u);
}

TEST(SlotConfigLoaderTest, TheGlobalFileGivesBetsMachinesAndTheTutorialMachine) {
    const auto global = SlotConfigLoader::LoadGlobal(Data());
    // Stops the test here on an empty list, since front() on it would be undefined behaviour.
    ASSERT_FALSE(global.Bets().empty());
    EXPECT_EQ(global.Bets().front().requiredLevel, 1);
    ASSERT_GE(global.slots.size(), 1u);
    EXPECT_EQ(global.slots[0].id, 3);
    // The developers' test machine is known but not offered; the tutorial is played on Classic.
    for (const auto& slot : global.slots) EXPECT_NE(slot.id, 9001);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(global.TutorialSlot().has_value());
    EXPECT_EQ(global.TutorialSlot()->scene, "Classic");
}

TEST(SlotConfigLoaderTest, BrokenMachineFilesAreRefusedNamingTheField) {
    // The field is the exact path the error must report, with indexes counted from 0, and breakIt
    // makes the single change that should cause it.
    struct Case {
        const char* field;
        std::function<void(RawJson&)> breakIt;
    };
    // The unchanged file loads in the first test, so each refusal comes from the one edit. Several
    // edits sit just past a limit: row 3 on a reel whose last row is 2, a line of four rows for
    // five reels, or a second package at 50, which does not rise above the first. A new check in
    // the loader should get a case here.
    const Case cases[] = {
        {"symbols[1].symbolName", [](RawJson& j) { j["symbols"][1]["symbolName"] = "WILD"; }},
        {"symbols[2].payouts", [](RawJson& j) { j["symbols"][2]["payouts"] = "0,0,x"; }},
        {"symbols[0].matchType", [](RawJson& j) { j["symbols"][0]["matchType"] = "JOKER"; }},
        {"symbols[0].symbolSize", [](RawJson& j) { j["symbols"][0]["symbolSize"] = 0; }},
        {"symbols[0].colour", [](RawJson& j) { j["symbols"][0]["colour"] = "red"; }},
        {"lines[3]", [](RawJson& j) { j["lines"][3] = RawJson::array({0, 0, 0, 0}); }},
        {"lines[4][2]", [](RawJson& j) { j["lines"][4][2] = 3; }},
        {"lines[4][0]", [](RawJson& j) { j["lines"][4][0] = -1; }},
        {"winEffectsThresholds[1].threshold", [](RawJson& j) { j["winEffectsThresholds"][1]["threshold"] = 10; }},
        {"bonusGamePurchasePackages[1].betMultiplier",
         [](RawJson& j) { j["bonusGamePurchasePackages"][1]["betMultiplier"] = 50; }},
        {"hitChecker", [](RawJson& j) { j["hitChecker"] = "Lines"; }},
        {"reelsSizes", [](RawJson& j) { j["reelsSizes"] = RawJson::array(); }},
        {"symbolsProviders.base", [](RawJson& j) { j["symbolsProviders"].erase("base"); }},
        {"symbolsProviders.base.symbolDrawWeights[0].weightPerReel",
         [](RawJson& j) { j["symbolsProviders"]["base"]["symbolDrawWeights"][0]["weightPerReel"] = RawJson::array({1, 1}); }},
        {"symbolsProviders.base.symbolDrawWeights[1].symbolName",
         [](RawJson& j) { std::swap(j["symbolsProviders"]["base"]["symbolDrawWeights"][0],
                                 j["symbolsProviders"]["base"]["symbolDrawWeights"][1]); }},
        {"symbolsProviders.freeSpins.symbolDrawWeights",
         [](RawJson& j) { j["symbolsProviders"]["freeSpins"]["symbolDrawWeights"].erase(0); }},
        {"symbolsProviders.base.symbolDrawWeights[2].symbolName",
         [](RawJson& j) { j["symbolsProviders"]["base"]["symbolDrawWeights"][2]["symbolName"] = "ZZZ"; }},
        {"slotData.id", [](RawJson& j) { j["slotData"]["id"] = "one"; }},
        // A reel with no weight above 0, and one whose only drawable symbol leaves a row it cannot fill.
        {"symbolsProviders.base.symbolDrawWeights",
         [](RawJson& j) { for (auto& e : j["symbolsProviders"]["base"]["symbolDrawWeights"]) e["weightPerReel"][2] = 0; }},
        {"symbolsProviders.base.symbolDrawWeights",
         [](RawJson& j) {
             // On three rows a symbol two rows tall fits once and leaves a single row. With the
             // other weights on reel 1 at 0, nothing can fill that row.
             j["symbols"][1]["symbolSize"] = 2;
             for (auto& e : j["symbolsProviders"]["base"]["symbolDrawWeights"])
                 if (e["symbolName"] != "SEVEN") e["weightPerReel"][1] = 0;
         }},
    };
    for (const auto& c : cases) {
        RawJson json = MachineJson();
        c.breakIt(json);
        // Reaching ADD_FAILURE means the parser returned normally. It records the failure without
        // ending the loop, so the remaining cases still run. An exception of another type is not
        // caught here and fails the test.
        try {
            SlotConfigLoader::ParseMachine("slots/broken.json", json.dump());
            ADD_FAILURE() << "accepted a file broken at " << c.field;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.file(), "slots/broken.json");
            EXPECT_EQ(error.field(), c.field) << error.what();
            // The message has to contain the path as well, since it is what someone reading the
            // error sees.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos);
        }
    }
    // Text that is not JSON and a file that does not exist are reported by the same exception type
    // as a bad field, so callers need one handler.
    EXPECT_THROW(SlotConfigLoader::ParseMachine("slots/broken.json", "{ not json"), SlotConfigError);
    EXPECT_THROW(SlotConfigLoader::LoadMachine(Data(), "slots/missing.json"), SlotConfigError);
}

// Catches a number beyond a double's range being read as infinite: slot-sim and the client stopped
// on such a file instead of refusing it. Refused at any depth, naming the value's path.
TEST(SlotConfigLoaderTest, NumbersOutOfRangeAreRefusedNamingTheirPath) {
    // A double ends near 1.8e308, so these exponents cannot be represented. The paths cover a
    // number in an object within an array, one in a nested object and one in nested arrays.
    const std::pair<const char*, const char*> cases[] = {
        {"winEffectsThresholds[1].threshold", "1e400"},
        {"slotData.id", "-1e400"},
        {"lines[4][2]", "1e999"},
    };
    for (const auto& [field, number] : cases) {
        SCOPED_TRACE(field);
        RawJson json = MachineJson();
        // The library cannot write a number beyond a double's range, so a marker integer goes into
        // the tree first and is exchanged in the dumped text.
        if (std::string(field) == "slotData.id") json["slotData"]["id"] = 987654321;
        else if (std::string(field) == "lines[4][2]") json["lines"][4][2] = 987654321;
        else json["winEffectsThresholds"][1]["threshold"] = 987654321;
        std::string text = json.dump();
        // The 9 is the length of the marker. Only its first occurrence is replaced, so the same
        // digits must not appear earlier in the machine file.
        text.replace(text.find("987654321"), 9, number);
        try {
            SlotConfigLoader::ParseMachine("slots/broken.json", text);
            ADD_FAILURE() << "accepted " << number;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.field(), field) << error.what();
            // Checks the reason too: a refusal of the right field for some other cause would
            // otherwise pass.
            EXPECT_NE(std::string(error.what()).find("out of range"), std::string::npos) << error.what();
        }
    }
}

TEST(SlotConfigLoaderTest, BrokenGlobalFilesAreRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The first list has no bet open at level 1, which concerns the list as a whole, so the path
    // is only "bets". In the second the value falls from 200 to 100, so the later entry is named.
    // A missing list is reported under its own name.
    const Case cases[] = {
        {R"({"bets":[{"value":100,"requiredLevel":2}],"slots":[]})", "bets"},
        {R"({"bets":[{"value":200,"requiredLevel":1},{"value":100,"requiredLevel":1}],"slots":[]})", "bets[1].value"},
        {R"({"bets":[{"value":100,"requiredLevel":1}],"slots":["a.json"],"tutorialSlot":5})", "tutorialSlot"},
        {R"({"slots":[]})", "bets"},
    };
    for (const auto& c : cases) {
        try {
            SlotConfigLoader::ParseGlobal("slots/global.json", c.text);
            ADD_FAILURE() << c.text;
        } catch (const SlotConfigError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }
}

// A machine's own "machine" section is read by the machine's kind, with the same field-naming
// refusals; without a kind (the global file naming its machines) it is left unread.
TEST(SlotConfigLoaderTest, TheMachineSectionIsReadByTheMachinesKind) {
    RawJson json = MachineJson();
    json["machine"] = {{"featureChance", 12}};
    // The extra section is no error without a kind, unlike the unknown "colour" key of a symbol,
    // which is refused above.
    EXPECT_NO_THROW(SlotConfigLoader::ParseMachine("slots/own.json", json.dump()));

    std::int64_t read = 0;
    // A kind pairs a factory for the configuration object with a reader for the machine's own
    // section. The reader stores its result through a reference, so a value of 12 afterwards
    // proves that it ran.
    const MachineConfigKind kind{[] { return std::make_unique<BaseSlotConfig>(); },
                                 [&read](BaseSlotConfig& config, const SlotConfigField& root) {
                                     // Symbols can already be looked up by name when the reader
                                     // runs, so a machine's section may refer to them.
                                     EXPECT_EQ(config.GetSymbolByName("SEVEN")->symbolName, "SEVEN");
                                     read = root.Required("machine").Required("featureChance").Int(0, 20);
                                 }};
    SlotConfigLoader::ParseMachine("slots/own.json", json.dump(), &kind);
    EXPECT_EQ(read, 12);

    // The reader accepts 0 to 20, so 30 is refused, and the path is built from the chain of
    // Required calls.
    json["machine"]["featureChance"] = 30;
    try {
        SlotConfigLoader::ParseMachine("slots/own.json", json.dump(), &kind);
        ADD_FAILURE() << "accepted a chance out of range";
    } catch (const SlotConfigError& error) {
        EXPECT_EQ(error.field(), "machine.featureChance");
    }
}
