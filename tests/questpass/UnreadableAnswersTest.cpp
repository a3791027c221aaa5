// Server answers that cannot be read, against the test's own game server, through the windows and
// the purchase controller the player waits on: each is told in the information dialog, no window is
// left half-open behind it, and the next try with a good answer works.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "profile/edit/EditProfileTemplates.h"
#include "profile/edit/PlayerProfileEditProfileWindow.h"
#include "profile/window/PlayerProfileManager.h"
#include "questpass/support/QuestPassFixture.h"
#include "questpass/window/QuestPassControls.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "startup/profile/SkinsManager.h"
#include "store/StoreServices.h"
#include "store/purchase/StorePurchasesController.h"
#include "store/state/StoreDataSource.h"
#include "store/window/StoreWindow.h"
#include "ui/countries/CountriesManager.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr const char* kStorePath = "/rest/store/state";
constexpr const char* kOrders = "/rest/store/orders";
constexpr const char* kComplete = "/rest/store/orders/o1/complete";

constexpr const char* kOrder =
    R"({"id":"o1","quantity":1,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,"iapPackage":null,)"
    R"("items":[{"id":1,"value":1000,"type":"COINS"}]})";
constexpr const char* kCollected =
    R"({"claimedReward":{"components":[{"type":"COINS","value":1000}]},"updatedUser":{"id":17,"profile":{"coins":6000}},)"
    R"("levelUpdate":null})";
constexpr const char* kPlayer =
    R"({"user":{"id":17,"profile":{"id":17,"nick":"Ann"},"misc":{}},"rankingPosition":4,"percentOfBestPlayers":1})";
constexpr const char* kFreeProduct = R"({"id":7,"priceType":"COINS","priceValue":0})";
constexpr const char* kStoreState =
    R"({"storeLevel":{"storeLevel":3,"fromUserLevel":1,"toUserLevel":20,"tokensToCoinsRate":1},)"
    R"("coins":{"products":[{"id":1,"priceType":"TOKENS","priceValue":10,"reward":{"components":[{"type":"COINS","value":1000}]}}]}})";

// What the garbling proxy did to the answers: a page of markup where the JSON belongs, and JSON cut
// off half-way.
const std::vector<std::string> kGarbled{"<html>oops</html>", R"({"id":"o1","claimedReward":{"comp)"};

class UnreadableAnswers : public questpasstest::QuestPassFixture {
protected:
    UnreadableAnswers() {
        AddStoreManagers(platform::GameObject::Create("StoreManagers"));
        // What the profile windows draw with.
        auto profile = platform::GameObject::Create("ProfileManagers");
        AddCountriesManager(profile);
        profile->AddComponent<SkinsManager>();
        profile->AddComponent<DefaultAvatarsManager>();
        AddProfileWindowTemplates();
        frames.Tick();
    }

    template <class T>
    bool Open() {
        for (const auto& found : frames.engine().FindObjectsOfType<T>())
            if (found && !found->IsDestroyRequested() && !found->gameObject().IsDestroyRequested()) return true;
        return false;
    }
    std::vector<Ref<DialogWindow>> Dialogs() {
        std::vector<Ref<DialogWindow>> open;
        for (const auto& dialog : frames.engine().FindObjectsOfType<DialogWindow>())
            if (dialog && !dialog->gameObject().IsDestroyRequested()) open.push_back(dialog);
        return open;
    }
    // Taps the dialog's only button and lets it go.
    void CloseDialog() {
        auto dialogs = Dialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        ASSERT_TRUE(Click(dialogs.front()->neutralButton));
        frames.Advance(0.6);
        EXPECT_TRUE(Dialogs().empty());
    }
    void Buy() {
        streams.clear();
        StorePurchasesController::StartPurchase(Product(kFreeProduct), 1, PurchaseInvoker::STORE);
        frames.Tick();
    }
    // A store that has never read a state.
    void FreshStoreDataSource() {
        if (auto* old = StoreDataSource::instance()) platform::GameObject::Destroy(*old);
        frames.Tick();
        platform::GameObject::Create("FreshStore")->AddComponent<StoreDataSource>();
        frames.Tick();
    }
    // The own profile opened with its showcase answered well: it loads without a word and closes.
    void ProfileOpensWell() {
        server.On("GET", "/rest/skins/users/17/showcase", Reply::Ok("{}"));
        WindowsSpawner::instance()->PlayerProfile(std::nullopt);
        frames.Tick(2);
        TickStillUntil([this] { return !Find<PlayerProfileManager>()->progressBar->activeSelf(); }, "the profile");
        EXPECT_TRUE(Dialogs().empty());
        Find<PlayerProfileManager>()->CloseWindow();
        frames.Advance(0.6);
    }
    // The purchase again, its completion answered well: it finishes.
    void BuyAnsweredWell() {
        server.On("POST", kComplete, Reply::Ok(kCollected));
        Buy();
        TickStillUntil([this] { return PurchaseEnded(); }, "the purchase");
        EXPECT_EQ(streams, (std::vector<std::string>{"started", "finished"}));
    }
    bool PurchaseEnded() const { return !streams.empty() && streams.back() != "started"; }
    bool LoadingUp() { return LoadingScreenManager::IsShown(); }
};

struct Case {
    const char* name;
    const char* path;  // the route whose answer is garbled (a GET, or a POST for the orders)
    // The player's step, up to the dialog; then what is left on screen.
    std::function<void()> act;
    std::function<void()> leftOnScreen;
    std::string message;
    // The same step again with the server answering well, and what it shows.
    std::function<void()> retry;
};

}  // namespace

// Catches an answer that cannot be read swallowed with a log line: a store or quest pass window
// left waiting for ever or half-drawn, a purchase that ends without a word, a profile that loads
// for ever; and a window or loading screen left open that blocks the next tap.
TEST_F(UnreadableAnswers, EachIsToldInTheDialogAndTheNextTryWorks) {
    const std::string connection = I18n::Get("CONNECTION_ERROR_MSG");
    const std::vector<Case> cases{
        {"store state", kStorePath,
         [this] {
             FreshStoreDataSource();
             WindowsSpawner::instance()->Store();
             frames.Tick(2);
         },
         [this] { EXPECT_FALSE(Open<StoreWindow>()); }, connection,
         [this] {
             server.On("GET", kStorePath, Reply::Ok(kStoreState));
             WindowsSpawner::instance()->Store();
             frames.Tick(2);
             TickStillUntil([this] { return Find<StoreController>() && !Find<StoreController>()->Groups().empty(); },
                     "the store drawn");
             EXPECT_TRUE(Dialogs().empty());
         }},
        {"order", kOrders, [this] { Buy(); },
         [this] {
             EXPECT_EQ(streams, (std::vector<std::string>{"started", "cancelled"}));
             EXPECT_FALSE(LoadingUp());
         },
         connection,
         [this] {
             server.On("POST", kOrders, Reply::Ok(kOrder));
             BuyAnsweredWell();
         }},
        {"order completion", kComplete,
         [this] {
             server.On("POST", kOrders, Reply::Ok(kOrder));
             Buy();
         },
         [this] {
             EXPECT_EQ(streams, (std::vector<std::string>{"started", "cancelled"}));
             EXPECT_FALSE(LoadingUp());
         },
         I18n::Get("PURCHASE_FAILED"),
         [this] { BuyAnsweredWell(); }},
        {"quest pass state", kState,
         [this] {
             QuestPassWindows::OpenQuestPassWindow();
             frames.Tick(2);
         },
         // The state published before stays drawn; the dimming screen goes.
         [this] {
             EXPECT_TRUE(Open<QuestPassWindow>());
             EXPECT_FALSE(LoadingUp());
             Ref<QuestPassWindow> window = QuestPassWindow::Find();
             window->CloseWindow();
             frames.Advance(0.6);
         },
         connection,
         [this] {
             server.On("GET", kState, Reply::Ok(State("[" + Level(1) + "]")));
             const auto before = StateRequests();
             QuestPassWindows::OpenQuestPassWindow();
             frames.Tick(2);
             TickStillUntil([this, before] { return StateRequests() > before && !QuestPassStateFeed::IsRefreshing(); },
                     "the state");
             frames.Tick(2);
             EXPECT_EQ(QuestPassStateFeed::Latest()->seasonLevels.size(), 1u);
             EXPECT_TRUE(Dialogs().empty());
         }},
        {"skin state", "/rest/skins",
         [this] {
             PlayerProfileEditProfileWindow::Open();
             frames.Advance(0.6);  // the window loads once it is shown
         },
         // Nothing drawn and the input free: the window's close button takes the player out.
         [this] {
             auto window = Find<PlayerProfileEditProfileWindow>();
             ASSERT_TRUE(window);
             EXPECT_FALSE(window->IsLoading());
             EXPECT_FLOAT_EQ(window->tabContainerCanvasGroup->alpha(), 0);
             window->CloseWindow();
             frames.Advance(0.6);
         },
         connection,
         [this] {
             server.On("GET", "/rest/skins", Reply::Ok(R"({"avatars":[],"frames":[],"backgrounds":[],"playerTitles":[]})"));
             auto window = PlayerProfileEditProfileWindow::Open();
             ASSERT_TRUE(window);
             auto loaded = std::make_shared<bool>(false);
             window->OnDataLoaded().Subscribe([loaded](platform::Unit) { *loaded = true; });
             frames.Advance(0.6);
             TickStillUntil([loaded] { return *loaded; }, "the skins");
             EXPECT_TRUE(Dialogs().empty());
             window->CloseWindow();
             frames.Advance(0.6);
         }},
        {"player profile", "/rest/user/17",
         [this] {
             WindowsSpawner::instance()->PlayerProfile(std::nullopt);
             frames.Tick(2);
         },
         [this] { EXPECT_FALSE(Open<PlayerProfileManager>()); }, connection,
         [this] {
             server.On("GET", "/rest/user/17", Reply::Ok(kPlayer));
             ProfileOpensWell();
         }},
        {"skins showcase", "/rest/skins/users/17/showcase",
         [this] {
             server.On("GET", "/rest/user/17", Reply::Ok(kPlayer));
             WindowsSpawner::instance()->PlayerProfile(std::nullopt);
             frames.Tick(2);
         },
         // The player is drawn; the indicator no longer spins for an answer that is not coming.
         [this] {
             auto window = Find<PlayerProfileManager>();
             ASSERT_TRUE(window);
             EXPECT_FALSE(window->progressBar->activeSelf());
             window->CloseWindow();
             frames.Advance(0.6);
         },
         connection,
         [this] {
             ProfileOpensWell();
         }},
    };
    for (const auto& c : cases) {
        for (const auto& body : kGarbled) {
            SCOPED_TRACE(std::string(c.name) + ": " + body);
            const std::string method = std::string(c.path).rfind(kOrders, 0) == 0 ? "POST" : "GET";
            server.On(method, c.path, Reply::Ok(body));
            log.Clear();
            c.act();
            TickStillUntil([&] { return !Dialogs().empty(); }, "the dialog");
            frames.Advance(0.6);
            EXPECT_EQ(DialogMessage(), c.message);
            EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "could not be read") ||
                        log.Contains(platform::LogLevel::Error, "could not be read"));
            c.leftOnScreen();
            CloseDialog();
            c.retry();
            frames.Advance(0.6);
            // Back to where the next row starts: no window over the scene.
            WindowsSpawner::instance()->CloseAllWindows();
            frames.Advance(0.6);
        }
    }
}

// Catches a quest pass window that opens empty and stays so when no state was ever read: it goes,
// and the next opening draws the state.
TEST_F(UnreadableAnswers, AnEmptyQuestPassWindowClosesWithTheDialog) {
    // A data source whose first load, at the lobby's start, could not be read either.
    for (const auto& source : frames.engine().FindObjectsOfType<QuestPassDataSource>())
        platform::GameObject::Destroy(source->gameObject().ref());
    frames.Tick();
    server.On("GET", kState, Reply::Ok(kGarbled.front()));
    const auto before = StateRequests();
    AddQuestPassManagers(platform::GameObject::Create("LaterManagers"));
    frames.Tick();
    TickStillUntil([&] { return StateRequests() > before && !QuestPassStateFeed::IsRefreshing(); }, "the first load");
    ASSERT_EQ(QuestPassStateFeed::Latest(), nullptr);
    EXPECT_TRUE(Dialogs().empty());  // no window waits for it: nothing to tell

    QuestPassWindows::OpenQuestPassWindow();
    frames.Tick(2);
    TickStillUntil([&] { return !Dialogs().empty(); }, "the dialog");
    frames.Advance(0.6);
    EXPECT_EQ(DialogMessage(), I18n::Get("CONNECTION_ERROR_MSG"));
    EXPECT_FALSE(Open<QuestPassWindow>());
    EXPECT_FALSE(LoadingUp());
    CloseDialog();

    server.On("GET", kState, Reply::Ok(State("[" + Level(1) + "]")));
    QuestPassWindows::OpenQuestPassWindow();
    frames.Tick(2);
    TickStillUntil([&] { return QuestPassStateFeed::Latest() != nullptr; }, "the state");
    frames.Advance(0.6);
    EXPECT_TRUE(Open<QuestPassWindow>());
    EXPECT_TRUE(Dialogs().empty());
}

// Catches a store answer that cannot be read told once per open store window, or a window with a
// state drawn closed under the player by a later refresh that could not be read.
TEST_F(UnreadableAnswers, AStoreShowingAStateKeepsItAndTwoWindowsTellItOnce) {
    server.On("GET", kStorePath, Reply::Ok(kStoreState));
    WindowsSpawner::instance()->Store();
    frames.Tick(2);
    TickStillUntil([&] { return Find<StoreController>() && !Find<StoreController>()->Groups().empty(); }, "the store drawn");
    frames.Advance(0.6);

    server.On("GET", kStorePath, Reply::Ok(kGarbled.back()));
    WindowsSpawner::instance()->Store();  // a second window over it, drawn from the state held
    frames.Tick(2);
    TickStillUntil([&] { return !Dialogs().empty(); }, "the dialog");
    frames.Advance(0.6);
    EXPECT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(DialogMessage(), I18n::Get("CONNECTION_ERROR_MSG"));
    std::size_t open = 0;
    for (const auto& window : frames.engine().FindObjectsOfType<StoreWindow>())
        if (!window->gameObject().IsDestroyRequested()) ++open;
    EXPECT_EQ(open, 2u);
    for (const auto& controller : frames.engine().FindObjectsOfType<StoreController>())
        EXPECT_FALSE(controller->Groups().empty());
}
