// The critical-error window's way back to sign-in, driven by its button through the hit test and by
// the app going to the background: every step, and the scene "Login" reached even when steps throw.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/AccessToken.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/navigation/UiScenes.h"
#include "ui/standins/NeighbourServices.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using namespace uitest;

namespace {

// Starts every test signed in, with a token set, and with a Login scene to land on. Without the
// token, the checks that the session was cleared would pass on their own.
class CriticalError : public UiFixture {
protected:
    CriticalError() {
        AccessToken::Set("token");
        // Runs whenever Login is loaded and notes at that very moment whether the loading screen
        // is up. A test can't ask afterwards, since the screen is taken down again soon after.
        frames.engine().scenes().Register("Login", [this] {
            BuildLoginScene();
            loadingShownWhenLoginBuilt = LoadingScreenManager::IsShown();
        });
    }

    // Returns the newest error window, which is the last child of the container, and waits 0.4
    // seconds so that its entry is over and taps reach the button.
    platform::Ref<ConnectionErrorWindow> ShowError() {
        DialogsSpawner::ShowCriticalError("Lost");
        auto& container = *ui.criticalErrors;
        auto window = container.GetChild(container.childCount() - 1)->GetComponent<ConnectionErrorWindow>();
        frames.Advance(0.4);
        return window;
    }

    bool loadingShownWhenLoginBuilt = false;
};

}  // namespace

TEST_F(CriticalError, ItsButtonClosesEveryWindowShowsTheLoadingScreenClearsTheSessionAndLoadsLogin) {
    // A languages window and a test window are both open below the error, so closing just the top
    // one would not be enough.
    WindowsSpawner::instance()->Languages();
    auto window = OpenTestWindow();
    auto error = ShowError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message->text(), "Lost");
    EXPECT_EQ(error->gameObject().parent().get(), ui.criticalErrors.get()) << "not among the windows";

    Tap(error->reconnectButton->gameObject());
    EXPECT_FALSE(window);
    // The spawner may itself be gone by now, so its existence is asked first and a missing spawner
    // counts as having no windows.
    EXPECT_EQ(WindowsSpawner::instanceExists() ? WindowsSpawner::instance()->gameObject().childCount() : 0u, 0u);
    EXPECT_FALSE(AccessToken::Current());
    EXPECT_EQ(ActiveScene(), "Login");
    EXPECT_TRUE(loadingShownWhenLoginBuilt);
    frames.Advance(0.6);
    EXPECT_FALSE(LoadingScreenManager::IsShown()) << "the sign-in scene takes it down";
}

TEST_F(CriticalError, LoginIsReachedEvenWhenAStepThrows) {
    struct Case {
        const char* name;
        std::function<void(NeighbourServices&)> breakIt;
    };
    // Stands in for a step that fails. The cases put it in place of one service call or of both,
    // to show that no single step can keep the player from Login.
    auto boom = [] { throw std::runtime_error("step failed"); };
    const Case cases[] = {
        {"hiding the advert", [boom](NeighbourServices& n) { n.hideBigAd = boom; }},
        {"clearing the session", [boom](NeighbourServices& n) { n.clearAuthData = boom; }},
        {"both", [boom](NeighbourServices& n) { n.hideBigAd = n.clearAuthData = boom; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before ended on Login with the session cleared. Going back to the lobby and
        // setting a new token makes the checks below prove something about this round.
        frames.engine().scenes().LoadScene("Lobby");
        frames.Tick(2);
        AccessToken::Set("token");
        auto& neighbours = NeighbourServices::current();
        // A copy, while neighbours is a reference to the live services. Writing it back at the end
        // of the round keeps one case's broken calls out of the next.
        const auto saved = neighbours;
        c.breakIt(neighbours);
        // Emptied so that the count below covers this round alone: the failure must be logged, not
        // swallowed silently, and must not escape from the tap.
        log.Clear();
        auto error = ShowError();
        Tap(error->reconnectButton->gameObject());
        EXPECT_EQ(ActiveScene(), "Login");
        EXPECT_TRUE(loadingShownWhenLoginBuilt);
        EXPECT_GE(log.Count(platform::LogLevel::Exception), 1u);
        neighbours = saved;
        frames.Advance(0.6);
    }
}

TEST_F(CriticalError, GoingToTheBackgroundWhileItIsUpLandsOnLogin) {
    auto error = ShowError();
    // No button is tapped here: the pause by itself has to start the way back to sign-in, and the
    // scene is checked once the app has resumed.
    frames.engine().SetApplicationPaused(true);
    frames.Tick();
    frames.engine().SetApplicationPaused(false);
    EXPECT_EQ(ActiveScene(), "Login");
    EXPECT_FALSE(AccessToken::Current());
}

TEST_F(CriticalError, SeveralErrorsStackAndOneButtonIsEnough) {
    DialogsSpawner::ShowCriticalError("First");
    // ShowError picks the last child, so this is the newer window, with the first one still open
    // under it.
    auto second = ShowError();
    EXPECT_EQ(ui.criticalErrors->childCount(), 2u);
    Tap(second->reconnectButton->gameObject());
    EXPECT_EQ(ActiveScene(), "Login");
}
