// The shared game state: its initialiser's order and language choice, the tournament window on the
// server-anchored clock, and the small shared records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DebugGameData.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "foundation/time/AbsoluteTime.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/Resources.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// Notes what the shared state holds at the moment the language's push topic is chosen.
class TopicWatcher : public platform::PushMessaging {
public:
    // Runs inside the initialiser, so both GameData calls here re-enter the shared state while it
    // is still being set up. They must return what is already in place and not start a second
    // initialisation, which would show up as an extra entry in seen.
    void SubscribeToTopic(const std::string& topic) override {
        const auto& user = GameData::User();
        seen.push_back(topic + " version=" + std::to_string(GameData::VersionCode()) +
                       " user=" + (user ? (user->profile ? "full" : "empty") : "none"));
    }
    std::vector<std::string> seen;
};

// Gives each test a fresh shared state, a temporary resource folder with two languages and a build
// description, and a recording push service. Nothing here touches a GameData value after the
// reset, so each test decides what exists when the first access runs the initialiser.
class SharedState : public ::testing::Test {
protected:
    void SetUp() override {
        // GameData and BuildInfo are static and outlive a test, so they are cleared on both sides:
        // here against what earlier tests left, in TearDown for those that follow.
        GameData::Reset();
        BuildInfo::Reset();
        // Must come before the writes, because an ofstream does not create missing folders.
        std::filesystem::create_directories(dir.path() / "I18n");
        Write("I18n/en.txt", "HELLO=Hello\n");
        Write("I18n/pl.txt", "HELLO=Witaj\n");
        Write("build_info.json",
              R"({"versionCode":142,"versionName":"1.4.2","restUrl":"http://r","betsUrl":"ws://b","chatUrl":"ws://c",)"
              R"("isDevelopmentEnvironment":false,"buildTime":"2026-12-27 12:00:00"})");
        auto& engine = frames.engine();
        engine.Service<platform::Resources>().SetRoot(dir.path());
        engine.SetService(std::make_shared<platform::Preferences>(dir.path() / "prefs.json"));
        // The interface is named explicitly because push points to the derived TopicWatcher, while
        // the service is looked up as PushMessaging.
        engine.SetService<platform::PushMessaging>(push);
    }
    void TearDown() override {
        GameData::Reset();
        BuildInfo::Reset();
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read straight away.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
    platform::Preferences& prefs() { return frames.engine().Service<platform::Preferences>(); }
    // Call this before the first GameData access if the test expects a language to be chosen; a
    // later start is not picked up.
    void StartLocalisation() { platform::GameObject::Create("I18n")->AddComponent<I18n>(); }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the engine
    // that reads from it.
    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    std::shared_ptr<TopicWatcher> push = std::make_shared<TopicWatcher>();
};

}  // namespace

// The language is chosen last, when the version code and the empty user are already in place.
TEST_F(SharedState, InitialiserRunsInOrderAndPicksTheStoredLanguage) {
    // Localisation and the stored preference must both be ready before the next GameData call,
    // which is the first access and so triggers the initialiser.
    StartLocalisation();
    prefs().SetString("language", "pl");
    EXPECT_FALSE(GameData::IsVarnholdIntegrationEnabled());
    // Comparing the whole vector also proves that the topic was chosen exactly once.
    EXPECT_EQ(push->seen, std::vector<std::string>{"pl_general version=142 user=empty"});
    EXPECT_EQ(I18n::Get("HELLO"), "Witaj");
    EXPECT_EQ(GameData::VersionCode(), 142);
    ASSERT_TRUE(GameData::User());
    EXPECT_FALSE(GameData::User()->profile);
    EXPECT_FALSE(GameData::IsInitialized());
    EXPECT_FALSE(GameData::WasProperlyLaunched());
    EXPECT_FALSE(GameData::GlobalExpMultiplier());
    EXPECT_EQ(GameData::GetLanguagePrefs(), "language");
    EXPECT_EQ(DebugGameData::Auth.Id, "?");
    EXPECT_EQ(DebugGameData::Auth.Provider, "?");
}

TEST_F(SharedState, WithoutAStoredLanguageTheDeviceLanguageDecides) {
    StartLocalisation();
    frames.engine().Service<platform::Device>().SetSystemLanguage("Polish");
    // The result is ignored; the call is only there to trigger the initialiser.
    GameData::VersionCode();
    EXPECT_EQ(I18n::SelectedLanguageName(), "pl");
    EXPECT_EQ(push->seen.size(), 1u);
}

// A stored language the game does not have is logged and the default is selected; nothing breaks.
TEST_F(SharedState, ACorruptStoredLanguageFallsBackToTheDefault) {
    StartLocalisation();
    prefs().SetString("language", "xx");
    // Capturing starts after the setup, so the count below covers just what the first access logs.
    testsupport::LogCapture log;
    GameData::VersionCode();
    EXPECT_EQ(I18n::SelectedLanguageName(), "en");
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 1u);
}

TEST_F(SharedState, BeforeLocalisationExistsNoLanguageIsSelected) {
    prefs().SetString("language", "pl");
    // This access uses up the one initialisation while no localisation exists. The User call after
    // StartLocalisation does not retry the choice, so the stored "pl" stays unused and no topic is
    // subscribed.
    EXPECT_EQ(GameData::VersionCode(), 142);
    StartLocalisation();
    GameData::User();
    EXPECT_TRUE(push->seen.empty());
    EXPECT_EQ(I18n::SelectedLanguageName(), "en");  // the localisation's own default
}

TEST_F(SharedState, MissingBuildDescriptionLeavesVersionZeroAndIsLogged) {
    // SetUp has already written the file, so it has to go before the first access reads it.
    std::filesystem::remove(dir.path() / "build_info.json");
    testsupport::LogCapture log;
    EXPECT_EQ(GameData::VersionCode(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "build_info"));
    // The failed read does not stop the initialiser: the user is still created.
    ASSERT_TRUE(GameData::User());
}

// The window is half-open: the start instant belongs to it and the end instant does not. With
// either time unset it is inactive.
TEST_F(SharedState, TournamentIsActiveFromItsStartUntilJustBeforeItsEnd) {
    constexpr std::int64_t kStart = 1710072000000;
    constexpr std::int64_t kEnd = kStart + 3600000;
    struct Case {
        const char* name;
        std::optional<std::int64_t> start, end;
        std::int64_t now;
        bool active;
    };
    const Case cases[] = {
        {"no times yet", std::nullopt, std::nullopt, kStart, false},
        {"start only", kStart, std::nullopt, kStart, false},
        {"end only", std::nullopt, kEnd, kStart, false},
        {"just before the start", kStart, kEnd, kStart - 1, false},
        {"at the start", kStart, kEnd, kStart, true},
        {"just before the end", kStart, kEnd, kEnd - 1, true},
        {"at the end", kStart, kEnd, kEnd, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::ClubTournamentStartTime() = c.start;
        GameData::ClubTournamentEndTime() = c.end;
        GameData::ClubTournamentStarted() = true;  // not consulted
        // Anchors the clock afresh for each case, so none depends on the time the previous one
        // left.
        AbsoluteTime::UpdateTimeReference(c.now);
        EXPECT_EQ(GameData::IsTournamentActive(), c.active);
    }
}

TEST_F(SharedState, SlotRequirementsLookAtTheLevelAlone) {
    const auto slot = JsonSettings::Deserialize<SlotInfo>(
        R"({"slotId":4,"requiredLevel":10,"clubRequired":true,"enabled":false,"sortingOrder":2})");
    // At this point there is no signed-in profile; after the reset further down there is no user
    // at all. Both states must answer false without dereferencing anything.
    EXPECT_FALSE(slot.SlotRequirementsMet());  // nobody signed in
    GameData::User() = std::make_shared<User>(
        JsonSettings::Deserialize<User>(R"({"profile":{"level":10},"misc":{},"gameSettings":{}})"));
    EXPECT_TRUE(slot.SlotRequirementsMet());  // disabled and club-only, but the level is reached
    // The same const slot now gives another answer, so the level is looked up at each call. Level
    // 10 meets a requirement of 10, and 9 does not.
    GameData::User()->profile->level.SetValue(9);
    EXPECT_FALSE(slot.SlotRequirementsMet());
    GameData::User().reset();
    EXPECT_FALSE(slot.SlotRequirementsMet());
}

TEST(GameEventInfo, ShopBadgeShowsTheWholePercentOfTheBonus) {
    struct Case {
        double multiplier;
        const char* text;
    };
    // Neither plain truncation nor rounding passes this table. In doubles 1.15 - 1 is slightly
    // under 0.15, so truncating 14.999... would show 14 where 15 is expected, while rounding 1.999
    // would show 100 where 99 is expected.
    const Case cases[] = {
        {1.5, "+50%"}, {1.255, "+25%"}, {1.15, "+15%"}, {1.13, "+13%"}, {1.29, "+29%"},
        {1.0, "+0%"},  {2.0, "+100%"},  {1.999, "+99%"},
    };
    for (const auto& c : cases) {
        GameEventInfo info;
        info.shopTokenMultiplier = c.multiplier;
        EXPECT_EQ(info.ShopBadgeText(), c.text) << c.multiplier;
    }
    const auto parsed = JsonSettings::Deserialize<GameEventInfo>(
        R"({"expMultiplier":2,"shopTokenMultiplier":1.15,"isShopEvent":true,"isExpEvent":false})");
    // The numeric form behind the badge must cope with 1.15 in the same way after it has been read
    // from JSON.
    EXPECT_EQ(parsed.ShopTokenBonusPercent(), 15);
    EXPECT_TRUE(parsed.isShopEvent);
}
