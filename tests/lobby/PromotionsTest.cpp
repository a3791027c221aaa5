// The lobby's promotions against the loopback server: the big promotion after the game-event answer
// (its pools, its tweens, its actions and the event request's failure) and the promotion slider.
#include <gtest/gtest.h>

#include <set>

#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "lobby/LobbyFixture.h"
#include "lobby/promotions/AdsAssetsDataSource.h"
#include "lobby/promotions/AdsSliderController.h"
#include "lobby/promotions/PromotionActions.h"
#include "lobby/promotions/ShopAdsController.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/toolkit/RectTransform.h"
#include "questpass/window/QuestPassWindow.h"
#include "startup/scenes/StartupScenes.h"
#include "store/state/StoreDataSource.h"
#include "store/window/StoreWindow.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/dialogs/DialogWindow.h"

using namespace game;
using platform::Ref;
using testsupport::Reply;

namespace lobbytest {

namespace {

MainAd Url(const std::string& url) {
    MainAd ad;
    ad.adSprite = "Promotions/" + url;
    ad.actionType = MainAdAction::OPEN_URL;
    ad.url = url;
    return ad;
}

MainAd Clubs() {
    MainAd ad;
    ad.adSprite = "Promotions/clubs";
    ad.actionType = MainAdAction::MOVE_TO_CLUBS;
    return ad;
}

MainAd Slot(std::int32_t slotId) {
    MainAd ad;
    ad.adSprite = "Promotions/slot";
    ad.actionType = MainAdAction::MOVE_TO_SLOT;
    ad.slotId = slotId;
    return ad;
}

AdsSliderAdConfig Banner(AdsSliderAdClickActionType action, std::int32_t slotId = 0, const std::string& scene = "") {
    AdsSliderAdConfig banner;
    banner.adSprite = "Banner/" + std::to_string(slotId) + scene;
    banner.action = action;
    banner.slotId = slotId;
    banner.sceneName = scene;
    return banner;
}

}  // namespace

class Promotions : public LobbyTest {
protected:
    // The promotion assets and the lobby's machines; the player signs in at the level.
    void Prepare(MainAdsConfiguration config, std::int32_t level, const std::string& slotList = SlotListJson({SlotJson(1, true)})) {
        AdsAssetsDataSource::SetMainAdsConfig(std::move(config));
        SignIn(level);
        UseMachines({Machine(1, "Classic"), Machine(2, "Dizad")});
        ServeSlotList(slotList);
    }
    ShopAdsController& Controller() { return *ShopAdsController::instance(); }
    std::optional<MainAd> Shown() { return Controller().IsShowing() ? Controller().ShownAd() : std::nullopt; }
    // Back from a game: the navigator's mark, then the lobby again.
    void BackFromAGame() {
        ShopAdsController::NotifyUserStartedPlayingOnSlot();
        EnterLobby();
        frames.Tick(2);
    }
    // The game-event answer has reached the client (the server having the request is not enough: the
    // answer may still be on its way).
    static bool EventAnswered() { return GameData::GameEventInfo().has_value(); }
    Ref<DialogWindow> Dialog() {
        auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
        return dialogs.empty() ? Ref<DialogWindow>{} : dialogs.front();
    }
};

// Catches a promotion shown to a level-1 player, even back from a game.
TEST_F(Promotions, LevelOneNeverSeesOne) {
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Url("a"), Url("b")};
    Prepare(config, 1);
    EnterLobby();
    TickStillUntil(EventAnswered, "the game-event answer");
    frames.Tick(3);
    EXPECT_FALSE(Shown());
    BackFromAGame();
    EXPECT_FALSE(Shown());
}

// Catches a promotion shown before the event is known, or none on the first entry after its answer.
TEST_F(Promotions, AtLevelTwoTheFirstEntryAfterTheEventAnswerShowsOne) {
    server.On("GET", "/rest/game-event", Reply::Ok(R"({"isShopEvent":false})").HeldUntilReleased());
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Url("a"), Url("b")};
    Prepare(config, 2);
    EnterLobby();
    frames.Tick(3);
    EXPECT_FALSE(Shown());
    TickUntilRequested("GET", "/rest/game-event", 1, "the game-event request");
    server.Release("GET", "/rest/game-event");
    TickUntil([&] { return Shown().has_value(); }, "the promotion");
    EXPECT_TRUE(Shown()->url == "a" || Shown()->url == "b") << Shown()->url;
    EXPECT_FALSE(Controller().UserLeftFromSlot());
    // The next entry without a game in between shows nothing new.
    ShopAdsController::HideBigAd();
    frames.Advance(0.5);
    EnterLobby();
    frames.Tick(2);
    EXPECT_FALSE(Shown());
}

// Catches the event announcement missing during a store event, or later promotions taken from the
// event pool for a player who never bought tokens.
TEST_F(Promotions, AStoreEventAnnouncesItselfFirstThenTheBeforeFirstPurchasePool) {
    server.On("GET", "/rest/game-event", Reply::Ok(R"({"isShopEvent":true,"shopTokenMultiplier":1.2})"));
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Url("a"), Url("b"), Url("c")};
    config.eventAdKeys = {Url("event")};
    config.eventInfoAd = Url("announcement");
    Prepare(config, 2);
    EnterLobby();
    TickUntil([&] { return Shown().has_value(); }, "the announcement");
    EXPECT_EQ(Shown()->url, "announcement");
    std::string previous;
    for (int entry = 0; entry < 4; ++entry) {
        ShopAdsController::HideBigAd();
        frames.Advance(0.5);
        BackFromAGame();
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(Shown()->url == "a" || Shown()->url == "b" || Shown()->url == "c") << Shown()->url;
        EXPECT_NE(Shown()->url, previous);
        previous = Shown()->url;
    }
    // One who bought tokens gets the event pool.
    GameData::User()->misc->userBoughtAnyTokens = true;
    BackFromAGame();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->url, "event");
}

// Catches a MOVE_TO_CLUBS promotion drawn for a club member, two equal promotions in a row, and a
// pool with nothing to show that loops or throws instead of ending the draw.
TEST_F(Promotions, PoolDrawsSkipClubsForMembersNeverRepeatAndEndWhenNothingIsLeft) {
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Clubs(), Url("a"), Url("b"), Clubs(), Url("c")};
    config.afterFirstPurchaseRandomAdKeys = {Clubs(), Clubs()};
    Prepare(config, 1);
    frames.Tick();
    GameData::User()->profile->club.emplace();
    std::set<std::string> seen;
    std::string previous;
    for (int i = 0; i < 60; ++i) {
        auto ad = Controller().GetRandomMainAdBeforeFirstPurchase();
        ASSERT_TRUE(ad);
        EXPECT_NE(ad->actionType, MainAdAction::MOVE_TO_CLUBS);
        EXPECT_NE(ad->url, previous);
        previous = ad->url;
        seen.insert(ad->url);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(Controller().GetRandomMainAdAfterFirstPurchase());
    EXPECT_FALSE(Controller().GetRandomEventAd());  // an empty pool

    // Shown to a member who bought tokens: nothing, and the lobby goes on.
    GameData::User()->misc->userBoughtAnyTokens = true;
    GameData::User()->profile->level.SetValue(2);
    EnterLobby();
    TickStillUntil(EventAnswered, "the game-event answer");
    frames.Tick(3);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "Show ads after first purchase"));
}

// Catches show and hide animations that skip their start values, durations or eases' end points, a
// backdrop left up after the hide, and a close button that does not hide.
TEST_F(Promotions, ShowAndHideRunTheirTweensAndTheCloseButtonHides) {
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Url("a")};
    Prepare(config, 2);
    EnterLobby();
    TickUntil([&] { return Shown().has_value(); }, "the promotion");
    auto& controller = Controller();
    auto rect = controller.mainAd->gameObject().GetComponent<platform::RectTransform>();
    // Shown this frame or the one before: the start values, then the end values after 0.25 s.
    ShopAdsController::HideBigAd();
    frames.Advance(0.5);
    EXPECT_FALSE(controller.mainAdBackground->gameObject().activeSelf());
    controller.ShowBigAd(Url("a"));
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(controller.mainAdGroup->alpha(), 0);
    EXPECT_EQ(rect->anchoredPosition(), (platform::Vector2{0, 0}));
    frames.Advance(0.12);
    EXPECT_GT(rect->localScale().x, 0.75f);
    EXPECT_LT(rect->localScale().x, 1.0f);
    frames.Advance(0.2);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(controller.mainAdGroup->alpha(), 1);

    Tap(controller.closeMainAdButton->gameObject());
    frames.Advance(0.25);
    EXPECT_FLOAT_EQ(rect->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(rect->localPosition().y, 100);
    EXPECT_GT(controller.mainAdGroup->alpha(), 0);
    EXPECT_TRUE(controller.mainAdBackground->gameObject().activeSelf());
    frames.Advance(0.2);
    EXPECT_FLOAT_EQ(controller.mainAdGroup->alpha(), 0);
    EXPECT_FALSE(controller.mainAdBackground->gameObject().activeSelf());
}

// Catches a machine opened below its level, and a promotion of a machine the build or the server's
// list lacks that reads a missing record instead of doing nothing.
TEST_F(Promotions, AMachineBelowItsLevelSaysSoAndAnUnknownMachineDoesNothing) {
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Slot(1)};
    Prepare(config, 2, SlotListJson({SlotJson(1, true, 5)}));
    EnterLobby();
    TickUntil([&] { return Shown().has_value(); }, "the promotion");
    Tap(Controller().mainAd->gameObject());
    TickUntil([&] { return static_cast<bool>(Dialog()); }, "the information dialog");
    EXPECT_EQ(Dialog()->titleText->text(), I18n::Get("INFORMATION"));
    EXPECT_EQ(Dialog()->messageText->text(), I18n::Get("SLOT_UNLOCK_REQUIREMENTS_NOT_MET"));
    EXPECT_EQ(ActiveScene(), kLobbySceneName);
    Dialog()->CloseWindow();
    frames.Advance(0.5);

    ShopAdsController::DoMainAdAction(Slot(99));  // not in this build
    ShopAdsController::DoMainAdAction(Slot(2));   // in the build, not in the server's list
    frames.Tick();
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "99 is not in this build"));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "2 has no server description"));

    MainAd bad;
    bad.actionType = static_cast<MainAdAction>(42);
    EXPECT_THROW(ShopAdsController::DoMainAdAction(bad), std::out_of_range);
}

// Catches a store or quest-pass promotion that still only says its window is missing.
TEST_F(Promotions, TheStoreAndQuestPassActionsOpenTheirWindows) {
    Prepare(MainAdsConfiguration{}, 1);
    EnterLobby();
    TickStillUntil(EventAnswered, "the game-event answer");
    MainAd store;
    store.actionType = MainAdAction::OPEN_STORE_WINDOW;
    ShopAdsController::DoMainAdAction(store);
    frames.Advance(0.5);
    EXPECT_EQ(frames.engine().FindObjectsOfType<StoreWindow>().size(), 1u);
    MainAd pass;
    pass.actionType = MainAdAction::OPEN_QUEST_PASS_WINDOW;
    ShopAdsController::DoMainAdAction(pass);
    frames.Advance(0.6);
    EXPECT_EQ(frames.engine().FindObjectsOfType<QuestPassWindow>().size(), 1u);
    EXPECT_FALSE(logs.Contains(platform::LogLevel::Warning, "not available in this build yet"));
}

// Catches a promoted product that is not the store state's own: one found in a list or an offer
// and copied from a search's stand-in that had already gone, its price and flags then whatever the
// memory held.
TEST_F(Promotions, APromotedProductIsTheStoresOwnFromAListOrAnOffer) {
    server.On("GET", "/rest/store/state",
              Reply::Ok(R"({"coins":{"products":[{"id":11,"priceType":"COINS","priceValue":700,"multipleProductOrdersSupported":true}]},)"
                        R"("oneTimeOffer":{"product":{"id":12,"priceType":"TOKENS","priceValue":30}},)"
                        R"("lootBoxesOffer":{"products":[{"id":13,"priceType":"COINS","priceValue":0,"multipleProductOrdersSupported":true}]}})"));
    Prepare(MainAdsConfiguration{}, 2);
    EnterLobby();
    TickStillUntil([] { return StoreDataSource::instanceExists() && StoreDataSource::instance()->StoreState().Value(); },
                   "the store state");
    struct Case {
        std::int64_t id;
        StorePriceType price;
        std::int64_t value;
        bool multiple;
    };
    const Case cases[] = {{11, StorePriceType::COINS, 700, true}, {12, StorePriceType::TOKENS, 30, false}, {13, StorePriceType::COINS, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto product = PromotionActions::PromotedProduct(c.id);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->id, c.id);
        EXPECT_EQ(product->priceType, c.price);
        EXPECT_EQ(product->priceValue, c.value);
        EXPECT_EQ(product->multipleProductOrdersSupported, c.multiple);
    }
    EXPECT_FALSE(PromotionActions::PromotedProduct(14));
}

// Catches a game-event failure that is retried too often or too seldom, or that ends anywhere but
// in the critical error.
TEST_F(Promotions, ThreeFailedGameEventRequestsShowTheCriticalConnectionError) {
    server.On("GET", "/rest/game-event", Reply::Status(500));
    MainAdsConfiguration config;
    config.beforeFirstPurchaseRandomAdKeys = {Url("a")};
    Prepare(config, 2);
    EnterLobby();
    for (int i = 0; i < 3 && !CriticalErrorShown(); ++i) {
        TickUntil([&] {
            std::size_t n = 0;
            for (const auto& request : server.Requests()) n += request.path == "/rest/game-event";
            return n >= static_cast<std::size_t>(i + 1);
        }, "a game-event attempt");
        frames.Advance(3.1);
    }
    TickUntil([&] { return CriticalErrorShown(); }, "the critical error");
    auto window = frames.engine().FindObjectsOfType<ConnectionErrorWindow>().front();
    EXPECT_EQ(window->message->text(), I18n::Get("CONNECTION_ERROR_MSG"));
    std::size_t attempts = 0;
    for (const auto& request : server.Requests()) attempts += request.path == "/rest/game-event";
    EXPECT_EQ(attempts, 3u);
    EXPECT_FALSE(Shown());
}

// Catches a loader that completes before its content is in, reports no progress, keeps a failed
// download quiet, or ships sample assets that cannot be read.
TEST_F(Promotions, TheAssetsLoadAfterTheirDownloadAndAFailedDownloadFails) {
    content().SetRemoteContent(AdsAssetsDataSource::kMainAdsConfigurationAssetReference, {1000, 4, false, false});
    std::vector<float> progress;
    bool completed = false;
    auto load = AdsAssetsDataSource::LoadAdsData().Subscribe([&](float p) { progress.push_back(p); }, {},
                                                               [&] { completed = true; });
    frames.Tick(2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(AdsAssetsDataSource::MainAdsConfig());
    TickUntil([&] { return completed; }, "the assets");
    ASSERT_GE(progress.size(), 2u);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(AdsAssetsDataSource::MainAdsConfig());
    EXPECT_FALSE(AdsAssetsDataSource::MainAdsConfig()->beforeFirstPurchaseRandomAdKeys.empty());
    ASSERT_TRUE(AdsAssetsDataSource::AdsSliderData());
    EXPECT_GE(AdsAssetsDataSource::AdsSliderData()->AdsCount(), 2);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "Asset loading handle completed"));

    content().ClearCache();
    content().SetRemoteContent(AdsAssetsDataSource::kAdsSliderDataAssetReference, {1000, 2, false, true});
    bool failed = false;
    auto failing = AdsAssetsDataSource::LoadAdsData().Subscribe({}, [&](std::exception_ptr) { failed = true; });
    TickUntil([&] { return failed; }, "the failure");
}

class PromotionSlider : public Promotions {
protected:
    Ref<AdsSliderController> Slider() {
        auto sliders = frames.engine().FindObjectsOfType<AdsSliderController>();
        return sliders.empty() ? Ref<AdsSliderController>{} : sliders.front();
    }
    void Open(std::vector<AdsSliderAdConfig> banners, const std::string& slotList = SlotListJson({SlotJson(1, true)})) {
        AdsSliderData data;
        data.ads = std::move(banners);
        AdsAssetsDataSource::SetAdsSliderData(data);
        Prepare({}, 1, slotList);
        EnterLobby();
    }
    std::vector<platform::AnalyticsEvent> Clicks() {
        std::vector<platform::AnalyticsEvent> clicks;
        for (const auto& event : frames.engine().Service<platform::Analytics>().events())
            if (event.name == "ads_slider_clisks") clicks.push_back(event);
        return clicks;
    }
};

// Catches a single banner that slides (or shows another picture beside itself).
TEST_F(PromotionSlider, OneBannerDoesNotSlide) {
    Open({Banner(AdsSliderAdClickActionType::NONE, 0, "only")});
    auto slider = Slider();
    ASSERT_TRUE(slider);
    for (auto* image : {&slider->prevAdImage, &slider->currentAdImage, &slider->nextAdImage})
        EXPECT_EQ((*image)->sprite(), "Banner/0only");
    slider->Slide(SliderInputHandler::SlideDirection::NEXT);
    slider->inputHandler->TriggerSlide(SliderInputHandler::SlideDirection::PREV);
    EXPECT_FALSE(slider->IsSliding());
    EXPECT_EQ(slider->CurrentIndex(), 0);
}

// Catches PREV from the first banner that does not wrap to the last, an indicator left behind, and a
// tap during the slide that acts.
TEST_F(PromotionSlider, PrevFromTheFirstShowsTheLastAndATapWhileSlidingDoesNothing) {
    Open({Banner(AdsSliderAdClickActionType::NONE, 0, "a"), Banner(AdsSliderAdClickActionType::NONE, 0, "b"),
          Banner(AdsSliderAdClickActionType::NONE, 0, "c")});
    auto slider = Slider();
    ASSERT_TRUE(slider);
    const auto& dots = slider->indicatorsController->Indicators();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_TRUE(dots[0]->IsSelected());
    EXPECT_EQ(slider->prevAdImage->sprite(), "Banner/0c");
    const auto rest = slider->imagesContainer->anchoredPosition();

    slider->Slide(SliderInputHandler::SlideDirection::PREV);
    EXPECT_TRUE(slider->IsSliding());
    frames.Advance(0.4);
    slider->OnButtonClick();
    slider->Slide(SliderInputHandler::SlideDirection::NEXT);  // ignored too
    EXPECT_TRUE(Clicks().empty());
    EXPECT_GT(slider->imagesContainer->anchoredPosition().x, rest.x);
    frames.Advance(0.45);
    EXPECT_FALSE(slider->IsSliding());
    EXPECT_EQ(slider->CurrentIndex(), 2);
    EXPECT_EQ(slider->currentAdImage->sprite(), "Banner/0c");
    EXPECT_EQ(slider->prevAdImage->sprite(), "Banner/0b");
    EXPECT_EQ(slider->nextAdImage->sprite(), "Banner/0a");
    EXPECT_EQ(slider->imagesContainer->anchoredPosition(), rest);
    EXPECT_TRUE(dots[2]->IsSelected());
    EXPECT_FALSE(dots[0]->IsSelected());
    EXPECT_TRUE(slider->button->interactable());
}

// Catches a wrong "ad_name", a disabled machine opened, and a banner of an unknown machine that acts.
TEST_F(PromotionSlider, ATapLogsTheBannerAndAMachineBannerChecksTheMachine) {
    Open({Banner(AdsSliderAdClickActionType::MOVE_TO_SLOT_SCENE, 1), Banner(AdsSliderAdClickActionType::MOVE_TO_SLOT_SCENE, 2),
          Banner(AdsSliderAdClickActionType::MOVE_TO_SLOT_SCENE, 77, "Nowhere")},
         SlotListJson({SlotJson(1, false)}));
    auto slider = Slider();
    ASSERT_TRUE(slider);
    Tap(slider->button->gameObject());
    auto clicks = Clicks();
    ASSERT_EQ(clicks.size(), 1u);
    ASSERT_EQ(clicks[0].parameters.size(), 1u);
    EXPECT_EQ(clicks[0].parameters[0].name, "ad_name");
    EXPECT_EQ(std::get<std::string>(clicks[0].parameters[0].value), "MOVE_TO_SLOT_SCENE Classic");
    TickUntil([&] { return static_cast<bool>(Dialog()); }, "the information dialog");
    EXPECT_EQ(Dialog()->messageText->text(), I18n::Get("SLOT_NOT_AVAILABLE_YET"));
    Dialog()->CloseWindow();
    frames.Advance(0.5);

    slider->Slide(SliderInputHandler::SlideDirection::PREV);
    frames.Advance(0.9);
    slider->OnButtonClick();
    EXPECT_EQ(std::get<std::string>(Clicks().back().parameters[0].value), "MOVE_TO_SLOT_SCENE Nowhere");
    frames.Tick();
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "77 is not in this build"));
    EXPECT_EQ(ActiveScene(), kLobbySceneName);
}

// Catches a slider that acts (or crashes) without its asset instead of logging and staying inert.
TEST_F(PromotionSlider, MissingDataIsLoggedAndTheSliderStaysInert) {
    Prepare({}, 1);
    EnterLobby();
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Ads data not found. Game was probably improperly initialized"));
    auto slider = Slider();
    ASSERT_TRUE(slider);
    slider->Slide(SliderInputHandler::SlideDirection::NEXT);
    slider->OnButtonClick();
    EXPECT_FALSE(slider->IsSliding());
    EXPECT_TRUE(Clicks().empty());
}

}  // namespace lobbytest
