// The lobby as a player reads it, its feature buttons, its content pages with and without the
// first-game tutorial, the secondary games and the free-spin badge of the wheel of fortune.
#include <gtest/gtest.h>

#include "events/ranking/GlobalRanking.h"
#include "events/treasure/TreasureHuntWindow.h"
#include "ui/windows/WindowsSpawner.h"
#include "lobby/menu/StickersFreeBadge.h"

#include <algorithm>

#include "foundation/GameData.h"
#include "foundation/model/Club.h"
#include "foundation/time/AbsoluteTime.h"
#include "lobby/LobbyFixture.h"
#include "lobby/TutorialHooks.h"
#include "store/window/StoreWindow.h"
#include "ui/support/TestTutorial.h"
#include "lobby/menu/MainMenuContentNavigationController.h"
#include "lobby/menu/MainMenuSecondaryGamesController.h"
#include "lobby/menu/SecondaryGameTile.h"
#include "foundation/i18n/I18n.h"
#include "lobby/menu/WheelOfFortuneFreeBadge.h"
#include "platform/toolkit/RectTransform.h"
#include "questpass/window/QuestPassWindow.h"
#include "profile/edit/EditProfileTemplates.h"
#include "profile/window/PlayerProfileManager.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;

namespace lobbytest {

class LobbyScreen : public LobbyTest {
protected:
    void EnterWithTwoMachines() {
        SignIn(10, 1000, 25);
        UseMachines({Machine(1, "Classic"), Machine(2, "Closed"), Machine(3, "Locked")});
        ServeSlotList(SlotListJson({SlotJson(1, true), SlotJson(2, false), SlotJson(3, true, 20)}));
        EnterLobby();
    }
    platform::Ref<MainMenuContentNavigationController> Pages() {
        return frames.engine().FindObjectsOfType<MainMenuContentNavigationController>()[0];
    }
    bool Shows(const std::string& text) { return Screen().find(text) != std::string::npos; }
};

// Names on every button and tile: the machines (greyed when they cannot be played, the lock's
// level), the balances and the feature buttons.
TEST_F(LobbyScreen, TheScreenReadsAsTheLobby) {
    EnterWithTwoMachines();
    frames.Advance(0.5);
    const auto screen = Screen();
    SCOPED_TRACE(screen);
    for (const char* text :
         {"QuickPlay/Tiles/001_Classic [Classic]", "001_Classic [Classic]", "002_Closed [Closed] (grey)",
          "003_Locked [Locked] (grey)", "Requirements/RequiredLevel \"Level 20\"", "Coins \"1,000\"", "Tokens \"25\"",
          "[Store]", "[Settings]", "[Profile]", "[Menu]", "[Mini games]", "[Stickers]", "[Quests]", "[Clubs]",
          "[Ranking]", "[Treasure hunt]"})
        EXPECT_TRUE(Shows(text)) << text;
    EXPECT_FALSE(Shows("[Back]")) << "the main page shows the logo instead";
}

// Catches a mini-game tile whose name stays in the language it was built in: a change of language
// in the lobby renames every tile at once.
TEST_F(LobbyScreen, TheMiniGameTilesFollowAChangeOfLanguage) {
    EnterWithTwoMachines();
    auto games = ButtonLabelled("Mini games");
    ASSERT_TRUE(games);
    Tap(games->gameObject());
    frames.Advance(0.5);
    auto names = [&] {
        std::vector<std::string> shown;
        for (auto& tile : frames.engine().FindObjectsOfType<SecondaryGameTile>())
            shown.push_back(tile->nameText->text());
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Lumora", "Mini roulette", "Wheel of fortune"}));
    I18n::instance()->SelectLanguage(Language::pl);
    frames.Tick(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"Koło fortuny", "Lumora", "Mini ruletka"}));
    I18n::instance()->SelectLanguage(Language::en);
}

// Features that are not in this build are there to tap and only say so in the log; the treasure hunt
// and the player ranking open their windows.
TEST_F(LobbyScreen, FeatureButtonsOfLaterFeaturesOnlyLog) {
    EnterWithTwoMachines();
    for (const char* label : {"Clubs"}) {
        SCOPED_TRACE(label);
        logs.Clear();
        auto button = ButtonLabelled(label);
        ASSERT_TRUE(button);
        Tap(button->gameObject());
        frames.Advance(0.3);
        EXPECT_EQ(ActiveScene(), "Scenes/MainMenu");
        EXPECT_FALSE(LoadingScreenManager::IsShown());
        EXPECT_FALSE(CriticalErrorShown());
        EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "not available in this build yet"));
    }
    // The player ranking and the treasure hunt open their windows.
    Tap(ButtonLabelled("Ranking")->gameObject());
    frames.Advance(0.3);
    EXPECT_FALSE(frames.engine().FindObjectsOfType<game::GlobalRankingWindow>().empty());
    game::WindowsSpawner::instance()->CloseAllWindows();
    frames.Tick();
    Tap(ButtonLabelled("Treasure hunt")->gameObject());
    frames.Advance(0.3);
    EXPECT_FALSE(frames.engine().FindObjectsOfType<game::TreasureHuntWindow>().empty());
}

// Catches a free-pack dot that nothing feeds, or one shown before the pack is due, and a stickers
// button that does not open the album.
TEST_F(LobbyScreen, TheStickersButtonOpensTheAlbumAndItsDotShowsOnceTheFreePackIsDue) {
    server.On("GET", "/rest/stickers/packs",
              testsupport::Reply::Ok(R"({"freePack":{"freePackAvailableAt":4102444800000,"adAvailableAt":1}})"));
    EnterWithTwoMachines();
    TickUntilRequested("GET", "/rest/stickers/packs", 1, "the packs");
    frames.Advance(1.2);
    auto dot = frames.engine().FindObjectsOfType<game::StickersFreeBadge>(true).at(0)->badgeGraphics;
    ASSERT_TRUE(dot);
    EXPECT_TRUE(dot->activeSelf());
    auto button = ButtonLabelled("Stickers");
    ASSERT_TRUE(button);
    Tap(button->gameObject());
    frames.Advance(0.6);
    EXPECT_EQ(ActiveScene(), "Stickers");
}

// Catches a quests button that still only logs, or opens anything but the quest pass window.
TEST_F(LobbyScreen, TheQuestsButtonOpensTheQuestPassWindow) {
    EnterWithTwoMachines();
    auto button = ButtonLabelled("Quests");
    ASSERT_TRUE(button);
    Tap(button->gameObject());
    frames.Advance(0.6);
    EXPECT_EQ(frames.engine().FindObjectsOfType<game::QuestPassWindow>().size(), 1u);
    EXPECT_FALSE(logs.Contains(platform::LogLevel::Warning, "not available in this build yet"));
}

// Would catch the header's profile button leading nowhere once the profile windows are there.
TEST_F(LobbyScreen, TheHeadersProfileButtonOpensTheOwnProfile) {
    EnterWithTwoMachines();
    AddProfileWindowTemplates();
    auto button = ButtonLabelled("Profile");
    ASSERT_TRUE(button);
    Tap(button->gameObject());
    frames.Tick(2);
    const auto windows = frames.engine().FindObjectsOfType<PlayerProfileManager>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->VisibilityMode(), PlayerProfileVisibilityMode::SELF);
}

// Would catch a header store button that still only logs, or one that opens nothing.
TEST_F(LobbyScreen, TheHeadersStoreButtonOpensTheStoreWindow) {
    EnterWithTwoMachines();
    auto button = ButtonLabelled("Store");
    ASSERT_TRUE(button);
    Tap(button->gameObject());
    frames.Advance(0.5);
    EXPECT_EQ(frames.engine().FindObjectsOfType<game::StoreWindow>().size(), 1u);
}

// A page shows in place of the main content, with the back button instead of the logo; while the
// first-game tutorial's machine part is not done the page buttons do nothing, afterwards they switch
// and lift the tutorial's darkening.
TEST_F(LobbyScreen, PagesSwitchUnlessTheTutorialHoldsThem) {
    platform::Ref<uitest::TestTutorial> tutorial;
    uitest::ProvideGameTutorial(tutorial);
    auto heard = [&](const std::string& what) { return std::count(tutorial->heard.begin(), tutorial->heard.end(), what); };
    EnterWithTwoMachines();
    ASSERT_TRUE(tutorial);
    auto pages = Pages();
    auto games = ButtonLabelled("Mini games");
    ASSERT_TRUE(games);

    Tap(games->gameObject());
    EXPECT_EQ(pages->CurrentContent(), pages->defaultContent);
    EXPECT_EQ(heard("FadeOff"), 0);

    tutorial->slotDone = true;
    Tap(games->gameObject());
    EXPECT_EQ(pages->CurrentContent()->name(), "MiniGames");
    EXPECT_EQ(heard("SetActivePreventingMask on"), 1);
    EXPECT_EQ(heard("FadeOff"), 1);
    EXPECT_TRUE(pages->navigateBackButton->gameObject().activeSelf());
    EXPECT_FALSE(pages->logoImage->activeSelf());
    // The row's tiles grow in one after the other.
    auto row = pages->CurrentContent()->FindChild("SecondaryGames");
    ASSERT_TRUE(row);
    auto first = row->GetChild(0)->GetComponent<platform::RectTransform>();
    auto last = row->GetChild(row->childCount() - 1)->GetComponent<platform::RectTransform>();
    frames.Tick(5);
    EXPECT_GT(first->localScale().x, last->localScale().x);
    frames.Advance(0.3);
    EXPECT_FLOAT_EQ(last->localScale().x, 1);

    Tap(pages->navigateBackButton->gameObject());
    EXPECT_EQ(pages->CurrentContent(), pages->defaultContent);
    EXPECT_FALSE(pages->navigateBackButton->gameObject().activeSelf());
    EXPECT_TRUE(pages->logoImage->activeSelf());

    tutorial->available = false;
    Tap(games->gameObject());
    EXPECT_EQ(pages->CurrentContent()->name(), "MiniGames");
    EXPECT_EQ(heard("FadeOff"), 1) << "no tutorial, nothing to lift";
}

// Would catch a tall slots tile that leads nowhere or to a page without every machine.
TEST_F(LobbyScreen, TheTallSlotsTileOpensThePageOfEveryMachine) {
    EnterWithTwoMachines();
    auto pages = Pages();
    auto tall = ButtonLabelled("All slots");
    ASSERT_TRUE(tall);
    Tap(tall->gameObject());
    ASSERT_EQ(pages->CurrentContent()->name(), "AllSlotsPage");
    frames.Advance(0.5);
    const auto screen = Screen();
    const auto page = screen.find("AllSlotsPage/AllSlotsPageList");
    ASSERT_NE(page, std::string::npos) << screen;
    for (const char* text : {"001_Classic [Classic]", "002_Closed [Closed] (grey)", "003_Locked [Locked] (grey)"})
        EXPECT_NE(screen.find(text, page), std::string::npos) << text << "\n" << screen;
    EXPECT_EQ(screen.find("QuickPlay/"), std::string::npos) << "the page shows in place of the main content";
    Tap(pages->navigateBackButton->gameObject());
    EXPECT_EQ(pages->CurrentContent(), pages->defaultContent);
}

// A downloadable secondary game: nothing before its check answers; a download on the first tap
// that needs one (a second tap during it does nothing); the next tap opens it.
TEST_F(LobbyScreen, ADownloadableSecondaryGameDownloadsThenOpens) {
    const std::string reference = "Scenes/Bets/BetsTables";
    RegisterScene(reference);
    content().SetRemoteContent(reference, {2'000'000, 20, true, false});
    EnterWithTwoMachines();
    auto& controller = *frames.engine().FindObjectsOfType<MainMenuSecondaryGamesController>()[0];
    auto lumora = controller.games[0];
    ASSERT_EQ(lumora.gameDate.gameName, "LUMORA");

    controller.OnSecondaryGameClick(lumora.gameDate);
    EXPECT_EQ(content().DownloadsStarted(reference), 0) << "status not known yet";

    content().SetRemoteContent(reference, {2'000'000, 20, false, false});
    frames.Advance(5.1);
    ASSERT_FALSE(controller.Details("LUMORA")->IsLoading);
    EXPECT_TRUE(lumora.gameTile->sceneUpdateAvailableImage->activeSelf());

    controller.OnSecondaryGameClick(lumora.gameDate);
    frames.Tick(5);
    controller.OnSecondaryGameClick(lumora.gameDate);
    EXPECT_EQ(content().DownloadsStarted(reference), 1);
    EXPECT_FALSE(lumora.gameTile->sceneUpdateAvailableImage->activeSelf());
    EXPECT_NE(lumora.gameTile->sceneLoaderUI->percentText->text().find('%'), std::string::npos);
    frames.Tick(20);
    EXPECT_TRUE(controller.Details("LUMORA")->IsUpToDate);
    EXPECT_FALSE(lumora.gameTile->sceneUpdateAvailableImage->activeSelf());
    EXPECT_TRUE(builtScenes.empty());

    controller.OnSecondaryGameClick(lumora.gameDate);
    frames.Advance(0.3);
    EXPECT_EQ(ActiveScene(), reference);
}

// The badge shows while a free spin waits: bronze 3 h after the last one with spins left or on a
// later day, silver a day after the last one from level 100, advert 6 h after the last one (times
// the club's wheel skill).
TEST_F(LobbyScreen, TheWheelBadgeShowsWhileAFreeSpinWaits) {
    constexpr std::int64_t hour = 3600 * 1000;
    const std::int64_t now = AbsoluteTime::GetUTCTimeMillis();
    const std::int64_t startOfToday = now - 12 * hour;  // the clock reads 12:00 UTC
    struct Case {
        const char* name;
        std::int64_t bronze;
        std::int32_t spinsLeft;
        std::int64_t silver;
        std::int32_t level;
        bool shown;
    };
    const Case cases[] = {
        {"bronze spin left, 3 h on", now - 3 * hour - 1, 1, now, 10, true},
        {"bronze spin left, under 3 h", now - 2 * hour, 1, now, 10, false},
        {"no bronze spin left, taken today", startOfToday + 1, 0, now, 10, false},
        {"no bronze spin left, taken yesterday", startOfToday - hour, 0, now, 10, true},
        {"no bronze spin left, taken last year", now - 20 * hour - 359 * 24 * hour, 0, now, 10, true},
        {"silver due at level 99", now, 0, now - 25 * hour, 99, false},
        {"silver due at level 100", now, 0, now - 25 * hour, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& user = SignIn(c.level);
        user.misc->freeBronzeWheelSpinTime.SetValue(c.bronze);
        user.misc->freeBronzeWheelSpinsLeft = c.spinsLeft;
        user.misc->freeSilverWheelSpinTime.SetValue(c.silver);
        user.misc->freeBronzeWheelSpinForAdTime.SetValue(now - hour);
        EXPECT_EQ(WheelOfFortuneFreeBadge::FreeSpinAvailable(), c.shown);
    }
    auto& user = SignIn(10);
    user.misc->freeBronzeWheelSpinTime.SetValue(now);
    user.misc->freeSilverWheelSpinTime.SetValue(now);
    user.misc->freeBronzeWheelSpinForAdTime.SetValue(now - 6 * hour - 1);
    EXPECT_TRUE(WheelOfFortuneFreeBadge::FreeSpinAvailable()) << "the advert spin";
    // A club's wheel skill of 0.75 brings the advert spin at 4 h 30 min.
    user.profile->club = Club::Parse(R"({"id":3,"name":"c","skillMultipliers":{"wheelOfFortuneIntervalMultiplier":0.75}})");
    user.misc->freeBronzeWheelSpinForAdTime.SetValue(now - 16'200'000 + 1000);
    EXPECT_FALSE(WheelOfFortuneFreeBadge::FreeSpinAvailable()) << "under 4 h 30 min";
    user.misc->freeBronzeWheelSpinForAdTime.SetValue(now - 16'200'000 - 1);
    EXPECT_TRUE(WheelOfFortuneFreeBadge::FreeSpinAvailable()) << "the advert spin in a club";
}

}  // namespace lobbytest
