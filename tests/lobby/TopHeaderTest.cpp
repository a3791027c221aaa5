// The header over a machine's screen: balances that count to their new value, their texts, the
// experience boost that follows the global multiplier and the player's timed boost, the hamburger
// menu, and the back button to the lobby.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "lobby/LobbyFixture.h"
#include "lobby/header/TopHeaderBuilder.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventSystem.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

using namespace game;
using testsupport::Reply;

namespace lobbytest {

class Header : public LobbyTest {
protected:
    // A machine's screen with the header on it, entered with the lobby's managers in place.
    void OpenScreen() {
        UseMachines({Machine(1, "Classic")});
        frames.engine().scenes().Register("Screen", [this] {
            BuildUiRoot();
            auto canvas = platform::GameObject::Create("Screen");
            ui::Stretch(canvas);
            canvas->AddComponent<platform::Canvas>();
            canvas->AddComponent<platform::GraphicRaycaster>();
            header = BuildTopHeader(canvas, true);
        });
        frames.engine().scenes().LoadScene("Screen");
        frames.Tick(2);
    }
    std::string CoinsText() { return header.profile->coinsText->text(); }

    TopHeader header;
};

// A rise counts up over 0.5 s with the rising particles; the same balance written again shows nothing.
TEST_F(Header, ARisingBalanceCountsUpOverHalfASecond) {
    auto& user = SignIn(10, 1000, 0);
    OpenScreen();
    EXPECT_EQ(CoinsText(), "1,000");
    EXPECT_FALSE(header.profile->particlesUp->isPlaying());

    user.profile->coins.SetValue(2000);
    frames.Advance(0.25);
    const auto midway = std::stoll([&] {
        auto t = CoinsText();
        t.erase(std::remove(t.begin(), t.end(), ','), t.end());
        return t;
    }());
    EXPECT_GT(midway, 1300);
    EXPECT_LT(midway, 1700);
    EXPECT_TRUE(header.profile->particlesUp->isPlaying());
    EXPECT_FALSE(header.profile->particlesDown->isPlaying());
    frames.Advance(0.26);
    EXPECT_EQ(CoinsText(), "2,000");

    header.profile->particlesUp->Stop();
    user.profile->coins.SetValueAndForceNotify(2000);
    frames.Advance(0.5);
    EXPECT_EQ(CoinsText(), "2,000");
    EXPECT_FALSE(header.profile->particlesUp->isPlaying());
    EXPECT_FALSE(header.profile->particlesDown->isPlaying());
}

TEST_F(Header, BalanceTexts) {
    EXPECT_EQ(TopHeaderPlayerProfile::ValueText(0, true), "0");
    EXPECT_EQ(TopHeaderPlayerProfile::ValueText(1234567, true), "1.235M");
    EXPECT_EQ(TopHeaderPlayerProfile::ValueText(0, false), "0");
    EXPECT_EQ(TopHeaderPlayerProfile::ValueText(1234567, false), "1,234,567");
    SignIn(10, 0, 1234567);
    OpenScreen();
    EXPECT_EQ(header.profile->tokensText->text(), "1,234,567");
}

// The global multiplier of the start-up information: none above 1 hides the badge; 1.5 shows X1.5
// and "EVENT"; the periodic refresh's 2 makes it grow to X2.
TEST_F(Header, TheBoostBadgeFollowsTheGlobalMultiplier) {
    SignIn();
    GameData::GlobalExpMultiplier() = 1.0;
    OpenScreen();
    EXPECT_FALSE(header.boost->badge->activeSelf());
    frames.engine().scenes().LoadScene("Screen");
    frames.Tick(2);

    GameData::GlobalExpMultiplier() = 1.5;
    frames.engine().scenes().LoadScene("Screen");
    frames.Tick(2);
    EXPECT_TRUE(header.boost->badge->activeSelf());
    EXPECT_EQ(header.boost->multiplierText->text(), "X1.5");
    EXPECT_EQ(header.boost->remainTimeText->text(), "EVENT");

    server.On("GET", "/", Reply::Ok(R"({"serverTime":1798372800000,"requiredClientVersion":1,"globalExpMultiplier":2.0})"));
    frames.Advance(60.1);
    TickUntil([] { return GameData::GlobalExpMultiplier() == 2.0; }, "the periodic refresh");
    frames.Tick();
    EXPECT_TRUE(header.boost->AnimationRunning());
    frames.Advance(1.0);
    EXPECT_FALSE(header.boost->AnimationRunning());
    EXPECT_EQ(header.boost->multiplierText->text(), "X2");
    EXPECT_TRUE(header.boost->badge->activeSelf());
}

// The player's timed boost adds to the global one and counts down; when it runs out the badge goes
// back to the global multiplier alone.
TEST_F(Header, AnExpiringTimedBoostLeavesTheGlobalOne) {
    auto& user = SignIn();
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    user.misc->expMultiplier = 2;
    user.misc->expMultiplierExpirationTime = now + 90'500;
    GameData::GlobalExpMultiplier() = 1.5;
    OpenScreen();
    EXPECT_EQ(header.boost->multiplierText->text(), "X3.5");
    EXPECT_EQ(header.boost->remainTimeText->text(), "1min 30s");
    frames.Advance(30);
    EXPECT_EQ(header.boost->remainTimeText->text(), "1min 00s");
    frames.Advance(62);
    EXPECT_EQ(header.boost->multiplierText->text(), "X1.5");
    EXPECT_TRUE(header.boost->badge->activeSelf());
}

TEST_F(Header, TwoClicksDuringOneFadeOpenTheMenuOnce) {
    SignIn();
    OpenScreen();
    auto& menu = *header.menu;
    Tap(menu.hamburgerButton->gameObject());
    Tap(menu.hamburgerButton->gameObject());
    menu.Toggle();
    frames.Advance(0.35);
    EXPECT_TRUE(menu.IsShown());
    EXPECT_FLOAT_EQ(menu.menuCanvasGroup->alpha(), 1);
    EXPECT_TRUE(ButtonLabelled("Languages"));

    // Over everything, with a catcher below it that closes it.
    const auto screen = Screen();
    EXPECT_NE(screen.find("MenuPanel (canvas 30000)"), std::string::npos) << screen;
    platform::EventSystem::current().Tap({100, 540});
    frames.Advance(0.35);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_FALSE(menu.menuCanvasGroup->gameObject().activeSelf());
    EXPECT_FALSE(ButtonLabelled("Languages"));
}

// The back button returns to the lobby behind the loading screen, unless a screen overrides it.
TEST_F(Header, TheBackButtonReturnsToTheLobbyUnlessOverridden) {
    SignIn();
    ServeSlotList(SlotListJson({SlotJson(1, true)}));
    OpenScreen();
    int overridden = 0;
    header.navigation->OverrideBackAction([&overridden] { ++overridden; });
    Tap(header.navigation->backButton->gameObject());
    frames.Advance(0.3);
    EXPECT_EQ(overridden, 1);
    EXPECT_EQ(ActiveScene(), "Screen");
    EXPECT_FALSE(LoadingScreenManager::IsShown());

    header.navigation->ResetBackAction();
    Tap(header.navigation->backButton->gameObject());
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    frames.Advance(0.3);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_EQ(overridden, 1);
    TickUntil([] { return !LoadingScreenManager::IsShown(); }, "the lobby");
}

}  // namespace lobbytest

namespace lobbytest {

// The level balloon is the game's tooltip: shown by the level button, closed by a tap anywhere.
TEST_F(Header, LevelButtonShowsTheLevelTooltipAndATapAnywhereClosesIt) {
    SignIn(10, 1000, 0);
    OpenScreen();
    auto tooltip = header.profile->levelTooltip;
    ASSERT_TRUE(tooltip);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
    Tap(*header.root->FindChild("LevelInfoButton"));
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
    EXPECT_NE(tooltip->tooltipsList[0].tooltipText->text().find(I18n::Get("XP_LEFT")), std::string::npos);
    frames.Advance(0.4);
    platform::EventSystem::current().Tap({960, 300});
    frames.Advance(0.4);
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
    EXPECT_FALSE(tooltip->Blocker());
}

}  // namespace lobbytest
