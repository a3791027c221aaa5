// The build description, the selected environment and the development address overrides.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "platform/services/Resources.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// Each of the three services has its own local, dev and prod address. They all differ from the
// addresses in BuildInfoJson, so a test can tell from the result which source was used.
const char* kServerConfig =
    R"({"restApi":{"local":"http://l","dev":"http://d","prod":"http://p"},)"
    R"("bets":{"local":"ws://l","dev":"ws://d","prod":"ws://p"},"chat":{"local":"ws://l","dev":"ws://d","prod":"ws://p"}})";

// The flag is written as a bare true or false, so it parses as a JSON boolean. The tests expect
// restUrl, betsUrl and chatUrl to come back as restApi, bets and chat.
std::string BuildInfoJson(bool development) {
    return std::string(R"({"versionCode":142,"versionName":"1.4.2","restUrl":"http://rest.test","betsUrl":"ws://bets.test",)") +
           R"("chatUrl":"ws://chat.test","isDevelopmentEnvironment":)" + (development ? "true" : "false") +
           R"(,"buildTime":"2026-12-27 12:00:00"})";
}

// Each test writes its JSON files into a temporary directory that serves as the resource root,
// then asks the static managers for the result. BuildInfo and ServerConfigManager keep what they
// loaded between calls, so both are reset around every test. The directory is declared before the
// driver and so outlives the engine that reads from it.
class Environments : public ::testing::Test {
protected:
    void SetUp() override {
        BuildInfo::Reset();
        ServerConfigManager::Reset();
        frames.engine().Service<platform::Resources>().SetRoot(dir.path());
        Write("server_config.json", kServerConfig);
    }
    void TearDown() override {
        BuildInfo::Reset();
        ServerConfigManager::Reset();
    }
    // Replaces any earlier text. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before anything reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }

    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(Environments, DevelopmentFlagPicksTheEnvironmentName) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development);
        // The second pass needs this: with the first description still loaded, the flag written
        // for production would not be read.
        BuildInfo::Reset();
        ServerConfigManager::Reset();
        Write("build_info.json", BuildInfoJson(development));
        // Values that must not reach the selected configuration: the name "Local" and the
        // addresses x, y and z differ from everything expected from the build description.
        Write("selected_server_config.json", R"({"envName":"Local","bets":"x","restApi":"y","chat":"z"})");
        auto selected = ServerConfigManager::GetSelectedServerConfiguration();
        EXPECT_EQ(selected.envName, development ? "DEV" : "PROD");
        EXPECT_EQ(selected.restApi, "http://rest.test");
        EXPECT_EQ(selected.bets, "ws://bets.test");
        EXPECT_EQ(selected.chat, "ws://chat.test");
        EXPECT_EQ(ServerConfigManager::LoadedSelectedServerConfig().restApi, "y");
        EXPECT_EQ(BuildInfo::Get().versionCode, 142);
    }
}

TEST_F(Environments, OverridesApplyOnlyInDevelopmentBuildsAndOnlyWhenAbsolute) {
    Write("build_info.json", BuildInfoJson(false));
    // All three addresses would qualify as absolute, so only the production flag keeps them out.
    ServerConfigManager::UpdateServerOverrides(true, "http://override.test", "ws://o", "ws://o");
    EXPECT_EQ(ServerConfigManager::GetSelectedServerConfiguration().restApi, "http://rest.test");

    // Makes the development flag written next take effect. ServerConfigManager is not reset, so
    // the rest of the test goes on with its present state.
    BuildInfo::Reset();
    Write("build_info.json", BuildInfoJson(true));
    // Three ways of not being absolute: empty, plain words without a scheme, and a bare path. Each
    // leaves the address from the build description in place.
    ServerConfigManager::UpdateServerOverrides(true, "", "not absolute", "/relative");
    auto kept = ServerConfigManager::GetSelectedServerConfiguration();
    EXPECT_EQ(kept.restApi, "http://rest.test");
    EXPECT_EQ(kept.bets, "ws://bets.test");
    EXPECT_EQ(kept.chat, "ws://chat.test");

    // Each address is judged on its own, so the two empty ones do not stop the first from being
    // applied.
    ServerConfigManager::UpdateServerOverrides(true, "http://override.test", "", "");
    EXPECT_EQ(ServerConfigManager::GetSelectedServerConfiguration().restApi, "http://override.test");
    // The shipped address is not remembered: switching off keeps the override until the next start.
    ServerConfigManager::UpdateServerOverrides(false, "", "", "");
    EXPECT_EQ(ServerConfigManager::GetSelectedServerConfiguration().restApi, "http://override.test");
}

TEST_F(Environments, MissingServerListFailsWithItsText) {
    Write("build_info.json", BuildInfoJson(true));
    // SetUp wrote this file. The server list is required even though the addresses come from the
    // build description, which is present here.
    std::filesystem::remove(dir.path() / "server_config.json");
    try {
        ServerConfigManager::GetSelectedServerConfiguration();
        // Reached only if nothing was thrown. Without it, a call that succeeds would let the test
        // pass.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Server configuration file not found in <i>Resources/server_config.json</i>");
    }
}

TEST(AbsoluteUrl, RecognisesAbsoluteAddressesOnly) {
    for (auto [text, absolute] : std::vector<std::pair<std::string, bool>>{{"http://a.b", true},
                                                                           {"https://127.0.0.1:8080/x", true},
                                                                           {"ws://h", true},
                                                                           {"", false},
                                                                           {"/rest", false},
                                                                           {"a.b/c", false},
                                                                           {"http://", false},
                                                                           {"1http://a", false}}) {
        EXPECT_EQ(IsAbsoluteUrl(text), absolute) << text;
    }
}

// The shipped resources parse.
TEST(ShippedResources, BuildDescriptionsAndServerListLoad) {
    // There is no fixture here, so the test resets the static managers itself, before, between and
    // after its two loads.
    testsupport::FrameDriver frames;
    BuildInfo::Reset();
    ServerConfigManager::Reset();
    auto& res = frames.engine().Service<platform::Resources>();
    res.SetRoot(KV_DATA_DIR);
    EXPECT_EQ(ServerConfigManager::GetSelectedServerConfiguration().envName, "DEV");
    BuildInfo::Reset();
    ServerConfigManager::Reset();
    // The root stays the same. Files in the overlay directory take the place of those in the root,
    // and so the production build description is the one read.
    res.SetOverlay(std::filesystem::path(KV_DATA_DIR) / "builds" / "production");
    EXPECT_EQ(ServerConfigManager::GetSelectedServerConfiguration().envName, "PROD");
    BuildInfo::Reset();
    ServerConfigManager::Reset();
}
