// The profile window against a loopback server: who it shows and in which mode, its loading states,
// the statistics of both players, answers after closing, saved edits redrawn in place, and the
// account button's page with the token.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "profile/support/ProfileWindowFixture.h"
#include "profile/window/ManageAccountButton.h"

using namespace game;
using platform::Ref;
using profiletest::kSelfId;
using testsupport::Reply;

namespace {

class ProfileWindow : public profiletest::ProfileWindowTest {
protected:
    bool Loading(const Ref<PlayerProfileManager>& w) const {
        return w->progressBar->activeSelf() && w->profileContent->alpha() == 0.0f;
    }
    std::size_t StatGroups(const Ref<PlayerProfileManager>& w) const { return w->statsPage->groupsList->children().size(); }
    platform::Browser& Browser() { return frames.engine().Service<platform::Browser>(); }
};

}  // namespace

// Catches the own id taken for a stranger, and a stranger's window that still offers editing.
TEST_F(ProfileWindow, TheOwnIdOrNoneIsSelfAnyOtherAStranger) {
    AnswerAll(kSelfId, "Ann");
    AnswerAll(9, "Zed");
    struct Case {
        std::optional<std::int64_t> id;
        PlayerProfileVisibilityMode mode;
    } cases[] = {{std::nullopt, PlayerProfileVisibilityMode::SELF},
                 {kSelfId, PlayerProfileVisibilityMode::SELF},
                 {9, PlayerProfileVisibilityMode::STRANGER}};
    for (const auto& c : cases) {
        auto window = Open(c.id);
        ASSERT_TRUE(window);
        const bool self = c.mode == PlayerProfileVisibilityMode::SELF;
        EXPECT_EQ(window->VisibilityMode(), c.mode);
        EXPECT_EQ(window->editProfileButton->gameObject().activeSelf(), self);
        EXPECT_EQ(window->hideUidTab->activeSelf(), self);
        EXPECT_EQ(window->editProfileAvatarButton->interactable(), self) << "a stranger's avatar is inert";
        TickUntil([&] { return !window->progressBar->activeSelf(); }, "the showcase answer");
        EXPECT_EQ(window->playerIdentityView->playerNicknameText->text(), self ? "Ann" : "Zed");
    }
    EXPECT_EQ(RequestsTo(UserPath(kSelfId)), 2u);
    EXPECT_EQ(RequestsTo(StatsPath(9)), 1u);
}

// Catches content shown before the player is in, a fade that never ends, and the indicator hidden
// before the showcase answer.
TEST_F(ProfileWindow, TheIndicatorStaysUntilTheShowcaseAndTheContentFadesInWithThePlayer) {
    server.On("GET", UserPath(kSelfId), Reply::Ok(RankedJson(kSelfId, "Ann")).HeldUntilReleased());
    server.On("GET", ShowcasePath(kSelfId), Reply::Ok("{}").HeldUntilReleased());
    server.On("GET", "/rest/user-stats", Reply::Ok(StatsJson(12)));
    auto window = Open(std::nullopt);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->playerIdentityView->playerNicknameText->text(), I18n::Get("GUEST")) << "the placeholder";
    TickUntil([&] { return StatGroups(window) > 0; }, "the own statistics");
    EXPECT_TRUE(Loading(window)) << "the statistics fill on their own";

    server.Release("GET", UserPath(kSelfId));
    TickUntil([&] { return window->playerIdentityView->playerNicknameText->text() == "Ann"; }, "the player");
    frames.Advance(PlayerProfileManager::kContentFadeSeconds + 0.1);
    EXPECT_FLOAT_EQ(window->profileContent->alpha(), 1.0f);
    EXPECT_TRUE(window->progressBar->activeSelf()) << "the showcase is still out";

    server.Release("GET", ShowcasePath(kSelfId));
    TickUntil([&] { return !window->progressBar->activeSelf(); }, "the showcase answer");
}

// Catches a showcase asked for a player that never came, and a failure that shows the content.
TEST_F(ProfileWindow, AFailedPlayerAnswerLeavesTheWindowLoadingAndAsksNoShowcase) {
    server.On("GET", UserPath(9), Reply::Status(500, R"({"message":"down","hash":"h"})"));
    server.On("GET", "/rest/user-stats", Reply::Ok(StatsJson(12)));
    server.On("GET", StatsPath(9), Reply::Ok(StatsJson(30)));
    auto window = Open(9);
    TickUntil([&] { return log.Count(platform::LogLevel::Exception) + log.Count(platform::LogLevel::Error) > 0; },
              "the logged failure");
    frames.Tick(5);
    EXPECT_TRUE(Loading(window));
    EXPECT_EQ(RequestsTo(ShowcasePath(9)), 0u);
}

// Catches a stranger's statistics built from one answer, or built twice, whichever answer comes first.
TEST_F(ProfileWindow, AStrangersStatisticsAreBuiltOnceAfterBothAnswersInEitherOrder) {
    for (const bool ownFirst : {true, false}) {
        const auto base = server.RepliesSent();
        server.On("GET", UserPath(9), Reply::Ok(RankedJson(9, "Zed")));
        server.On("GET", ShowcasePath(9), Reply::Ok("{}"));
        server.On("GET", "/rest/user-stats", Reply::Ok(StatsJson(12)).HeldUntilReleased());
        server.On("GET", StatsPath(9), Reply::Ok(StatsJson(30)).HeldUntilReleased());
        auto window = Open(9);
        const std::string first = ownFirst ? "/rest/user-stats" : StatsPath(9);
        const std::string second = ownFirst ? StatsPath(9) : "/rest/user-stats";
        TickUntil([&] { return !window->progressBar->activeSelf(); }, "the showcase answer");
        server.Release("GET", first);
        ASSERT_TRUE(server.WaitForRepliesSent(base + 3));
        frames.Tick(5);
        EXPECT_EQ(StatGroups(window), 0u) << "one answer is not enough";
        server.Release("GET", second);
        TickUntil([&] { return StatGroups(window) > 0; }, "the statistics page");
        frames.Tick(5);
        EXPECT_EQ(StatGroups(window), 8u) << "built once";
        WindowsSpawner::instance()->CloseAllWindows();
        frames.Tick(2);
    }
}

// Catches answers written into a window that has closed.
TEST_F(ProfileWindow, AnswersAfterClosingAreDropped) {
    server.On("GET", UserPath(9), Reply::Ok(RankedJson(9, "Zed")).HeldUntilReleased());
    server.On("GET", "/rest/user-stats", Reply::Ok(StatsJson(12)));
    server.On("GET", StatsPath(9), Reply::Ok(StatsJson(30)));
    auto window = Open(9);
    TickUntil([&] { return server.RequestCount() >= 3; }, "the player and both statistics asked");
    WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick(2);
    EXPECT_FALSE(window);
    std::size_t order = 0;
    for (const auto& request : server.Requests())
        if (request.path == UserPath(9)) order = request.order;
    server.Release("GET", UserPath(9));
    // The closed window gave up its request, or the answer goes to nobody.
    if (!server.WaitForConnectionClosed(order, std::chrono::milliseconds(2000))) {
        ASSERT_TRUE(server.WaitForRepliesSent(server.RequestCount()));
    }
    frames.Tick(10, 0);
    EXPECT_EQ(RequestsTo(ShowcasePath(9)), 0u);
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 0u);
}

// Catches a saved edit that needs the window reopened to show.
TEST_F(ProfileWindow, ASavedEditRedrawsTheOwnProfileInPlace) {
    AnswerAll(kSelfId, "Ann");
    auto window = Open(std::nullopt);
    TickUntil([&] { return !window->progressBar->activeSelf(); }, "the showcase answer");
    Click(window->editProfileButton);
    const auto requests = server.RequestCount();
    auto saved = Player(kSelfId, "Annie");
    GameData::User()->UpdateUserProfile(*saved.profile, true);
    frames.Tick(2);
    EXPECT_EQ(window->playerIdentityView->playerNicknameText->text(), "Annie");
    EXPECT_EQ(server.RequestCount(), requests) << "no reload";
}

// Catches the token left raw in the query (or written to the log), and a page opened without a token.
TEST_F(ProfileWindow, TheAccountButtonOpensThePageWithTheEncodedToken) {
    AnswerAll(kSelfId, "Ann");
    server.OnSequence("GET", "/rest/user/external-api/token",
                      {Reply::Ok(R"({"token":"s3cr&t=1 x"})"), Reply::Status(500), Reply::Status(500)});
    auto window = Open(std::nullopt);
    auto button = window->hideUidTab->children().back()->GetComponent<ManageAccountButton>();
    ASSERT_TRUE(button);
    frames.Tick(2);
    Click(button->button);
    TickUntil([&] { return !Browser().openedUrls().empty(); }, "the account page");
    EXPECT_EQ(Browser().openedUrls().back(), "https://accounts.example.com/kvslots/?token=s3cr%26t%3D1%20x");
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("s3cr"), std::string::npos) << entry.message;

    Click(button->button);
    TickUntil([&] { return RequestsTo("/rest/user/external-api/token") == 3; }, "both attempts");
    TickUntil([&] { return log.Count(platform::LogLevel::Exception) + log.Count(platform::LogLevel::Error) > 0; },
              "the logged failure");
    EXPECT_EQ(Browser().openedUrls().size(), 1u) << "a failed token opens nothing";
}
