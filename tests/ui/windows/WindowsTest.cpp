// Windows opened through the spawner, ticked on the test clock, with taps through the hit test: the
// stacking order, the input cover over entry and exit, sub-windows, and the ways an animation can be
// cut short (all windows closed, all tweens killed) that must never leave the cover up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/toolkit/EventSystem.h"
#include "platform/tween/Tweens.h"
#include "ui/support/UiFixture.h"
#include "ui/windows/InputManager.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using namespace uitest;
using platform::Vector3;
using Type = BaseWindowScript::WindowAnimationType;

namespace {

class Windows : public UiFixture {
protected:
    WindowsSpawner& spawner() { return *WindowsSpawner::instance(); }
    platform::GameObject& container() { return spawner().gameObject(); }

    // Ticks until the cover drops (at most `limit` seconds); the clock time of the frame that
    // dropped it, or -1.
    double TimeCoverDrops(double limit = 2) {
        const double end = Now() + limit;
        while (InputManager::IsInputBlocked() && Now() < end) frames.Tick();
        return InputManager::IsInputBlocked() ? -1 : Now();
    }
};

}  // namespace

TEST_F(Windows, WindowsStackInTheOrderOpenedAndTheNewestTakesTheTouch) {
    spawner().Languages();
    auto second = OpenTestWindow();
    frames.Advance(0.5);

    const auto n = container().childCount();
    ASSERT_GE(n, 2u);
    EXPECT_EQ(container().GetChild(n - 2)->name(), "LanguagesWindow");
    EXPECT_EQ(container().GetChild(n - 1).get(), &second->gameObject());
    // The test window's button lies over the languages window's shade.
    auto hit = platform::EventSystem::current().Raycast(CentreOf(second->panelButton->gameObject()));
    EXPECT_EQ(hit.get(), &second->panelButton->gameObject());
}

// The cover is up from the frame the window opens until the frame its 0.3 s entry ends, and again
// for the 0.35 s exit; taps beside the window reach the scene only outside those spans.
TEST_F(Windows, InputIsBlockedThroughTheEntryAndTheExit) {
    ASSERT_TRUE(SceneButtonClicks());
    const double opened = Now();
    auto window = OpenTestWindow();
    EXPECT_TRUE(InputManager::IsInputBlocked()) << "blocked before the first entry frame";
    EXPECT_FALSE(SceneButtonClicks());
    frames.Advance(0.25);
    EXPECT_FALSE(SceneButtonClicks()) << "still entering";
    const double dropped = TimeCoverDrops();
    ExpectEndsAfter(dropped - opened, 0.3);
    EXPECT_EQ(window->shownSteps, 1);
    EXPECT_TRUE(SceneButtonClicks());

    const double closing = Now();
    window->CloseWindow();
    EXPECT_FALSE(SceneButtonClicks());
    frames.Advance(0.3);
    EXPECT_FALSE(SceneButtonClicks()) << "still exiting";
    EXPECT_TRUE(window) << "the window lives through its exit";
    ExpectEndsAfter(TimeCoverDrops() - closing, 0.35);
    frames.Tick();
    EXPECT_FALSE(window) << "destroyed after the exit";
    EXPECT_TRUE(SceneButtonClicks());
}

TEST_F(Windows, EntryGrowsFromItsStartPointAndEndsWhereThePanelStood) {
    struct Case {
        Type type;
        Vector3 start;
        float startScale;
    };
    const platform::Vector2 touch{300, 700};
    const Case cases[] = {
        {Type::ANCHORED, Vector3(touch, 0), 0.1f},
        {Type::SIMPLE, Vector3::one(), 0.1f},
        {Type::FADE, Vector3(960, 540, 0), 1.0f},  // never moved nor scaled
    };
    platform::EventSystem::current().MoveTo(touch);
    frames.Tick();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto window = OpenTestWindow(c.type);
        auto& panel = *window->contentWindow;
        EXPECT_EQ(panel.position(), c.start);
        EXPECT_EQ(panel.localScale().x, c.startScale);
        EXPECT_EQ(window->CanvasGroup().alpha(), 0);
        frames.Advance(0.4);
        EXPECT_NEAR(panel.position().x, 960, 1e-3);
        EXPECT_NEAR(panel.position().y, 540, 1e-3);
        EXPECT_EQ(panel.localScale(), Vector3::one());
        EXPECT_EQ(window->CanvasGroup().alpha(), 1);
        spawner().CloseAllWindows();
        frames.Tick();
    }
}

// A hidden sub-window stays a child; shown again it replays its entry, with the cover, and grows
// back to where its panel stood, even when the hide cut its first entry short.
TEST_F(Windows, SubWindowHiddenAndShownAgainReplaysItsEntry) {
    auto window = OpenTestWindow();
    frames.Advance(0.1);
    window->CloseSubWindow();
    window->ShowWindow();  // ignored: the exit is running
    frames.Advance(0.4);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_EQ(window->gameObject().parent().get(), &container());
    EXPECT_EQ(window->contentWindow->localScale(), Vector3::one());
    EXPECT_EQ(window->shownSteps, 0);
    EXPECT_TRUE(SceneButtonClicks());

    window->ShowWindow();
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_TRUE(InputManager::IsInputBlocked());
    EXPECT_EQ(window->CanvasGroup().alpha(), 0);
    EXPECT_EQ(window->contentWindow->localScale().x, 0.1f);
    frames.Advance(0.4);
    EXPECT_EQ(window->shownSteps, 1);
    EXPECT_NEAR(window->contentWindow->position().x, 960, 1e-3);
    EXPECT_NEAR(window->contentWindow->position().y, 540, 1e-3);
    EXPECT_TRUE(SceneButtonClicks());

    window->CloseSubWindow();
    frames.Advance(0.4);
    window->ShowWindow();
    frames.Advance(0.4);
    EXPECT_EQ(window->shownSteps, 2) << "every show replays the entry";
}

// Whatever cuts an animation short, the cover comes down within the frame and the scene takes taps.
TEST_F(Windows, AnimationsCutShortNeverLeaveInputBlocked) {
    struct Case {
        const char* name;
        bool duringExit;
        std::function<void(WindowsSpawner&)> cut;
        bool windowRemains;
    };
    const Case cases[] = {
        {"all windows closed during the entry", false, [](WindowsSpawner& s) { s.CloseAllWindows(); }, false},
        {"all windows closed during the exit", true, [](WindowsSpawner& s) { s.CloseAllWindows(); }, false},
        {"all tweens killed during the entry", false, [](WindowsSpawner&) { platform::Tweens::KillAll(); }, true},
        {"all tweens killed during the exit", true, [](WindowsSpawner&) { platform::Tweens::KillAll(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = OpenTestWindow();
        frames.Advance(c.duringExit ? 0.4 : 0.1);
        if (c.duringExit) window->CloseWindow();
        frames.Advance(0.1);
        ASSERT_TRUE(InputManager::IsInputBlocked());
        c.cut(spawner());
        frames.Tick();
        EXPECT_FALSE(InputManager::IsInputBlocked());
        EXPECT_TRUE(SceneButtonClicks());
        EXPECT_EQ(static_cast<bool>(window), c.windowRemains);
        // An entry killed from outside still counts as shown; a destroyed window's step never runs.
        if (window) {
            EXPECT_EQ(window->shownSteps, 1);
        }
        spawner().CloseAllWindows();
        frames.Tick();
    }
}

// A close during the entry replaces it: the entry's own end never runs over the exit.
TEST_F(Windows, CloseDuringTheEntryExitsWithoutTheShowStep) {
    auto window = OpenTestWindow();
    frames.Advance(0.1);
    window->CloseWindow();
    frames.Advance(0.3);
    EXPECT_TRUE(InputManager::IsInputBlocked()) << "the ended entry does not free the cover mid-exit";
    frames.Advance(0.1);
    EXPECT_FALSE(window);
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 0u);
    EXPECT_FALSE(InputManager::IsInputBlocked());
}

TEST_F(Windows, LockedWindowsIgnoreClosesAndStayThroughCloseAllWithAnim) {
    auto locked = OpenTestWindow();
    auto other = OpenTestWindow();
    frames.Advance(0.4);
    locked->LockWindowClosing();
    locked->CloseWindow();
    locked->CloseSubWindow();
    EXPECT_FALSE(InputManager::IsInputBlocked());
    spawner().CloseAllWindowsWithAnim();
    frames.Advance(0.5);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(locked->gameObject().activeSelf());
    EXPECT_FALSE(other);
    locked->UnlockWindowClosing();
    locked->CloseWindow();
    frames.Advance(0.5);
    EXPECT_FALSE(locked);
}

TEST_F(Windows, AnEmptyTemplateOpensNothingAndIsLogged) {
    const auto before = container().childCount();
    EXPECT_FALSE(spawner().OpenWindow(platform::Template<BaseWindowScript>()));
    EXPECT_EQ(container().childCount(), before);
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 1u);
    EXPECT_FALSE(InputManager::IsInputBlocked());
}
