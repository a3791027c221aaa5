// The not-enough-tokens presentations: the remote choice, variant B's package choice and what it
// does without a store state, and variant A leading into the store's token group.
#include <gtest/gtest.h>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/services/RemoteConfigService.h"
#include "store/StoreServices.h"
#include "store/state/StoreDataSource.h"
#include "store/support/StoreFixture.h"
#include "store/window/NotEnoughTokensWindow.h"
#include "store/window/StoreWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace {

constexpr const char* kStatePath = "/rest/store/state";

std::string Package(int id, const std::string& components) {
    return R"({"id":)" + std::to_string(id) + R"(,"priceType":"IAP","iapPackage":"p)" + std::to_string(id) +
           R"(","reward":{"components":[)" + components + "]}}";
}
std::string Tokens(std::int64_t value) { return R"({"type":"TOKENS","value":)" + std::to_string(value) + "}"; }

std::string StateWithTokens(const std::vector<std::string>& packages) {
    std::string list;
    for (const auto& package : packages) list += (list.empty() ? "" : ",") + package;
    return R"({"tokens":{"products":[)" + list + R"(]},"coins":{"products":[]}})";
}

class NotEnoughTokens : public storetest::StoreFixture {
protected:
    NotEnoughTokens() {
        server.On("GET", kStatePath, Reply::Ok(StateWithTokens({Package(1, Tokens(100)), Package(2, Tokens(550))})));
        AddStoreManagers(platform::GameObject::Create("StoreManagers"));
        frames.Tick();
    }
    void Variant(const std::string& name) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::map<std::string, std::string>{{"not_enough_tokens_dialog", name}});
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    void LoadState() {
        StoreDataSource::instance()->RefreshStoreData(true);
        TickStillUntil([] { return StoreDataSource::instance()->StoreState().Value() && !StoreDataSource::instance()->IsForcedRefresh(); },
                       "the store state");
    }
    void CloseDialogs() {
        for (auto& dialog : frames.engine().FindObjectsOfType<DialogWindow>())
            platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick();
    }
    bool WindowOpen() {
        auto window = Find<NotEnoughTokensWindow>();
        return window && !window->gameObject().IsDestroyRequested();
    }
};

}  // namespace

// Catches a package chosen by a reward component other than its last token one, a choice that stops
// short of what is missing, or a price beyond every package that offers nothing.
TEST_F(NotEnoughTokens, VariantBOffersTheSmallestPackageThatCovers) {
    const auto read = [](const std::string& json) { return JsonSettings::Deserialize<StoreStateProduct>(json); };
    struct Case {
        const char* name;
        std::vector<std::string> packages;
        std::int64_t missing;
        std::int64_t offered;
    };
    const Case cases[] = {
        {"300 with 150 tokens", {Package(3, Tokens(500)), Package(1, Tokens(100)), Package(2, Tokens(250))}, 150, 250},
        {"beyond the largest", {Package(1, Tokens(100)), Package(2, Tokens(2000))}, 5000, 2000},
        {"tokens then coins count the tokens", {Package(1, Tokens(100) + R"(,{"type":"COINS","value":5000})")}, 100, 100},
        {"no components count 0", {Package(1, ""), Package(2, Tokens(50))}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StoreStateProduct> packages;
        for (const auto& p : c.packages) packages.push_back(read(p));
        const auto package = NotEnoughTokensWindow::PackageFor(packages, c.missing);
        ASSERT_TRUE(package);
        EXPECT_EQ(NotEnoughTokensWindow::TokenAmount(*package), c.offered);
    }
    EXPECT_FALSE(NotEnoughTokensWindow::PackageFor({}, 10));

    // Through the window: price 300 with 150 tokens, the store's packages 100, 250, 500.
    server.On("GET", kStatePath,
              Reply::Ok(StateWithTokens({Package(1, Tokens(100)), Package(2, Tokens(250)), Package(3, Tokens(500))})));
    LoadState();
    Profile().tokens.SetValue(150);
    Variant("B");
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    auto window = Find<NotEnoughTokensWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->OfferedPackage());
    EXPECT_EQ(window->OfferedPackage()->id, 2);
    EXPECT_EQ(window->tokensValue->text(), "250");
    EXPECT_TRUE(window->tokensValueContainer->activeSelf());
}

// Catches variant B opened on a missing state or token offer (a window with nothing to sell), and
// an unknown variant or the default showing anything but what they should.
TEST_F(NotEnoughTokens, TheRemoteChoiceAndVariantBWithoutPackages) {
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    EXPECT_EQ(DialogMessage(), I18n::Get("NOT_ENOUGH_TOKENS")) << "the default is the plain dialog";
    EXPECT_FALSE(WindowOpen());
    CloseDialogs();

    Variant("B");
    log.Clear();
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    EXPECT_EQ(DialogMessage(), I18n::Get("NOT_ENOUGH_TOKENS")) << "no state: the plain dialog";
    EXPECT_FALSE(WindowOpen());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no token package"));
    CloseDialogs();

    Variant("Z");
    log.Clear();
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "A/B tests for NotEnoughTokensWindow: wrong test id"));
    EXPECT_EQ(DialogMessage(), "");
    EXPECT_FALSE(WindowOpen());
}

// Catches variant A scrolling before the new store has its groups, waiting when the store is already
// open, or leaving its own window up.
TEST_F(NotEnoughTokens, VariantALeadsIntoTheStoresTokenGroup) {
    Variant("A");
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    auto window = Find<NotEnoughTokensWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->positiveButtonText->text(), "OK");
    EXPECT_FALSE(window->tokensValueContainer->activeSelf());
    ASSERT_TRUE(Click(window->positiveButton));
    frames.Tick();
    auto store = Find<StoreController>();
    ASSERT_TRUE(store) << "the store opens";
    auto scroll = store->offerNavigation->scrollRect;
    // The state arrives within the delay (zero-length frames keep game time still meanwhile).
    TickStillUntil([] { return StoreDataSource::instance()->StoreState().Value() && !StoreDataSource::instance()->IsForcedRefresh(); },
                   "the store state");
    ASSERT_TRUE(store->offerNavigation->HasTokensOffer());
    frames.Advance(0.2);
    EXPECT_TRUE(WindowOpen()) << "it waits 0.3 s";
    EXPECT_NEAR(scroll->content()->anchoredPosition().x, 0, 0.01);
    frames.Advance(0.7);
    EXPECT_FALSE(WindowOpen());
    EXPECT_LT(scroll->content()->anchoredPosition().x, -1) << "scrolled to the token group";

    // Over the open store: the scroll starts at once and the window closes.
    scroll->content()->SetAnchoredPosition({0, 0});
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    window = Find<NotEnoughTokensWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Click(window->positiveButton));
    frames.Advance(0.3);
    EXPECT_LT(scroll->content()->anchoredPosition().x, -1);
    frames.Advance(0.5);
    EXPECT_FALSE(WindowOpen());
}

// Catches variant B's button not buying the package it shows, or a finished purchase that leaves
// the player's balance or the window as they were.
TEST_F(NotEnoughTokens, VariantBBuysItsPackageThenMergesAndCloses) {
    GameData::User()->gameSettings.emplace();
    server.On("GET", kStatePath,
              Reply::Ok(StateWithTokens({R"({"id":7,"priceType":"COINS","priceValue":0,"reward":{"components":[)" +
                                         Tokens(250) + "]}}"})));
    server.On("POST", "/rest/store/orders",
              Reply::Ok(R"({"id":"o7","quantity":1,"unitPrice":0,"unitPriceType":"COINS","isIapPurchase":false,"items":[]})"));
    server.On("POST", "/rest/store/orders/o7/complete",
              Reply::Ok(R"({"claimedReward":{"components":[{"type":"TOKENS","value":250}]},)"
                        R"("updatedUser":{"id":17,"profile":{"coins":5000,"tokens":350},"misc":{},"gameSettings":{}}})"));
    LoadState();
    Variant("B");
    NotEnoughTokensWindow::ShowNotEnoughTokensDialogWindow(300);
    frames.Advance(0.5);
    auto window = Find<NotEnoughTokensWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Click(window->positiveButton));
    TickUntil([&] { return !finished.empty(); }, "the finished purchase");
    frames.Advance(0.6);
    EXPECT_EQ(Profile().tokens.Value(), 350);
    EXPECT_FALSE(WindowOpen());
}
