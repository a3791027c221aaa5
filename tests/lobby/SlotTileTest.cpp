// A tap on a machine's tile: the unavailable dialog, the lock's shake, the machine's scene behind the
// loading screen, and the download of a machine whose scene is not on the device yet.
#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "lobby/slots/SlotsDataSource.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Screen.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

using namespace game;

namespace lobbytest {

class SlotTiles : public LobbyTest {
protected:
    // Machine 1 enabled at level 1, 2 disabled, 3 enabled from level 20; the player is at level 10.
    void EnterWithThreeMachines() {
        SignIn(10);
        UseMachines({Machine(1, "Classic"), Machine(2, "Closed"), Machine(3, "Locked")});
        ServeSlotList(SlotListJson({SlotJson(1, true), SlotJson(2, false), SlotJson(3, true, 20)}));
        EnterLobby();
    }
    // The downloadable machine 8, its content on the test's content server as given, in the lobby.
    void EnterWithDownloadableMachine(platform::OnDemandContent::RemoteContent remote) {
        auto machine = Machine(8, "Far");
        machine.isAddressableContent = true;
        machine.sceneAddressableReference = "Remote/Far";
        RegisterScene("Remote/Far");
        content().SetRemoteContent("Remote/Far", remote);
        SignIn(10);
        UseMachines({machine});
        ServeSlotList(SlotListJson({SlotJson(8, true)}));
        EnterLobby();
    }
    platform::Ref<DialogWindow> NewestDialog() {
        auto& dialogs = DialogsSpawner::instance()->gameObject();
        if (dialogs.childCount() == 0) return {};
        return dialogs.GetChild(dialogs.childCount() - 1)->GetComponent<DialogWindow>();
    }
};

TEST_F(SlotTiles, ADisabledMachineSaysItIsUnavailable) {
    EnterWithThreeMachines();
    auto tile = TileOf(*AllSlots(), 2);
    ASSERT_TRUE(tile);
    Tap(tile->gameObject());
    frames.Advance(0.4);
    auto dialog = NewestDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleText->text(), "Information");
    EXPECT_EQ(dialog->messageText->text(), "This machine is temporarily unavailable. Please try again later.");
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_TRUE(builtScenes.empty());
}

// The lock goes up, grows and turns, and back, twice; the level text shakes and blushes. A tap while
// it plays does not start it again.
TEST_F(SlotTiles, ALockedMachineShakesItsLockOnce) {
    EnterWithThreeMachines();
    auto tile = TileOf(*AllSlots(), 3);
    ASSERT_TRUE(tile);
    const auto rest = tile->lockRectTransform->anchoredPosition();
    EXPECT_EQ(tile->requiredLevelText->parsedText(), "Level 20");
    Tap(tile->gameObject());
    EXPECT_TRUE(tile->LockAnimationRunning());
    frames.Advance(0.3);
    EXPECT_GT(tile->lockRectTransform->anchoredPosition().y, rest.y + 10);
    EXPECT_GT(tile->lockRectTransform->localRotationZ(), 20);
    Tap(tile->gameObject());
    frames.Advance(0.32);
    EXPECT_LT(tile->lockRectTransform->anchoredPosition().y, rest.y + 1) << "not started over";
    frames.Advance(0.3);
    EXPECT_FALSE(tile->LockAnimationRunning());
    EXPECT_FLOAT_EQ(tile->lockRectTransform->anchoredPosition().y, rest.y);
    EXPECT_FLOAT_EQ(tile->lockRectTransform->localRotationZ(), 0);
    EXPECT_TRUE(NewestDialog() == nullptr);
    EXPECT_TRUE(builtScenes.empty());
}

// The machine's scene loads once the loading screen is fully up, from either list.
TEST_F(SlotTiles, AnOpenMachineLoadsItsSceneBehindTheLoadingScreen) {
    RegisterScene("Scenes/Machine1");
    EnterWithThreeMachines();
    auto tile = TileOf(*QuickPlay(), 1);
    ASSERT_TRUE(tile);
    Tap(tile->gameObject());
    EXPECT_TRUE(LoadingScreenManager::IsShown());
    EXPECT_EQ(ActiveScene(), "Scenes/MainMenu") << "not while the screen fades in";
    frames.Advance(0.3);
    EXPECT_EQ(ActiveScene(), "Scenes/Machine1");
    EXPECT_EQ(builtScenes, (std::vector<std::string>{"Scenes/Machine1"}));
    EXPECT_TRUE(LoadingScreenManager::IsShown()) << "the machine takes it down";
}

// Catches a machine's tile that a finger cannot reach: the full list's tiles past its right edge lie
// off the screen, clipped away, until a drag across the list brings them in; the tile then opens.
TEST_F(SlotTiles, ATilePastTheListsEdgeIsDraggedInAndOpens) {
    std::vector<game::SlotData> machines;
    std::vector<std::string> listed;
    for (std::int32_t id = 1; id <= 30; ++id) {
        machines.push_back(Machine(id, "M" + std::to_string(id)));
        listed.push_back(SlotJson(id, true));
    }
    RegisterScene("Scenes/Machine30");
    SignIn();
    UseMachines(machines);
    ServeSlotList(SlotListJson(listed));
    EnterLobby();
    frames.Advance(1);
    auto tile = TileOf(*AllSlots(), 30);
    ASSERT_TRUE(tile);
    auto list = AllSlots()->GetComponent<platform::RectTransform>()->WorldRect();
    auto rect = tile->GetComponent<platform::RectTransform>();
    ASSERT_GT(rect->WorldRect().center().x, list.x + list.width) << "the fixture's last tile should start out of view";
    Tap(tile->gameObject());
    frames.Advance(0.4);
    EXPECT_TRUE(builtScenes.empty()) << "a tile outside the list's rectangle took a touch";

    // A drag from the last tile in view to the list's left side moves the strip by as much.
    auto inView = TileOf(*AllSlots(), 15);
    ASSERT_TRUE(inView);
    auto& pointer = platform::EventSystem::current();
    const auto from = inView->GetComponent<platform::RectTransform>()->WorldRect().center();
    ASSERT_TRUE(list.Contains(from));
    pointer.Press(from);
    frames.Tick();
    for (int step = 1; step <= 10; ++step) {
        pointer.MoveTo({from.x - 170.0f * static_cast<float>(step), from.y});
        frames.Tick();
    }
    pointer.Release();
    frames.Tick();
    const auto centre = rect->WorldRect().center();
    ASSERT_TRUE(list.Contains(centre)) << "the drag did not bring the last tile into the list";
    ASSERT_LT(centre.x, static_cast<float>(platform::Screen::width()));
    Tap(tile->gameObject());
    frames.Advance(0.3);
    EXPECT_EQ(builtScenes, (std::vector<std::string>{"Scenes/Machine30"}));
}

// A downloadable machine: nothing while its status is unknown; a download when it is not on the
// device (the next tap during it does nothing); once it is in, the same machine's tile in the other
// list shows no update badge and opens the machine.
TEST_F(SlotTiles, ADownloadableMachineIsDownloadedFirstThenOpens) {
    // The first up-to-date checks fail, so the status stays unknown until a retry 5 s later.
    EnterWithDownloadableMachine({50'000'000, 30, true, false});
    auto quick = TileOf(*QuickPlay(), 8);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(quick->sceneLoaderUI->IsSceneStatusLoaded());
    Tap(quick->gameObject());
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 0) << "status not known yet";
    EXPECT_FALSE(LoadingScreenManager::IsShown());

    content().SetRemoteContent("Remote/Far", {50'000'000, 30, false, false});
    frames.Advance(5.1);
    auto full = TileOf(*AllSlots(), 8);
    ASSERT_TRUE(full);
    ASSERT_TRUE(quick->sceneLoaderUI->IsSceneStatusLoaded());
    EXPECT_TRUE(quick->sceneUpdateAvailableImage->activeSelf());
    EXPECT_TRUE(full->sceneUpdateAvailableImage->activeSelf());

    Tap(quick->gameObject());
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 1);
    EXPECT_FALSE(quick->sceneUpdateAvailableImage->activeSelf());
    frames.Tick(10);
    EXPECT_TRUE(quick->sceneLoaderUI->IsDownloadInProgress());
    EXPECT_NE(quick->sceneLoaderUI->progressText->text().find(" / 50.00 MB"), std::string::npos);
    Tap(quick->gameObject());
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 1);
    EXPECT_FALSE(LoadingScreenManager::IsShown());

    frames.Tick(25);
    EXPECT_FALSE(quick->sceneLoaderUI->IsDownloadInProgress());
    EXPECT_TRUE(full->sceneLoaderUI->IsSceneUpToDate().Value());
    EXPECT_FALSE(full->sceneUpdateAvailableImage->activeSelf());
    EXPECT_TRUE(builtScenes.empty()) << "the download's tap does not open the machine";

    Tap(full->gameObject());
    frames.Advance(0.3);
    EXPECT_EQ(ActiveScene(), "Remote/Far");
}

// Catches a tile left checking for ever when every up-to-date check fails: after a few fresh checks
// 5 s apart it needs a download, so a tap tries again.
TEST_F(SlotTiles, ChecksThatKeepFailingLeaveTheMachineNeedingADownload) {
    EnterWithDownloadableMachine({50'000'000, 30, true, false});
    auto quick = TileOf(*QuickPlay(), 8);
    ASSERT_TRUE(quick);
    frames.Advance(9);
    EXPECT_FALSE(quick->sceneLoaderUI->IsSceneStatusLoaded()) << "the third check comes 10 s after the first";
    frames.Advance(1.2);
    ASSERT_TRUE(quick->sceneLoaderUI->IsSceneStatusLoaded());
    EXPECT_FALSE(quick->sceneLoaderUI->IsSceneUpToDate().Value());
    // Three tiles of the machine (quick play, the full list and the page of every machine), three fresh
    // checks each, each logged once.
    EXPECT_EQ(logs.Count(platform::LogLevel::Exception), 9u);
    Tap(quick->gameObject());
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 1);
}

// A download that fails leaves the machine needing one on both lists: the other list's tile is not
// told that the content is in, and the next tap offers the download again.
TEST_F(SlotTiles, AFailedDownloadLeavesBothTilesNeedingIt) {
    EnterWithDownloadableMachine({1'000'000, 3, false, true});
    frames.Tick();
    auto quick = TileOf(*QuickPlay(), 8);
    auto full = TileOf(*AllSlots(), 8);
    ASSERT_TRUE(quick && full);
    Tap(quick->gameObject());
    frames.Tick(5);
    EXPECT_FALSE(quick->sceneLoaderUI->IsDownloadInProgress());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Failed to download scene"));
    EXPECT_FALSE(full->sceneLoaderUI->IsSceneUpToDate().Value());
    EXPECT_TRUE(full->sceneUpdateAvailableImage->activeSelf());
    EXPECT_TRUE(quick->sceneUpdateAvailableImage->activeSelf());

    Tap(full->gameObject());
    EXPECT_EQ(content().DownloadsStarted("Remote/Far"), 2);
    frames.Advance(0.3);
    EXPECT_TRUE(builtScenes.empty());
}

}  // namespace lobbytest
