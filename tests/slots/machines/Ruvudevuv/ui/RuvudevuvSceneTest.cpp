// Ruvudevuv's scene played against the loopback game server: a paid spin and a bought spin charged the
// package's price, whose bonus game plays to its end and brings the scene's music back, the bonus
// screen hidden while the dark mask covers the machine; and the bonus screen's respin steps: a respin
// without premium symbols fades one cup and flies no star, a reset brings the missing cups back at
// once, and stars fly for every premium symbol while the counter ends on the capped total.
#include <gtest/gtest.h>

#include "../../common/MachineSceneFixture.h"
#include "foundation/sound/SoundController.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvScene.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

platform::Routine Track(platform::Routine routine, bool& done) {
    co_await std::move(routine);
    done = true;
}

bool Fired(const platform::Animator& animator, const char* trigger) {
    const auto id = platform::Animator::StringToHash(trigger);
    for (const auto fired : animator.firedTriggers())
        if (fired == id) return true;
    return false;
}

}  // namespace

// Would catch a bought spin charged anything but the package's price, a bought screen that starts no
// bonus game, a bonus game that does not play to its end, the bonus screen hidden before the mask
// has covered the machine (or left up after it), the mask left over the machine, and the bonus
// music kept after the bonus game.
TEST_F(MachineSceneTest, RuvudevuvPlaysAPaidAndABoughtSpinWhoseBonusGameEndsUnderTheDarkMask) {
    auto managers = platform::GameObject::Create("Managers");
    managers->DontDestroyOnLoad();
    managers->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("default_music"));
    frames.Tick();
    Load(RegisterRuvudevuvScene, kRuvudevuvSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RuvudevuvSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto bonus = ui->bonusGameUi;
    ASSERT_TRUE(bonus);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);

    completed = 0;
    const std::int64_t before = Coins();
    scene->Controller().OnBonusGamePurchasePackageSelected(0);
    frames.Tick();
    const std::int64_t price = bet * scene->Controller().Config().BonusGamePurchasePackages().at(0).betMultiplier;
    EXPECT_EQ(full.GamePrice, price);
    EXPECT_EQ(Coins(), before - price);
    ASSERT_TRUE(full.PurchasedBonusGame);
    ASSERT_TRUE(full.RoundResult.front()->HasBonusGameResult());

    // Through the bonus game to the mask's dissolve: the screen hides when the mask covers the machine.
    const auto mask = bonus->darkMaskDissolve;
    ASSERT_TRUE(mask);
    ASSERT_TRUE(frames.TickUntil([&] { return bonus->BonusGameUiShown(); }, std::chrono::seconds(60), 1.0 / 20));
    EXPECT_TRUE(Fired(*bonus->backgroundToBonusAnimator, "ToBonus"));
    auto& audio = frames.engine().Service<platform::Audio>();
    ASSERT_TRUE(audio.music());
    EXPECT_EQ(audio.music()->clip, "ruvudevuv_bonus_music");
    ASSERT_TRUE(frames.TickUntil([&] { return mask->gameObject().activeSelf(); }, std::chrono::seconds(120), 1.0 / 20));
    EXPECT_TRUE(bonus->BonusGameUiShown()) << "hidden before the mask covered the machine";
    ASSERT_TRUE(frames.TickUntil([&] { return !bonus->BonusGameUiShown(); }, std::chrono::seconds(5), 1.0 / 100));
    EXPECT_LT(mask->effectFactor(), 0.05f);
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_TRUE(Fired(*bonus->backgroundToBonusAnimator, "Idle"));
    EXPECT_FALSE(bonus->collectedWildsScreen->gameObject().activeSelf());

    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(60), 1.0 / 20))
        << "the bought spin never completed";
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_EQ(ui->BonusGamesPlayed(), 1);
    EXPECT_EQ(audio.music()->clip, "default_music");
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

// Would catch an empty respin flying stars, sounding or changing a counter, cups that do not follow
// the respins left, a reset that brings the cups back one by one or late, waits other than 0.2 s
// (0.3 s and 0.2 s after a reset), stars missing for symbols past a cap, and a counter that keeps
// the stars' count rather than the respin's capped total.
TEST_F(MachineSceneTest, RuvudevuvBonusScreenFollowsEachRespinWithCupsStarsAndCappedCounters) {
    Load(RegisterRuvudevuvScene, kRuvudevuvSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RuvudevuvSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto bonus = ui->bonusGameUi;
    const auto& config = static_cast<const RuvudevuvConfiguration&>(scene->Controller().Config());
    auto runner = platform::GameObject::Create("runner")->AddComponent<platform::Component>();
    constexpr double dt = 1.0 / 100;
    const auto play = [&](const RuvudevuvBonusGameResults::BonusGameRound& respin, const SymbolViewsGrid& views) {
        bool done = false;
        runner->StartRoutine(Track(bonus->UpdateUiAfterStandardBonusGameSpin(respin, views), done));
        double seconds = 0;
        while (!done && seconds < 10) {
            frames.Tick(1, dt);
            seconds += dt;
        }
        return seconds;
    };
    bonus->InitBonusGame();
    const auto stars = SoundsPlayed("ruvudevuv_star");

    RuvudevuvBonusGameResults::BonusGameRound empty;
    empty.MultiplierValue = 1;
    empty.CollectdWildsCount = 0;
    for (const int left : {2, 1}) {
        empty.RespinsLeft = left;
        EXPECT_NEAR(play(empty, {}), 0.2 + 0.2, 0.03) << left;
        EXPECT_EQ(bonus->spinsScreen->DisplayedCupsCount(), left);
        EXPECT_FALSE(bonus->spinsScreen->cups[static_cast<std::size_t>(left)]->gameObject().activeSelf());
    }
    EXPECT_EQ(bonus->StarsFlown(), 0);
    EXPECT_EQ(SoundsPlayed("ruvudevuv_star"), stars);
    EXPECT_EQ(bonus->collectedMultiplierScreen->counterValueText->text(), "1x");
    EXPECT_EQ(bonus->collectedWildsScreen->counterValueText->text(), "0");

    // Three multiplier symbols on a respin that reaches the cap: a star each, the counter capped.
    SymbolViewsGrid views(5);
    for (int i = 0; i < 3; ++i) {
        auto view = ui->SymbolView().Instantiate(bonus->frontCanvas->gameObject().ref());
        view->Init(SlotSymbolInstance(*config.BonusGameMultiplierSymbol()));
        views[static_cast<std::size_t>(i)].push_back(view);
    }
    RuvudevuvBonusGameResults::BonusGameRound reset;
    reset.MultiplierValue = 3;
    reset.CollectdWildsCount = 0;
    reset.RespinsLeft = 3;
    reset.RespinsReset = true;
    bool done = false;
    runner->StartRoutine(Track(bonus->UpdateUiAfterStandardBonusGameSpin(reset, views), done));
    frames.Tick(1, dt);
    EXPECT_EQ(bonus->StarsFlown(), 3);
    EXPECT_EQ(SoundsPlayed("ruvudevuv_star"), stars + 1);
    // The stars land after 0.5 s and pulse the counter past the cap for a moment.
    frames.Advance(0.6, dt);
    EXPECT_EQ(bonus->collectedMultiplierScreen->counterValueText->text(), "4x");
    // The counters then show the respin's own totals, and the missing cups come back at once.
    frames.Advance(0.15, dt);
    EXPECT_EQ(bonus->collectedMultiplierScreen->counterValueText->text(), "3x");
    EXPECT_EQ(bonus->spinsScreen->DisplayedCupsCount(), 3);
    for (const auto& cup : bonus->spinsScreen->cups) EXPECT_TRUE(cup->gameObject().activeSelf());
    double rest = 0;
    while (!done && rest < 10) {
        frames.Tick(1, dt);
        rest += dt;
    }
    EXPECT_NEAR(rest, 0.3 + 0.2 - 0.05, 0.04);
    EXPECT_EQ(bonus->collectedMultiplierScreen->counterValueText->text(), "3x");
}
