// The game tutorial's lobby steps on the lobby against the loopback server: the first visit's list
// slide, hidden promotions picture and the hint on the tutorial machine's quick-play tile, and the
// lobby left alone without a tutorial.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/slots/SlotTile.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/ScrollRect.h"
#include "tutorials/GameTutorialManager.h"
#include "tutorials/GameTutorialMenuController.h"
#include "tutorials/GameTutorialScenes.h"
#include "lobby/LobbyScenes.h"
#include "lobby/menu/MainMenuContentNavigationController.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/ShopAdsController.h"
#include "foundation/GameData.h"
#include "ui/loading/LoadingScreenManager.h"
#include "startup/scenes/StartupScenes.h"
#include "foundation/i18n/I18n.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/widgets/Tooltip.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using testsupport::Reply;

namespace lobbytest {

class GameTutorialMenu : public LobbyTest {
protected:
    GameTutorialMenu() {
        InstallGameTutorial();
        // One promotion, for the lobby of a player above level 1.
        MainAd promotion;
        promotion.adSprite = "Promotions/settings";
        MainAdsConfiguration promotions;
        promotions.beforeFirstPurchaseRandomAdKeys = {promotion};
        AdsAssetsDataSource::SetMainAdsConfig(promotions);
        UseMachines({Machine(1, "Classic"), Machine(3, "Tutorial"), Machine(4, "Other")}, 3);
        // The tile's routine starts when the first non-empty row builds its tiles.
        subscriptions.Add(SlotsQuickPlayDataSource::OnQuickPlaySlotsListChangedObservable().Subscribe(
            [this](const std::vector<SlotData>& row) {
                if (!row.empty() && rowBuiltAt < 0) rowBuiltAt = frames.engine().time().time;
            }));
        ServeSlotList(SlotListJson({SlotJson(1, true), SlotJson(3, true), SlotJson(4, true)}));
    }
    // The lobby as the client builds it, with the tutorial's lobby steps over its objects.
    Ref<GameTutorialMenuController> EnterWithController(bool tutorialAvailable, std::int32_t level = 1) {
        SignIn(level).misc->tutorialAvailable = tutorialAvailable;
        frames.engine().scenes().Register(kLobbySceneName, [] {
            BuildLobbyScene();
            AddGameTutorialMenu();
        });
        EnterLobby();
        auto controllers = frames.engine().FindObjectsOfType<GameTutorialMenuController>();
        return controllers.empty() ? Ref<GameTutorialMenuController>{} : controllers.front();
    }
    // Advances the game clock to that many seconds after the row was built.
    void AdvanceToAfterRow(double seconds) {
        ASSERT_GE(rowBuiltAt, 0) << "no quick-play row";
        frames.Advance(rowBuiltAt + seconds - frames.engine().time().time);
    }
    double rowBuiltAt = -1;
    platform::CompositeDisposable subscriptions;
    std::vector<Ref<TutorialComponent>> Markers() { return frames.engine().FindObjectsOfType<TutorialComponent>(true); }
};

// Would catch the hint on the wrong tile or at the wrong moment, a list that still scrolls, the
// promotions picture left in view, or a tile tappable through the darkening's mask.
TEST_F(GameTutorialMenu, FirstVisitSlidesTheListAndPointsAtTheTutorialMachinesTile) {
    auto controller = EnterWithController(true);
    ASSERT_TRUE(controller);
    // While the lobby darkens, its mask lies over every tile, however late the tile was made.
    auto tile = TileOf(*QuickPlay(), SlotsQuickPlayDataSource::TutorialSlotId);
    ASSERT_TRUE(tile);
    auto hit = platform::EventSystem::current().Raycast(tile->GetComponent<platform::RectTransform>()->WorldRect().center());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "PreventingMask");
    EXPECT_FALSE(controller->adsTileImage->activeSelf());
    // A list 800 wider than the canvas slides by 800.
    const float canvasWidth = controller->menuCanvas->gameObject().GetComponent<platform::RectTransform>()->rect().width;
    controller->mainMenuScrollContent->SetSizeDelta({canvasWidth + 800 - controller->mainMenuScrollContent->rect().width +
                                                         controller->mainMenuScrollContent->sizeDelta().x,
                                                     controller->mainMenuScrollContent->sizeDelta().y});
    const float startX = controller->mainMenuScrollContent->anchoredPosition().x;
    AdvanceToAfterRow(0.28 + 2.2 - 0.1);
    auto marker = controller->SlotTileMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->gameObject().GetComponent<SlotTile>()->Slot()->id, SlotsQuickPlayDataSource::TutorialSlotId);
    EXPECT_FALSE(marker->CurrentTooltip() && marker->CurrentTooltip()->gameObject().activeInHierarchy());
    frames.Advance(0.3);
    ASSERT_TRUE(marker->CurrentTooltip());
    bool said = false;
    for (const auto& variant : marker->CurrentTooltip()->tooltipsList)
        said = said || (variant.tooltipText && variant.tooltipText->text() == I18n::Get("TUTORIAL_TOOLTIP_1"));
    EXPECT_TRUE(said);
    EXPECT_EQ(Markers().size(), 1u) << "another tile was marked";
    frames.Advance(1.5);
    EXPECT_FALSE(controller->mainMenuScrollRect->enabled());
    EXPECT_NEAR(controller->mainMenuScrollContent->anchoredPosition().x, startX - 800, 1);
}

// Would catch a lobby changed for a player past the tutorial.
TEST_F(GameTutorialMenu, WithoutTheTutorialTheLobbyIsUntouched) {
    auto controller = EnterWithController(false);
    ASSERT_TRUE(controller);
    const float startX = controller->mainMenuScrollContent->anchoredPosition().x;
    frames.Advance(5);
    EXPECT_TRUE(controller->adsTileImage->activeSelf());
    EXPECT_TRUE(controller->mainMenuScrollRect->enabled());
    EXPECT_EQ(controller->mainMenuScrollContent->anchoredPosition().x, startX);
    EXPECT_TRUE(Markers().empty());
}

// Would catch the second visit's hint missing from the tall tile, a tutorial tile marked again, a
// tap that does not claim, or a tap after the end that claims again.
TEST_F(GameTutorialMenu, SecondVisitPointsAtTheTallTileWhoseTapClaimsOnce) {
    server.On("GET", "/rest/game-tutorial", Reply::Ok(R"({"reward":{"components":[]}})"));
    server.On("POST", "/rest/game-tutorial",
              Reply::Ok(R"({"updatedUser":{"id":5,"profile":{"id":5,"level":1,"coins":1000},"misc":{},"gameSettings":{}}})"));
    GameTutorialProgress::current().slotTutorialDone = true;
    GameTutorialProgress::current().initialized = true;
    auto controller = EnterWithController(true);
    ASSERT_TRUE(controller);
    frames.Advance(0.28 + 2.2 + 0.2);
    EXPECT_FALSE(controller->SlotTileMarker());
    auto marker = controller->TallTileMarker();
    ASSERT_TRUE(marker);
    ASSERT_TRUE(marker->CurrentTooltip());
    bool said = false;
    for (const auto& variant : marker->CurrentTooltip()->tooltipsList)
        said = said || (variant.tooltipText && variant.tooltipText->text() == I18n::Get("TUTORIAL_TOOLTIP_7"));
    EXPECT_TRUE(said);
    EXPECT_EQ(Markers().size(), 1u);
    frames.Advance(1);
    Tap(controller->slotsTallTile->gameObject());
    TickUntil([&] { return !TutorialsManager::instance()->GameTutorialAvailable(); }, "the tutorial's end");
    auto pages = frames.engine().FindObjectsOfType<MainMenuContentNavigationController>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front()->CurrentContent()->name(), "AllSlotsPage") << "the tap also opens the page of every machine";
    EXPECT_TRUE(controller->adsTileImage->activeSelf());
    EXPECT_TRUE(controller->mainMenuScrollRect->enabled());
    const auto requests = server.RequestCount();
    Tap(controller->slotsTallTile->gameObject());
    frames.Advance(3);
    EXPECT_EQ(server.RequestCount(), requests) << "a tap after the end asked again";
}

// Would catch the lobby's promotion opened under the running tutorial, where the darkening leaves
// its buttons dead, and still dead on the lobby a skip reloads; or no promotion on that lobby.
TEST_F(GameTutorialMenu, ThePromotionWaitsForTheTutorialAndTheLobbyASkipReloadsShowsAUsableOne) {
    server.On("GET", "/rest/game-tutorial", Reply::Ok(R"({"reward":{"components":[]}})"));
    server.On("POST", "/rest/game-tutorial",
              Reply::Ok(R"({"updatedUser":{"id":5,"profile":{"id":5,"level":20,"coins":1000},"misc":{},"gameSettings":{}}})"));
    ASSERT_TRUE(EnterWithController(true, 20));
    TickStillUntil([] { return GameData::GameEventInfo().has_value(); }, "the game-event answer");
    frames.Advance(4);  // the darkening and its mask are over
    auto& ads = *ShopAdsController::instance();
    EXPECT_FALSE(ads.IsShowing()) << "a promotion under the tutorial";

    TutorialsManager::instance()->SkipCurrentTutorial();
    TickUntil([&] { return ads.IsShowing() && !LoadingScreenManager::IsShown(); }, "the promotion on the reloaded lobby");
    EXPECT_FALSE(TutorialsManager::instance()->IsAnyTutorialActive());
    frames.Advance(1);
    EXPECT_TRUE(ads.closeMainAdButton->IsInteractable());
    Tap(ads.closeMainAdButton->gameObject());
    frames.Advance(1);
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace lobbytest
