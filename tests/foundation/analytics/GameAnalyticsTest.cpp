// What reaches the analytics service: exact event and property names, parameter kinds, and which
// operations shield their callers from a failing service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/analytics/LevelUpAnalytics.h"
#include "foundation/analytics/SceneAnalytics.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/json/JsonSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/Resources.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::AnalyticsEvent;
using platform::LogLevel;

namespace {

// Tests call the game's analytics functions or components and then compare what the engine's
// analytics service recorded. The service belongs to the driver and starts new with each test, but
// GameData and BuildInfo are static and would carry over, so they are reset on both sides.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::Reset();
        BuildInfo::Reset();
        frames.engine().Service<platform::Resources>().SetRoot(KV_DATA_DIR);
    }
    // Runs before the members are destroyed, so the static user data is dropped while the engine
    // still exists.
    void TearDown() override {
        GameData::Reset();
        BuildInfo::Reset();
    }
    platform::Analytics& service() { return frames.engine().Service<platform::Analytics>(); }
    testsupport::FrameDriver frames;
};

}  // namespace

// The reports are built on these names, misspellings included.
TEST_F(Analytics, FixedEventsAndUserPropertiesWithTheirExactNames) {
    // The calls below are in the same order as the expected list, which is compared element by
    // element. A new call needs its entry at the matching place.
    GameAnalytics::LogEvent(GameAnalytics::Events::GameLoaded);
    GameAnalytics::LogEvent(GameAnalytics::Events::MainMenuOpened);
    GameAnalytics::LogEvent(GameAnalytics::Events::AdsSliderClicks, {{"ad_name", "OPEN_SLOT Classic"}});
    GameAnalytics::LogLoginEvent(GameAnalytics::LoginMethod::GOOGLE_PLAY_GAMES);
    GameAnalytics::LogFirstLoginResult(GameAnalytics::FirstLoginResult::FAILED);
    GameAnalytics::LogLevelUpEffect(7);
    GameAnalytics::LogSceneChanged("MainMenu");
    // The flag is sent as text: true becomes the string "True", not a number or a boolean.
    GameAnalytics::LogAdWatched("admob", true);
    GameAnalytics::LogLootBoxOpened(42);
    GameAnalytics::LogSlotSpin(3, "Classic", 500, 1200);
    GameAnalytics::LogEvent(GameAnalytics::Events::PostSlotResultsErrorRetry);
    GameAnalytics::LogEvent(GameAnalytics::Events::FailedToPromoteStickersPackFromRemoteConfig);
    // User properties are kept apart from events, so these two calls add nothing to the event list
    // and are checked on their own.
    GameAnalytics::SetUserPropertyQuestPass(true);
    GameAnalytics::SetUserPropertyClubMember(false);

    using P = platform::AnalyticsParameter;
    // Comparing the whole list catches a missing, extra or reordered event as well as a wrong
    // name. The explicit std::string and std::int64_t fix the kind of each value, so a box id sent
    // as the text "42" would not match the number 42.
    EXPECT_EQ(service().events(),
              (std::vector<AnalyticsEvent>{
                  {"game_loaded", {}},
                  {"open_main_menu", {}},
                  {"ads_slider_clisks", {P{"ad_name", std::string("OPEN_SLOT Classic")}}},
                  {"login", {P{"method", std::string("GOOGLE_PLAY_GAMES")}}},
                  {"first_login", {P{"result", std::string("FAILED")}}},
                  {"level_up", {P{"level", std::int64_t{7}}}},
                  {"scene_changed", {P{"name", std::string("MainMenu")}}},
                  {"ad_watched", {P{"system", std::string("admob")}, P{"skipped", std::string("True")}}},
                  {"loot_box_openecd", {P{"box_id", std::int64_t{42}}}},
                  {"slot_spin",
                   {P{"slotId", std::int64_t{3}}, P{"slotName", std::string("Classic")}, P{"bet", std::int64_t{500}},
                    P{"win", std::int64_t{1200}}}},
                  {"post_slot_results_error_retry", {}},
                  {"failed_to_promote_stickers_pack_from_remote_config", {}},
              }));
    // Booleans are written with a capital letter here as well: true gives "True" and false gives
    // "False".
    EXPECT_EQ(service().userProperties(),
              (std::map<std::string, std::string>{{"QuestPassPremium", "True"}, {"ClubMember", "False"}}));
    // This constant holds the same text that LogLootBoxOpened(42) sent above, so both actions
    // share one name in the reports. EXPECT_STREQ compares the characters, not the pointers.
    EXPECT_STREQ(GameAnalytics::Events::SpinBoxSpin, "loot_box_openecd");
    EXPECT_STREQ(GameAnalytics::Events::VaultixWebsiteVisit, "vaultix_website_visit");
    EXPECT_STREQ(GameAnalytics::Events::QuestPassPurchase, "quest_pass_purchase");
}

TEST_F(Analytics, OnlyTheSpinEventShieldsItsCallerFromAFailingService) {
    // The failure stays in force after the first call that meets it, so this one setting serves
    // all three calls below.
    service().FailWith(std::make_exception_ptr(std::runtime_error("analytics down")));
    testsupport::LogCapture log;
    EXPECT_NO_THROW(GameAnalytics::LogSlotSpin(3, "Classic", 500, 0));
    // The spin event does not lose the error silently: it is caught and logged as an exception,
    // while the two calls after it let the same error through to the caller.
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "analytics down"));
    EXPECT_THROW(GameAnalytics::LogEvent(GameAnalytics::Events::GameLoaded), std::runtime_error);
    EXPECT_THROW(GameAnalytics::SetUserPropertyClubMember(true), std::runtime_error);
}

// Traced through: level 4 is remembered on the first frame, 5 is logged, the second 5 is no change
// and is dropped, and 6 is logged, which makes two events.
TEST_F(Analytics, LevelUpsAfterTheFirstLevelSeenAreLogged) {
    // The user has to be in place before the component's first frame, so that level 4 is the value
    // it starts from.
    GameData::User() = std::make_shared<User>(JsonSettings::Deserialize<User>(R"({"profile":{"level":4}})"));
    platform::GameObject::Create("analytics")->AddComponent<LevelUpAnalytics>();
    testsupport::LogCapture log;
    frames.Tick();
    EXPECT_TRUE(service().events().empty());  // the first value is only remembered
    // A reference into the user that GameData holds, so it is valid only while that user stays in
    // place.
    auto& level = GameData::User()->profile->level;
    level.SetValue(5);
    level.SetValue(5);
    level.SetValue(6);
    using P = platform::AnalyticsParameter;
    // No frame runs between the level changes and this check, so each event must be sent within
    // SetValue itself.
    EXPECT_EQ(service().events(), (std::vector<AnalyticsEvent>{{"level_up", {P{"level", std::int64_t{5}}}},
                                                               {"level_up", {P{"level", std::int64_t{6}}}}}));
    // One log line goes with each event, so the repeated 5 adds no line either.
    EXPECT_EQ(log.Count(LogLevel::Info), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Logging Level up analytics event"));
}

TEST_F(Analytics, EverySceneLoadIsLogged) {
    auto& scenes = frames.engine().scenes();
    scenes.Register("Lobby", [] {});
    auto keeper = platform::GameObject::Create("analytics");
    keeper->AddComponent<SceneAnalytics>();
    // Without this the listener would go with the scene that the first load replaces, and the
    // loads could not be reported.
    keeper->DontDestroyOnLoad();
    // Gives the component a frame to start listening before the first load.
    frames.Tick();
    testsupport::LogCapture log;
    scenes.LoadScene("Lobby");
    frames.Tick();
    // The same scene again on purpose: loads are reported one by one, not only when the name
    // changes, unlike the level events above.
    scenes.LoadScene("Lobby");
    frames.Tick();
    using P = platform::AnalyticsParameter;
    EXPECT_EQ(service().events(), (std::vector<AnalyticsEvent>{{"scene_changed", {P{"name", std::string("Lobby")}}},
                                                               {"scene_changed", {P{"name", std::string("Lobby")}}}}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Logging scene loaded analytics event"));
}
