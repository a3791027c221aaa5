// Remote configuration over the scripted service: the built-in defaults before any fetch, the one
// fetch of a run and its log, and keys nobody knows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "foundation/remote/RemoteConfig.h"
#include "platform/services/RemoteConfigService.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::LogLevel;

namespace {

// Checks RemoteConfig's static getters against a scripted configuration service. Waking the
// component starts the fetch, which a test can hold back to see the defaults and then release,
// with a frame run before the new values are read. The log is captured to check that the values in
// effect are reported along with their source.
class RemoteConfiguration : public ::testing::Test {
protected:
    platform::RemoteConfigService& service() { return frames.engine().Service<platform::RemoteConfigService>(); }
    void Wake() { platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>(); }
    testsupport::FrameDriver frames;
};

}  // namespace

TEST_F(RemoteConfiguration, BuiltInDefaultsAnswerBeforeAnyFetch) {
    // With the fetch held, only the built-in values can answer.
    service().HoldFetches(true);
    Wake();
    EXPECT_TRUE(RemoteConfig::GetBoolean("force_first_open_sign_in"));
    EXPECT_EQ(RemoteConfig::GetLong("slot_list_variant"), 1);
    EXPECT_EQ(RemoteConfig::GetString("quest_pass_initial_page"), "REWARDS");
    const std::pair<const char*, const char*> defaults[] = {
        {"tokens_package_engineering_notation", "true"},
        {"store_packages_button_color_index", "0"},
        {"ad_coupon_dialog_pacakge", "ad_coupon_1"},
        {"stickers_advertised_store_pack", "RANDOM"},
        {"show_timer_in_bankruptcy_ad", "true"},
        {"both_options_in_first_bankruptcy_ad_available", "false"},
        {"force_first_open_sign_in", "true"},
        {"enable_admob", "true"},
        {"show_promotion_badge", "false"},
        {"enable_game_tutorial_for_new_players", "true"},
        {"enable_qp_tutorial", "true"},
        {"enable_stickers_tutorial", "true"},
        {"quest_pass_initial_page", "REWARDS"},
        {"quest_pass_menu_button_type", "BLUE"},
        {"test_server_url_enabled", "false"},
        {"safe_notation", "0"},
        {"not_enough_tokens_dialog", "C"},
        {"slot_list_variant", "1"},
    };
    for (const auto& [key, text] : defaults) EXPECT_EQ(RemoteConfig::GetString(key), text) << key;
    // Ties the table to the full set of keys: a default added to the code without a row here fails
    // this count.
    EXPECT_EQ(service().Keys().size(), std::size(defaults));
    // Neither a default nor a server value.
    EXPECT_EQ(RemoteConfig::GetString("no_such_key"), "");
    // An unknown key gives each getter's zero value instead of an error.
    EXPECT_FALSE(RemoteConfig::GetBoolean("no_such_key"));
    EXPECT_EQ(RemoteConfig::GetLong("no_such_key"), 0);
    EXPECT_EQ(RemoteConfig::GetDouble("no_such_key"), 0);
}

TEST_F(RemoteConfiguration, OneFetchPerRunThenTheActivatedValuesAndTheirLog) {
    // Only two keys come from the server, and both differ from their defaults (1 and true), so an
    // override is visible; the other keys must keep theirs.
    service().SetServerValues(std::map<std::string, std::string>{{"slot_list_variant", "3"}, {"enable_admob", "false"}});
    service().HoldFetches(true);
    // Capturing starts before the component wakes, so the count of entries below covers the whole
    // run.
    testsupport::LogCapture log;
    Wake();
    Wake();  // a second instance destroys itself without fetching again
    EXPECT_EQ(service().fetchCount(), 1);
    // The fetch has started but is still held, so the default 1 answers, not the server's 3.
    EXPECT_EQ(RemoteConfig::GetLong("slot_list_variant"), 1);
    service().ReleaseFetches();
    frames.Tick();
    EXPECT_EQ(RemoteConfig::GetLong("slot_list_variant"), 3);
    EXPECT_FALSE(RemoteConfig::GetBoolean("enable_admob"));
    EXPECT_TRUE(RemoteConfig::GetBoolean("force_first_open_sign_in"));

    const auto infos = log.Entries(LogLevel::Info);
    // All values share a single entry. This has to be an assert, because the next line reads
    // infos[0].
    ASSERT_EQ(infos.size(), 1u);
    const std::string& text = infos[0].message;
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("<b>Remote Config Values:</b>\n", 0), 0u) << text;
    // The leading newline pins each value to a line of its own, tagged with where it came from.
    EXPECT_NE(text.find("\n  (RemoteValue) --- 'slot_list_variant'='3'"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  (DefaultValue) --- 'quest_pass_initial_page'='REWARDS'"), std::string::npos) << text;
}

// No configuration server: the defaults stay, and the log still says what is in effect.
TEST_F(RemoteConfiguration, AFailedFetchLeavesTheDefaults) {
    testsupport::LogCapture log;
    Wake();
    // Nothing is held here, so this frame is enough for the failure to be handled and the values
    // logged.
    frames.Tick();
    EXPECT_EQ(RemoteConfig::GetLong("slot_list_variant"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "  (DefaultValue) --- 'slot_list_variant'='1'"));
}
