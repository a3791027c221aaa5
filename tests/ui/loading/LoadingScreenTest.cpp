// The loading screen ticked on the test clock: its 0.25 s fades, when the on-shown actions run, what
// a show or a hide asked in the middle of a fade does, the progress bar and the version label.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/config/BuildInfo.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/support/UiFixture.h"

using namespace game;
using namespace uitest;
using Type = LoadingScreenType;

namespace {

class LoadingScreen : public UiFixture {
protected:
    platform::CanvasGroup& container() { return *LoadingScreenManager::instance()->loadingScreenContainer; }
    float Alpha() { return container().alpha(); }
    bool ContainerActive() { return container().gameObject().activeSelf(); }
    // The screen instance under the container, or none.
    platform::GameObject* Screen() {
        for (auto& child : container().gameObject().children())
            if (!child->IsDestroyRequested()) return child.get();
        return nullptr;
    }
    // The label of the normal screen's version text.
    std::string VersionLabel() {
        auto* screen = Screen();
        auto version = screen ? screen->FindChild("Version") : platform::Ref<platform::GameObject>();
        return version ? version->GetComponent<platform::Text>()->text() : "<none>";
    }
};

}  // namespace

TEST_F(LoadingScreen, FadesInAndOutInAQuarterSecondAndRunsTheActionOnceUp) {
    const double start = Now();
    double shownAt = -1;
    float alphaWhenShown = 0;
    LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, [&] {
        shownAt = Now();
        alphaWhenShown = Alpha();
    });
    EXPECT_TRUE(ContainerActive());
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Show loading screen (NORMAL_LOADING_SCREEN)"));
    frames.Advance(0.125);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_LT(shownAt, 0) << "not up yet";
    frames.Advance(0.15);
    ExpectEndsAfter(shownAt - start, 0.25);
    EXPECT_EQ(alphaWhenShown, 1);

    const double hiding = Now();
    LoadingScreenManager::HideLoadingScreen();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "Hide loading screen"));
    while (ContainerActive() && Now() - hiding < 1) frames.Tick();
    ExpectEndsAfter(Now() - hiding, 0.25);
    EXPECT_EQ(Alpha(), 0);
    frames.Tick();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
}

TEST_F(LoadingScreen, AShowWhileUpRunsItsActionAtOnceAndKeepsTheScreen) {
    LoadingScreenManager::ShowLoadingScreen();
    frames.Advance(0.3);
    auto* screen = Screen();
    bool ran = false;
    LoadingScreenManager::ShowLoadingScreen(Type::DIMMING_LOADING_SCREEN, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Screen(), screen);
    EXPECT_EQ(screen->name(), "LoadingScreen") << "the normal screen stays";
}

TEST_F(LoadingScreen, WithoutAnimationTheActionRunsBeforeTheCallReturns) {
    bool ran = false;
    LoadingScreenManager::ShowLoadingScreen(Type::DIMMING_LOADING_SCREEN, [&] { ran = true; }, false);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Screen()->name(), "DimmingLoadingScreen");
}

// A hide asked during the fade-in lets the fade end, runs the on-shown action (the scene change that
// waits on it), and only then fades out.
TEST_F(LoadingScreen, AHideDuringTheFadeInStillRunsTheActionThenFadesOut) {
    bool ran = false;
    LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, [&] { ran = true; });
    frames.Advance(0.1);
    LoadingScreenManager::HideLoadingScreen();
    frames.Advance(0.1);
    EXPECT_FALSE(ran);
    EXPECT_GT(Alpha(), 0.5f) << "still fading in";
    frames.Advance(0.1);
    EXPECT_TRUE(ran);
    frames.Advance(0.35);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_FALSE(ContainerActive());
}

// A show asked during the fade-out turns it round: the screen comes back up, its action runs once it
// is, and it stays.
TEST_F(LoadingScreen, AShowDuringTheFadeOutKeepsTheScreenUp) {
    LoadingScreenManager::ShowLoadingScreen();
    frames.Advance(0.3);
    auto* screen = Screen();
    LoadingScreenManager::HideLoadingScreen();
    frames.Advance(0.1);
    bool ran = false;
    LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, [&] { ran = true; });
    EXPECT_FALSE(ran) << "not up any more";
    frames.Advance(0.3);
    EXPECT_TRUE(ran);
    frames.Advance(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Screen(), screen);
    EXPECT_TRUE(LoadingScreenManager::IsShown());
}

// Fades killed from outside (the screen darkening kills every tween) end as if they had run out.
TEST_F(LoadingScreen, FadesKilledFromOutsideStillEnd) {
    bool ran = false;
    LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, [&] { ran = true; });
    frames.Tick();
    platform::Tweens::KillAll();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Alpha(), 1);
    LoadingScreenManager::HideLoadingScreen();
    frames.Tick();
    platform::Tweens::KillAll();
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_FALSE(ContainerActive());
}

TEST_F(LoadingScreen, AHideWithNoScreenDoesNothingAndLogsNothing) {
    log.Clear();
    LoadingScreenManager::HideLoadingScreen();
    frames.Tick();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(ContainerActive());
}

TEST_F(LoadingScreen, TheProgressBarShowsOnItsFirstUpdateOnTheNormalScreenOnly) {
    LoadingScreenManager::UpdateProgressBar(0.5f);  // no screen: nothing
    LoadingScreenManager::ShowLoadingScreen(Type::DIMMING_LOADING_SCREEN, {}, false);
    LoadingScreenManager::UpdateProgressBar(0.5f);
    EXPECT_EQ(Screen()->childCount(), 0u);
    LoadingScreenManager::HideLoadingScreen();
    frames.Advance(0.4);

    LoadingScreenManager::ShowLoadingScreen();
    auto bar = Screen()->FindChild("ProgressBar");
    EXPECT_FALSE(bar->activeSelf());
    LoadingScreenManager::UpdateProgressBar(0.4f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(bar->GetComponent<platform::Image>()->fillAmount(), 0.4f);
}

TEST_F(LoadingScreen, TheVersionLabelNamesTheBuild) {
    for (bool development : {false, true}) {
        WriteBuildInfo(development);
        LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, {}, false);
        EXPECT_EQ(VersionLabel(), development ? "1.4.2-dev (142)" : "1.4.2-prod (142)");
        LoadingScreenManager::HideLoadingScreen();
        frames.Advance(0.4);
    }
    // A broken build description is logged and the label stays as the template left it.
    std::ofstream(dir.path() / "build_info.json") << "{";
    BuildInfo::Reset();
    log.Clear();
    LoadingScreenManager::ShowLoadingScreen(Type::NORMAL_LOADING_SCREEN, {}, false);
    EXPECT_EQ(VersionLabel(), "");
    EXPECT_EQ(log.Count(platform::LogLevel::Exception), 1u);
}
