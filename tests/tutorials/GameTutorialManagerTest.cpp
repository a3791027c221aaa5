// The game tutorial's manager on the lobby against the loopback server: when it starts, its set-up
// at the quick-play row, the lifting of the markers, the completion reward and the skip.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "lobby/LobbyFixture.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"
#include "startup/scenes/StartupScenes.h"
#include "tutorials/GameTutorialManager.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using testsupport::Reply;

namespace lobbytest {

namespace {
constexpr const char* kOffer = R"({"reward":{"components":[{"type":"COINS","value":50000}]}})";
constexpr const char* kClaimed =
    R"({"claimedReward":{"components":[{"type":"COINS","value":50000}]},)"
    R"("updatedUser":{"id":5,"profile":{"id":5,"level":1,"coins":51000},"misc":{"tutorialAvailable":false},"gameSettings":{}}})";
constexpr const char* kNothingClaimed =
    R"({"updatedUser":{"id":5,"profile":{"id":5,"level":1,"coins":1000},"misc":{"tutorialAvailable":false},"gameSettings":{}}})";
}  // namespace

class GameTutorial : public LobbyTest {
protected:
    GameTutorial() {
        TutorialProviders::current().gameTutorialManager = [](const Ref<GameObject>& parent) {
            return MakeGameTutorialManager(parent);
        };
        UseMachines({Machine(1, "Classic"), Machine(3, "Tutorial")}, 3);
        ServeSlotList(SlotListJson({SlotJson(1, true), SlotJson(3, true)}));
        server.On("GET", "/rest/game-tutorial", Reply::Ok(kOffer));
    }
    // A level-1 player whose server flag asks for the tutorial.
    void NewPlayer(bool tutorialAvailable = true) {
        auto& user = SignIn(1);
        user.misc->tutorialAvailable = tutorialAvailable;
    }
    void SwitchRemotely(bool enabled) {
        remoteConfig().SetServerValues(std::map<std::string, std::string>{
            {"enable_game_tutorial_for_new_players", enabled ? "true" : "false"}});
        remoteConfig().FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    Ref<GameTutorialManager> Manager() {
        auto managers = frames.engine().FindObjectsOfType<GameTutorialManager>();
        return managers.empty() ? Ref<GameTutorialManager>{} : managers.front();
    }
    TutorialsManager* Coordinator() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }
    std::size_t Calls(const char* method) {
        std::size_t n = 0;
        for (const auto& request : server.Requests())
            if (request.method == method && request.path == "/rest/game-tutorial") ++n;
        return n;
    }
    Ref<RewardsWindow> OpenRewardsWindow() {
        for (auto& window : frames.engine().FindObjectsOfType<RewardsWindow>())
            if (window->gameObject().activeInHierarchy()) return window;
        return {};
    }
    // Past the darkening sequence (mask up, darken, lift, mask down).
    void PastTheDarkening() { frames.Advance(4); }
};

// Would catch the remote switch ignored for a player the server still marks as new.
TEST_F(GameTutorial, RemoteSwitchOffKeepsTheTutorialAwayWhateverTheServerSays) {
    NewPlayer(true);
    SwitchRemotely(false);
    EnterLobby();
    ASSERT_TRUE(Manager());
    EXPECT_FALSE(Manager()->TutorialAvailable());
    EXPECT_FALSE(Coordinator()->GameTutorialAvailable());
    EXPECT_FALSE(Coordinator()->IsAnyTutorialActive());
    EXPECT_FALSE(Manager()->Initialized());
}

// Would catch a tutorial started for a player past it, or one not started for a new player.
TEST_F(GameTutorial, TheServersFlagDecidesWhenTheSwitchIsOn) {
    NewPlayer(false);
    EnterLobby();
    EXPECT_FALSE(Coordinator()->IsAnyTutorialActive());
    NewPlayer(true);
    EnterLobby();
    EXPECT_TRUE(Coordinator()->GameTutorialAvailable());
    EXPECT_TRUE(Coordinator()->IsAnyTutorialActive());
}

// Would catch a set-up at an empty row, or a second darkening at a later row.
TEST_F(GameTutorial, SetsUpOnceAtTheFirstNonEmptyQuickPlayRow) {
    NewPlayer(true);
    ServeSlotList(SlotListJson({SlotJson(1, false), SlotJson(3, false)}));
    EnterLobby();
    ASSERT_TRUE(Manager());
    EXPECT_FALSE(Manager()->Initialized());
    auto* quickPlay = SlotsQuickPlayDataSource::instance();
    auto described = TileOf(*AllSlots(), 1);
    ASSERT_TRUE(described);
    quickPlay->QuickPlaySlots.SetValueAndForceNotify({*described->Slot()});
    frames.Tick();
    EXPECT_TRUE(Manager()->Initialized());
    PastTheDarkening();
    const auto& mask = Manager()->screenDarkeningController->preventingMask;
    EXPECT_FALSE(mask->gameObject().activeSelf());
    quickPlay->QuickPlaySlots.SetValueAndForceNotify({*described->Slot()});
    frames.Tick();
    EXPECT_FALSE(mask->gameObject().activeSelf()) << "a second row darkened the screen again";
}

// Would catch a marker left dark, or the machine's own marker made clickable by the lifting.
TEST_F(GameTutorial, TheHighlightLiftsEveryMarkerAndKeepsTheMachinesButtonsOff) {
    NewPlayer(true);
    EnterLobby();
    auto canvas = Coordinator()->gameObject().parent();
    auto marked = [&](const char* name, const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name, parent);
        object->AddComponent<platform::Image>();
        auto button = object->AddComponent<platform::Button>();
        object->AddComponent<TutorialComponent>();
        return button;
    };
    auto lobbyButton = marked("LobbyMarker", canvas);
    auto machineUi = GameObject::Create("MachineUi", canvas);
    machineUi->SetActive(false);
    machineUi->AddComponent<ClassicSlotSlotUI>();
    auto machineButton = marked("MachineMarker", machineUi);
    machineUi->SetActive(true);
    ASSERT_TRUE(machineUi->GetComponent<ClassicSlotSlotUI>());
    PastTheDarkening();
    ASSERT_TRUE(machineUi->GetComponent<ClassicSlotSlotUI>());
    auto* darkened = lobbyButton->gameObject().GetComponent<platform::Image>().get();
    EXPECT_TRUE(lobbyButton->interactable());
    EXPECT_FALSE(machineButton->interactable());
    EXPECT_GT(darkened->color().r, 0.9f);
    EXPECT_GT(machineButton->gameObject().GetComponent<platform::Image>()->color().r, 0.9f);
}

// Would catch a completion that skips the window, leaves the player unmerged or the tutorial running,
// or a tutorial that starts again in the next scene from the player's record the merge left as it was.
TEST_F(GameTutorial, CompletionShowsTheRewardThenMergesAndEnds) {
    NewPlayer(true);
    server.On("POST", "/rest/game-tutorial", Reply::Ok(kClaimed));
    EnterLobby();
    PastTheDarkening();
    Coordinator()->ReedemTutorialReward();
    TickUntil([&] { return static_cast<bool>(OpenRewardsWindow()); }, "the rewards window");
    frames.Advance(1);
    auto window = OpenRewardsWindow();
    EXPECT_EQ(window->titleText->text(), I18n::Get("TUTORIAL_FINISH_MESSAGE"));
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 1000) << "merged before the window closed";
    EXPECT_TRUE(Coordinator()->GameTutorialAvailable());
    Tap(window->collectButton->gameObject());
    frames.Advance(1);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 51000);
    EXPECT_FALSE(Coordinator()->GameTutorialAvailable());
    EXPECT_FALSE(Coordinator()->IsAnyTutorialActive());
    EXPECT_EQ(Calls("POST"), 1u);
    GameData::User()->misc->tutorialAvailable = true;
    EnterLobby();
    EXPECT_FALSE(Coordinator()->GameTutorialAvailable());
    EXPECT_FALSE(Coordinator()->IsAnyTutorialActive());
}

// Would catch the level-up effect missing after a claim that raised the level, shown before the
// merge (with the old level), or the tutorial forgotten before the effect is gone.
TEST_F(GameTutorial, AClaimThatRaisesTheLevelShowsTheLevelUpEffectAfterTheMerge) {
    NewPlayer(true);
    server.On("POST", "/rest/game-tutorial",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"COINS","value":50000}]},"levelUpdate":{"coins":1000,"tokens":2},)"
                        R"("updatedUser":{"id":5,"profile":{"id":5,"level":2,"coins":52000},"misc":{},"gameSettings":{}}})"));
    EnterLobby();
    Manager()->rewardController->levelUpEffect =
        platform::Template<LevelUpEffect>::Of<LevelUpEffect>([](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("LevelUpEffect", parent);
            object->SetActive(false);
            ui::Stretch(object);
            auto effect = object->AddComponent<LevelUpEffect>();
            effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
            object->SetActive(true);
            return effect;
        });
    PastTheDarkening();
    Coordinator()->ReedemTutorialReward();
    TickUntil([&] { return static_cast<bool>(OpenRewardsWindow()); }, "the rewards window");
    frames.Advance(1);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<LevelUpEffect>().empty()) << "the effect came before the window closed";
    Tap(OpenRewardsWindow()->collectButton->gameObject());
    TickUntil([&] { return !frames.engine().FindObjectsOfType<LevelUpEffect>().empty() || !Coordinator()->IsAnyTutorialActive(); },
              "the level-up effect");
    auto effects = frames.engine().FindObjectsOfType<LevelUpEffect>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front()->Level(), 2);
    ASSERT_TRUE(GameData::User()->LastLevelUpReward);
    EXPECT_EQ(GameData::User()->LastLevelUpReward->tokens, 2);
    EXPECT_TRUE(Coordinator()->IsAnyTutorialActive());
    TickUntil([&] { return frames.engine().FindObjectsOfType<LevelUpEffect>().empty(); }, "the effect's end");
    frames.Tick();
    EXPECT_FALSE(Coordinator()->IsAnyTutorialActive());
}

// Would catch a second claim sent while the first is on its way.
TEST_F(GameTutorial, ASecondRedeemDuringTheClaimQueriesButDoesNotClaim) {
    NewPlayer(true);
    server.On("POST", "/rest/game-tutorial", Reply::Ok(kNothingClaimed).HeldUntilReleased());
    EnterLobby();
    PastTheDarkening();
    Coordinator()->ReedemTutorialReward();
    TickUntil([&] { return Calls("POST") == 1; }, "the claim");
    Coordinator()->ReedemTutorialReward();
    TickUntil([&] { return server.RepliesSent() > 0 && Calls("GET") == 2; }, "the second query");
    frames.Advance(1);
    server.Release("POST", "/rest/game-tutorial");
    TickUntil([&] { return !Coordinator()->IsAnyTutorialActive(); }, "the end");
    EXPECT_EQ(Calls("POST"), 1u);
    EXPECT_FALSE(OpenRewardsWindow()) << "a claim without a reward opened a window";
    EXPECT_FALSE(Coordinator()->GameTutorialAvailable());
}

// Would catch the claim's endless retry on a refusal for good (the player left under the loading
// screen), and a transport failure or server error no longer retried.
TEST_F(GameTutorial, ARefusedClaimEndsTheTutorialAndOnlyOtherFailuresRetry) {
    NewPlayer(true);
    server.OnSequence("GET", "/rest/game-tutorial", {Reply::Status(500, R"({"message":"busy","hash":"h"})"), Reply::Ok(kOffer)});
    server.On("POST", "/rest/game-tutorial", Reply::Status(400, R"({"message":"past the tutorial","hash":"h"})"));
    EnterLobby();
    PastTheDarkening();
    Coordinator()->ReedemTutorialReward();
    TickUntil([&] { return Calls("GET") == 2; }, "the query again 2 s after the server error");
    TickUntil([&] { return !Coordinator()->IsAnyTutorialActive(); }, "the end after the refusal");
    frames.Advance(6);
    EXPECT_EQ(Calls("POST"), 1u);
    EXPECT_FALSE(LoadingScreenManager::IsShown());
    EXPECT_FALSE(Coordinator()->GameTutorialAvailable());
    EXPECT_FALSE(OpenRewardsWindow());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "failed for good"));
}

// Would catch a skip that shows the reward, keeps the old player record or stays in the lobby.
TEST_F(GameTutorial, SkipMergesThePlayerAndReloadsTheLobbyWithoutAWindow) {
    NewPlayer(true);
    server.On("POST", "/rest/game-tutorial", Reply::Ok(kClaimed));
    RegisterScene(game::kLobbySceneAlias);
    EnterLobby();
    PastTheDarkening();
    Coordinator()->SkipCurrentTutorial();
    TickUntil([&] { return !builtScenes.empty(); }, "the lobby reloaded");
    EXPECT_EQ(builtScenes.front(), game::kLobbySceneAlias);
    EXPECT_EQ(GameData::User()->profile->coins.Value(), 51000);
    EXPECT_FALSE(GameTutorialProgress::current().tutorialAvailable);
    EXPECT_FALSE(OpenRewardsWindow());
}

}  // namespace lobbytest
