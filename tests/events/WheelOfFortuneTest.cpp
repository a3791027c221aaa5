// The wheel of fortune against the test's own game server: the prize labels and segments, the turn
// onto the server's prize, the kinds of spin (paid, free, advert, none for a player short of
// tokens), the refusals that keep the player in the scene, the free-spin labels and countdown on the
// device clock, the advert button, the spin button's tap and hold, the selection with the header's
// back button, and the lights.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "events/wheel/WheelOfFortuneButton.h"
#include "events/wheel/WheelOfFortuneFreeSpins.h"
#include "events/wheel/WheelOfFortuneScene.h"
#include "events/wheel/WheelOfFortuneSceneInit.h"
#include "events/wheel/WheelOfFortuneSelector.h"
#include "events/wheel/WheelOfFortuneView.h"
#include "foundation/GameData.h"
#include "foundation/model/Club.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"
#include "platform/toolkit/ParticleSystem.h"
#include "store/support/StoreFixture.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/levelup/LevelUpEffect.h"
#include "ui/navigation/HeaderBackAction.h"
#include "ui/wheel/WheelOfFortuneIntervals.h"
#include "ui/windows/InputManager.h"
#include "ui/windows/WindowsSpawner.h"

using namespace game;
using testsupport::Reply;

namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr const char* kWheels = "/rest/wheel-of-fortune/wheels";

// The header's back button as the lobby's would be: an overriding action, or home to the lobby.
class HeaderStandIn : public IHeaderBackAction {
public:
    std::function<void()> action;
    std::vector<std::string> calls;
    bool interactable = true;
    void OverrideBackAction(std::function<void()> a) override {
        action = std::move(a);
        calls.push_back("override");
    }
    void ResetBackAction() override {
        action = nullptr;
        calls.push_back("reset");
    }
    void SetBackActionButtonSprite() override { calls.push_back("arrow"); }
    void SetHomeActionButtonSprite() override { calls.push_back("house"); }
    void SetBackButtonInteractable(bool value) override { interactable = value; }
    // A tap on the back button: what it did.
    std::string Tap() {
        if (!interactable) return "ignored";
        if (!action) return "lobby";
        auto run = action;
        run();
        return "step";
    }
};

std::string Prizes(std::int64_t first = 1000) {
    std::string prizes;
    for (int k = 1; k <= 16; ++k) {
        const std::int64_t value = k == 1 ? first : k == 3 ? -5 : k == 16 ? 500000 : 1000 * k;
        prizes += (k > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(k) + R"(,"prizeValue":)" +
                  std::to_string(value) + R"(,"prizeType":")" + (value < 0 ? "TOKENS" : "COINS") + R"("})";
    }
    return "[" + prizes + "]";
}

std::string Wheel(int id, int cost, const std::string& user = R"({"freeSpinsLeft":0,"adSpinTimeLeft":1000})") {
    return R"({"id":)" + std::to_string(id) + R"(,"name":"w","spinCostTokens":)" + std::to_string(cost) +
           R"(,"wheelUser":)" + user + R"(,"prizes":)" + Prizes() + "}";
}

std::string ThreeWheels() { return "[" + Wheel(1, 1) + "," + Wheel(2, 2) + "," + Wheel(3, 3) + "]"; }

// A spin's answer: the prize, the player's tokens and level after it.
std::string SpinAnswer(int wheelId, int prizeId, std::int64_t value, std::int64_t tokens, int level = 1,
                       const std::string& wheelUser = R"({"freeSpinsLeft":0,"adSpinTimeLeft":1000})") {
    return R"({"wheelId":)" + std::to_string(wheelId) + R"(,"user":{"id":17,"profile":{"coins":5000,"tokens":)" +
           std::to_string(tokens) + R"(,"level":)" + std::to_string(level) + R"(},"misc":{},"gameSettings":{}},"prize":{"id":)" +
           std::to_string(prizeId) + R"(,"prizeValue":)" + std::to_string(value) + R"(,"prizeType":")" +
           (value < 0 ? "TOKENS" : "COINS") + R"("},"wheelUser":)" + wheelUser + "}";
}

class WheelOfFortune : public storetest::StoreFixture {
protected:
    WheelOfFortune() {
        device().SetUtcNowMillis(kNow);
        auto* header = &this->header;
        HeaderBackAction::Install([header]() -> IHeaderBackAction* { return header; });
        frames.engine().scenes().Register("Wheels", [] { BuildWheelOfFortuneScene(); });
        // Today's bronze spin taken long ago, so no free spin is due unless a test says so.
        GameData::User()->gameSettings.emplace();
        auto& misc = *GameData::User()->misc;
        misc.freeBronzeWheelSpinTime.SetValue(kNow - 4 * kHour);
        misc.freeBronzeWheelSpinsLeft = 0;
        misc.freeSilverWheelSpinTime.SetValue(kNow);
    }

    static platform::Device& device() { return platform::Engine::Current().Service<platform::Device>(); }

    void Open(Reply wheels = Reply::Ok(ThreeWheels()), Reply bronze = Reply::Ok(Wheel(1, 1))) {
        server.On("GET", kWheels, std::move(wheels));
        server.On("GET", std::string(kWheels) + "/1", std::move(bronze));
        frames.engine().scenes().LoadScene("Wheels");
        frames.Tick(2);
        TickUntilRequested("GET", kWheels, 1, "the wheels");
        frames.Tick(3);
        TickStillUntil([this] {
            return !selector() || !init()->elements.empty() || log.Count(platform::LogLevel::Error) > 0 ||
                   log.Count(platform::LogLevel::Exception) > 0;
        },
                       "the wheels laid out");
        frames.Tick(2);
    }
    platform::Ref<WheelOfFortuneSceneInit> init() { return Find<WheelOfFortuneSceneInit>(); }
    platform::Ref<WheelOfFortuneSelector> selector() { return Find<WheelOfFortuneSelector>(); }
    platform::Ref<WheelOfFortuneView> wheel(std::size_t i) { return selector()->wheels.at(i); }
    platform::Ref<ObservableAutoSpin> spinButton() { return Find<ObservableAutoSpin>(); }

    // Focuses the wheel and waits until it is centred.
    void Focus(std::size_t i) {
        selector()->SelectWheel(wheel(i));
        frames.Advance(2);
        ASSERT_EQ(selector()->SelectedWheel().get(), wheel(i).get());
    }
    // Presses the spin button for that long, then lets go.
    void Press(double seconds) {
        platform::PointerEventData data;
        spinButton()->OnPointerDown(data);
        frames.Advance(seconds);
        spinButton()->OnPointerUp(data);
        frames.Tick();
    }
    // Waits for the spin's request and its turn to end.
    void SpinAnswered(const std::string& path, std::size_t count) {
        TickUntilRequested("POST", path, count, "the spin");
        frames.Tick(2);
        frames.Advance(5);
    }

    void CloseDialog() {
        if (auto dialog = Find<DialogWindow>()) platform::GameObject::Destroy(dialog->gameObject().ref());
        frames.Tick(2);
    }

    HeaderStandIn header;
};

}  // namespace

// Catches token prizes written with their sign, coin prizes not shortened (or "0" lost), the top
// prize's label without its grouping and the price without its tag.
TEST(WheelOfFortuneLabels, PrizesTopPrizeAndPriceAreWrittenAsTheWheelShowsThem) {
    struct Case {
        std::int64_t value;
        std::string label;
    };
    for (const Case& c : {Case{-250, "250\n<sprite name=\"token\">"}, Case{2500000, "2.5M\n<sprite name=\"coin\">"},
                          Case{0, "0\n<sprite name=\"coin\">"}, Case{999, "999\n<sprite name=\"coin\">"}})
        EXPECT_EQ(WheelOfFortuneSceneInit::PrizeLabel(c.value), c.label) << c.value;
    EXPECT_EQ(WheelOfFortuneSceneInit::CostLabel(50), "<size=100%><sprite name=\"token\"></size> 50");
    EXPECT_EQ(WheelOfFortuneSceneInit::CreateVerticalTextCoins("25K"), "2\n5\n<size=60%>K</size>\n");
    EXPECT_EQ(WheelOfFortuneSceneInit::CreateVerticalTextTokens("25"), "2\n5");
    EXPECT_EQ(WheelOfFortuneSceneInit::CreateVerticalTextCoins("  "), "");
}

// Catches the wheels laid out in another order than the server's, a top prize not read as the
// largest, the top coin prizes not in the last colour (both of two equal ones), token prizes not in
// the first, segments not turned by their share of the circle, and the loading screen left up.
TEST_F(WheelOfFortune, TheServersWheelsAreLaidOutWithTheirLabelsAndSegments) {
    const std::string twoTops = R"([{"id":1,"name":"b","spinCostTokens":50,"wheelUser":{},"prizes":[)"
                                R"({"id":1,"prizeValue":1234567,"prizeType":"COINS"},{"id":2,"prizeValue":-250,"prizeType":"TOKENS"},)"
                                R"({"id":3,"prizeValue":1234567,"prizeType":"COINS"},{"id":4,"prizeValue":0,"prizeType":"COINS"}]}])";
    Open(Reply::Ok(twoTops));
    auto scene = init();
    ASSERT_EQ(scene->elements.size(), 4u);
    EXPECT_EQ(scene->_maxWinTexts[0]->text(), "Win 1 234 567");
    EXPECT_EQ(scene->_costTexts[0]->text(), "<size=100%><sprite name=\"token\"></size> 50");
    EXPECT_EQ(wheel(0)->spinCost, 50);
    const auto& materials = scene->_rarity.FontMaterials;
    auto textOf = [&](std::size_t k) { return scene->elements[k]->gameObject().GetComponentsInChildren<platform::Text>(true).front(); };
    EXPECT_EQ(textOf(0)->color(), materials.back()->color);
    EXPECT_EQ(textOf(2)->color(), materials.back()->color);
    EXPECT_EQ(textOf(1)->color(), materials.front()->color);
    EXPECT_EQ(textOf(1)->text(), "250\n<sprite name=\"token\">");
    EXPECT_FLOAT_EQ(scene->elements[3]->localRotationZ(), 270.0f);
    EXPECT_TRUE(scene->elements[0]->gameObject().parent().get() == scene->spawnPlaces[0].get());
}

// Catches the maximum of an empty prize list, a wheel past the scene's places read or laid out, and a
// reply whose prize has a text for its value or an unknown type taken in place of a refusal.
TEST_F(WheelOfFortune, EmptyExtraAndMalformedWheelsAreLoggedAndLeftOut) {
    const std::string odd = "[" + std::string(R"({"id":1,"name":"b","spinCostTokens":1,"wheelUser":{},"prizes":[]})") + "," +
                            Wheel(2, 2) + "," + Wheel(3, 3) + "," + Wheel(4, 4) + "]";
    Open(Reply::Ok(odd));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no prizes"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "The wheel 4 has no place"));
    EXPECT_EQ(init()->elements.size(), 32u) << "only the silver and gold wheels' segments";

    for (const std::string bad : {R"({"id":1,"prizeValue":"lots","prizeType":"COINS"})", R"({"id":1,"prizeValue":5,"prizeType":"JEWELS"})"}) {
        log.Clear();
        Open(Reply::Ok(R"([{"id":1,"name":"b","spinCostTokens":1,"wheelUser":{},"prizes":[)" + bad + "]}]"));
        std::string logged;
        for (const auto& entry : log.Entries()) logged += entry.message + "\n";
        EXPECT_NE(logged.find("WheelOfFortuneWheelResponse"), std::string::npos) << bad << "\n" << logged;
        EXPECT_NE(logged.find("[0].prizes[0].prize"), std::string::npos) << bad << "\n" << logged;
        EXPECT_TRUE(Find<ConnectionErrorWindow>()) << bad;
        EXPECT_TRUE(init()->elements.empty()) << bad;
    }
}

// Catches a turn that does not undo the last stop, adds the wrong number of whole turns or turns the
// wrong way, the stop angle not kept, and the player's balance not taken from the answer.
TEST_F(WheelOfFortune, APaidSpinTurnsOntoTheServersPrizeAndTheNextUndoesTheLastStop) {
    Profile().tokens.SetValue(10);
    Open();
    Focus(2);
    server.OnSequence("POST", std::string(kWheels) + "/3/spin",
                      {Reply::Ok(SpinAnswer(3, 5, 5000, 7)), Reply::Ok(SpinAnswer(3, 1, 1000, 4))});
    const float start = wheel(2)->wheel->localRotationZ();
    Press(0.2);
    SpinAnswered(std::string(kWheels) + "/3/spin", 1);
    EXPECT_FLOAT_EQ(wheel(2)->LastTurn(), 990.0f);
    EXPECT_FLOAT_EQ(wheel(2)->LastAngle(), 90.0f);
    EXPECT_NEAR(wheel(2)->wheel->localRotationZ() - start, 990.0f, 0.01f);
    EXPECT_EQ(Profile().tokens.Value(), 7);
    EXPECT_FALSE(wheel(2)->IsSpinning);
    EXPECT_EQ(wheel(2)->markText->text(), "5K\n<sprite name=\"coin\">");

    Press(0.2);
    SpinAnswered(std::string(kWheels) + "/3/spin", 2);
    EXPECT_FLOAT_EQ(wheel(2)->LastTurn(), 1170.0f);
    EXPECT_FLOAT_EQ(wheel(2)->LastAngle(), 0.0f);
    EXPECT_EQ(Profile().tokens.Value(), 4);
}

// Catches a request sent for a player short of tokens (and the store, the selection or the button
// not given back), a due free spin sent as a paid one, and the coins effect played for tokens.
TEST_F(WheelOfFortune, ShortOfTokensNoRequestAFreeSpinWhenDueAndOnlyTheTokensEffect) {
    Profile().tokens.SetValue(1);
    Open();
    Focus(1);
    Press(0.2);
    frames.Tick(5);
    EXPECT_EQ(RequestsFor("POST", std::string(kWheels) + "/2/spin"), 0u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "The store window"));
    EXPECT_FALSE(selector()->IsSelected());
    EXPECT_FALSE(wheel(1)->IsSpinning);
    EXPECT_FALSE(spinButton()->IsWaitingForReset);
    EXPECT_EQ(header.Tap(), "lobby") << "the back button leads home again";

    // Yesterday's bronze spin: today's first is free, tokens or not.
    Profile().tokens.SetValue(0);
    GameData::User()->misc->freeBronzeWheelSpinTime.SetValue(kNow - 24 * kHour);
    frames.Advance(2);
    Focus(0);
    auto coins = wheel(0)->gameObject().AddComponent<platform::ParticleSystem>();
    auto tokens = wheel(0)->gameObject().AddComponent<platform::ParticleSystem>();
    wheel(0)->coinsFx = coins;
    wheel(0)->tokensFx = tokens;
    server.On("POST", std::string(kWheels) + "/1/freeSpin", Reply::Ok(SpinAnswer(1, 3, -5, 5)));
    Press(0.2);
    SpinAnswered(std::string(kWheels) + "/1/freeSpin", 1);
    EXPECT_EQ(RequestsFor("POST", std::string(kWheels) + "/1/spin"), 0u);
    EXPECT_TRUE(tokens->isPlaying());
    EXPECT_FALSE(coins->isPlaying());
    EXPECT_EQ(Profile().tokens.Value(), 5);
    EXPECT_FALSE(wheel(0)->IsFreeSpin);
}

// Catches a refused free spin that leaves the wheel spinning, the back button dead or the button
// waiting (the time-left dialog and a spin without a reply), and the time left misread.
TEST_F(WheelOfFortune, ARefusedOrUnansweredFreeSpinShowsTheTimeLeftAndFreesTheWheel) {
    GameData::User()->misc->freeBronzeWheelSpinTime.SetValue(kNow - 24 * kHour);
    Open();
    Focus(0);
    server.OnSequence("POST", std::string(kWheels) + "/1/freeSpin",
                      {Reply::Status(400, R"({"message":"not yet","hash":"h","timeLeft":5400000})"), Reply::Drop()});
    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        Press(0.2);
        TickUntilRequested("POST", std::string(kWheels) + "/1/freeSpin", attempt, "the free spin");
        TickStillUntil([&] { return !wheel(0)->IsSpinning; }, "the wheel idle");
        frames.Tick(2);
        EXPECT_FALSE(spinButton()->IsWaitingForReset) << attempt;
        EXPECT_FALSE(spinButton()->IsButtonPushed) << attempt;
        EXPECT_TRUE(header.interactable) << attempt;
        if (attempt == 1) {
            EXPECT_NE(DialogMessage().find("Time left: 1h 30m"), std::string::npos) << DialogMessage();
            CloseDialog();
        }
    }
    EXPECT_FALSE(Find<ConnectionErrorWindow>());
}

// Catches a release at 0.9 s taken for a long press, a hold that also spins once, auto spin that
// starts the next spin while the level-up celebration shows, and a release that does not end it.
TEST_F(WheelOfFortune, ATapSpinsOnceAHoldSpinsOnWaitingForTheCelebration) {
    Profile().tokens.SetValue(100);
    Open();
    Focus(2);
    const std::string path = std::string(kWheels) + "/3/spin";
    server.OnSequence("POST", path,
                      {Reply::Ok(SpinAnswer(3, 2, 2000, 97)), Reply::Ok(SpinAnswer(3, 2, 2000, 94, 2)),
                       Reply::Ok(SpinAnswer(3, 4, 4000, 91, 2)), Reply::Ok(SpinAnswer(3, 4, 4000, 88, 2))});
    Press(0.9);
    SpinAnswered(path, 1);
    EXPECT_EQ(RequestsFor("POST", path), 1u);
    EXPECT_FALSE(Find<WheelOfFortuneButtonManger>()->IsAutoSpin);

    platform::PointerEventData data;
    spinButton()->OnPointerDown(data);
    frames.Advance(1.05);
    spinButton()->OnPointerUp(data);
    EXPECT_TRUE(Find<WheelOfFortuneButtonManger>()->IsAutoSpin);
    TickUntilRequested("POST", path, 2, "the first auto spin");
    frames.Tick(2);
    EXPECT_EQ(RequestsFor("POST", path), 2u) << "no single spin beside auto spin";
    // The second answer raises the level: the next spin waits for the celebration.
    frames.Advance(4.5);
    auto celebration = Find<LevelUpEffect>();
    ASSERT_TRUE(celebration);
    EXPECT_EQ(RequestsFor("POST", path), 2u);
    celebration->Skip();
    TickUntil([&] { return RequestsFor("POST", path) >= 3; }, "the auto spin after the celebration");

    // A tap ends auto spin; the running spin finishes, then the button is ready.
    spinButton()->OnPointerDown(data);
    spinButton()->OnPointerUp(data);
    frames.Advance(6);
    EXPECT_EQ(RequestsFor("POST", path), 3u);
    EXPECT_FALSE(Find<WheelOfFortuneButtonManger>()->IsAutoSpin);
    EXPECT_FALSE(wheel(2)->IsSpinning);
    EXPECT_FALSE(spinButton()->IsWaitingForReset);
    EXPECT_TRUE(header.interactable);
}

// Catches free spins read off the server-anchored clock, a countdown not counting or not giving the
// label back when due, a countdown that brings the label back after today's last spin, the silver
// label below level 100, and the club's multiplier left out of the advert interval.
TEST_F(WheelOfFortune, FreeSpinLabelsAndCountdownFollowTheDeviceClock) {
    auto& misc = *GameData::User()->misc;
    AbsoluteTime::UpdateTimeReference(kNow + 48 * kHour);  // the server's clock must not matter
    misc.freeBronzeWheelSpinTime.SetValue(kNow - 2 * kHour);
    misc.freeBronzeWheelSpinsLeft = 2;
    Open();
    auto spins = Find<WheelOfFortuneFreeSpinsController>();
    EXPECT_FALSE(spins->HasBronzeFreeSpinsAvailable());
    EXPECT_TRUE(spins->bronzeTimerPanel->activeSelf());
    EXPECT_FALSE(spins->bronzeFreeSpinsLabel->activeSelf());
    EXPECT_EQ(spins->bronzeTimerText->text(), "1:00:00");
    device().SetUtcNowMillis(kNow + 1000);
    frames.Advance(1.1);
    EXPECT_EQ(spins->bronzeTimerText->text(), "0:59:59");
    device().SetUtcNowMillis(kNow + kHour + 1);
    frames.Advance(1.1);
    EXPECT_TRUE(spins->HasBronzeFreeSpinsAvailable());
    EXPECT_TRUE(spins->bronzeFreeSpinsLabel->activeSelf());
    EXPECT_FALSE(spins->bronzeTimerPanel->activeSelf());

    // Today's last one taken while a countdown ran.
    misc.freeBronzeWheelSpinsLeft = 1;
    misc.freeBronzeWheelSpinTime.SetValue(kNow - kHour);
    ASSERT_TRUE(spins->bronzeTimerPanel->activeSelf());
    misc.freeBronzeWheelSpinsLeft = 0;
    misc.freeBronzeWheelSpinTime.SetValue(kNow + kHour);
    device().SetUtcNowMillis(kNow + 4 * kHour + 1);
    frames.Advance(2);
    EXPECT_FALSE(spins->bronzeFreeSpinsLabel->activeSelf());
    EXPECT_FALSE(spins->bronzeTimerPanel->activeSelf());
    // Yesterday's: a free spin though none were left.
    misc.freeBronzeWheelSpinTime.SetValue(kNow - 30 * kHour);
    EXPECT_TRUE(spins->HasBronzeFreeSpinsAvailable());
    EXPECT_TRUE(spins->bronzeFreeSpinsLabel->activeSelf());

    for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{99, false}, {100, true}}) {
        Profile().level.SetValue(level);
        misc.freeSilverWheelSpinTime.SetValue(kNow - 24 * kHour - level);
        EXPECT_EQ(spins->HasSilverFreeSpinsAvailable(), shown) << level;
        EXPECT_EQ(spins->silverFreeSpinsLabel->activeSelf(), shown) << level;
    }

    EXPECT_EQ(GetFreeSpinTimeIntervalInMillis(), 21'600'000);
    Profile().club = Club::Parse(R"({"id":3,"name":"c","skillMultipliers":{"wheelOfFortuneIntervalMultiplier":0.75}})");
    EXPECT_EQ(GetFreeSpinTimeIntervalInMillis(), 16'200'000);
}

// Catches a click taken while a request runs, the advert's outcomes mixed up (FINISHED must focus
// the bronze wheel and spin it for the advert, with the coupon flag), and an unavailable advert spin
// whose time left ignores the club's interval.
TEST_F(WheelOfFortune, TheAdvertButtonSpinsTheBronzeWheelForAFinishedAdvert) {
    Open(Reply::Ok(ThreeWheels()), Reply::Never());
    auto ad = Find<WheelOfFortuneFreeSpinForAd>();
    auto adButton = ad->GetComponent<platform::Button>();
    ASSERT_TRUE(ad->WaitingForResponse());
    EXPECT_TRUE(Click(adButton));
    frames.Tick(3);
    EXPECT_EQ(RequestsFor("GET", std::string(kWheels) + "/1"), 1u) << "a click while the wheel loads is ignored";

    Open();  // the bronze wheel's advert spin is 1 s away
    ad = Find<WheelOfFortuneFreeSpinForAd>();
    TickStillUntil([&] { return !ad->WaitingForResponse(); }, "the bronze wheel");
    EXPECT_TRUE(ad->buttonEffect->activeSelf());
    EXPECT_FALSE(ad->activityBadge->activeSelf());
    GameData::User()->misc->freeBronzeWheelSpinForAdTime.SetValue(kNow - kHour);
    Profile().club = Club::Parse(R"({"id":3,"name":"c","skillMultipliers":{"wheelOfFortuneIntervalMultiplier":0.75}})");
    EXPECT_TRUE(Click(ad->GetComponent<platform::Button>()));
    frames.Tick(2);
    // 4 h 30 min after the last one, less the second or so the test has run.
    EXPECT_NE(DialogMessage().find("not available yet. \n 3h 29m"), std::string::npos) << DialogMessage();
    CloseDialog();

    struct Case {
        AdsResultType result;
        std::string dialog;
    };
    for (const Case& c : {Case{AdsResultType::ERROR_NOT_READY, "No ads available"}, Case{AdsResultType::ERROR_FAILED, "An error occurred"},
                          Case{AdsResultType::SKIPPED, ""}}) {
        ad->OnAdResult({false, c.result});
        frames.Tick(2);
        EXPECT_EQ(DialogMessage().substr(0, c.dialog.size()), c.dialog) << static_cast<int>(c.result);
        EXPECT_EQ(c.dialog.empty(), DialogMessage().empty());
        EXPECT_FALSE(selector()->IsSelected());
        CloseDialog();
    }

    server.On("POST", std::string(kWheels) + "/1/adSpin", Reply::Ok(SpinAnswer(1, 2, 2000, 100, 1, R"({"adSpinTimeLeft":0})")));
    ad->OnAdResult({true, AdsResultType::FINISHED});
    EXPECT_TRUE(wheel(0)->IsFreeSpinForAd);
    EXPECT_TRUE(wheel(0)->IsFSSkipped);
    TickUntil([&] { return RequestsFor("POST", std::string(kWheels) + "/1/adSpin") >= 1; }, "the advert spin");
    EXPECT_EQ(selector()->SelectedWheel().get(), wheel(0).get());
    frames.Advance(7);
    EXPECT_FALSE(wheel(0)->IsFreeSpinForAd);
    EXPECT_FALSE(wheel(0)->IsSpinning);
    EXPECT_TRUE(ad->activityBadge->activeSelf()) << "the answer's state reaches the button";
}

// Catches input let through while a wheel moves, a back button that leaves the scene while a wheel
// is focused, one that does not lead home after backing out, and the advert button usable while
// focused.
TEST_F(WheelOfFortune, TheSelectionCoversInputWhileMovingAndTheBackButtonStepsBackFirst) {
    Open();
    auto adButton = Find<WheelOfFortuneFreeSpinForAd>()->GetComponent<platform::Button>();
    selector()->SelectWheel(wheel(1));
    frames.Tick(3);
    EXPECT_TRUE(InputManager::IsInputBlocked());
    EXPECT_FALSE(selector()->SelectedWheel());
    frames.Advance(2);
    EXPECT_FALSE(InputManager::IsInputBlocked());
    EXPECT_EQ(selector()->SelectedWheel().get(), wheel(1).get());
    EXPECT_FALSE(adButton->interactable());
    EXPECT_FALSE(selector()->wheelsButtons[0]->interactable());

    EXPECT_EQ(header.Tap(), "step");
    EXPECT_FALSE(selector()->IsSelected());
    EXPECT_TRUE(InputManager::IsInputBlocked());
    frames.Advance(2);
    EXPECT_FALSE(InputManager::IsInputBlocked());
    EXPECT_TRUE(adButton->interactable());
    EXPECT_TRUE(selector()->wheelsButtons[0]->interactable());
    EXPECT_EQ(header.calls, (std::vector<std::string>{"override", "arrow", "house", "reset"}));
    EXPECT_EQ(header.Tap(), "lobby");
}

// Catches lights lit off the pattern or a pattern that does not move along the ring.
TEST_F(WheelOfFortune, EveryFourthLightIsLitAndThePatternMoves) {
    auto ring = platform::GameObject::Create("Ring");
    ring->SetActive(false);
    auto lights = ring->AddComponent<WheelOfFortuneLights>();
    lights->cycleInterval = 1;
    for (int i = 0; i < 16; ++i)
        lights->lights.push_back(platform::GameObject::Create("Light", ring)->AddComponent<platform::Image>());
    ring->SetActive(true);
    auto lit = [&] {
        std::vector<std::size_t> on;
        for (std::size_t i = 0; i < lights->lights.size(); ++i)
            if (lights->lights[i]->sprite() == lights->lightOn) on.push_back(i);
        return on;
    };
    frames.Tick(2);
    EXPECT_EQ(lit(), (std::vector<std::size_t>{0, 4, 8, 12}));
    frames.Advance(1.05);
    EXPECT_EQ(lit(), (std::vector<std::size_t>{1, 5, 9, 13}));
}
