// RivaDera's scene played against the loopback game server: the gift screen's taps and timers (no tap
// before every gift has landed, the first automatic opening 11 s after the start, a 10 s wait after
// each opening but the third, the prizes in drawn order whichever gift is tapped), a screen of too few
// gifts or colour sets refused, and a spin whose gifts make reel 2 wild: the picture covers the reel
// in the free spins and a line through it plays the picture, back to the machine and the balance.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/machines/RivaDera/RivaDeraSlotController.h"
#include "slots/machines/RivaDera/ui/RivaDeraScene.h"
#include "slots/machines/RivaDera/ui/RivaDeraSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

struct Prizes {
    RivaDeraBonusGamePrize prizes[3];
    RivaDeraRoundResult::BonusGameResult result;
    Prizes() {
        prizes[0] = {"first", "", RivaDeraBonusGamePrize::Type::FREE_SPINS, 5, 1};
        prizes[1] = {"second", "", RivaDeraBonusGamePrize::Type::FREE_SPINS_MUTTIPLIER, 2, 1};
        prizes[2] = {"third", "", RivaDeraBonusGamePrize::Type::WILD_ELF, 0, 1};
        result.Prizes = {&prizes[0], &prizes[1], &prizes[2]};
    }
};

void TapGift(const RivaDeraBonusGameGift& gift) {
    platform::EventSystem::current().Tap(gift.GetComponent<platform::RectTransform>()->WorldRect().center());
}

}  // namespace

// Would catch a tap taken before the gifts have landed, the first automatic opening at 10 s or moved by
// that tap, a wait not started again after a tap, a timer after the third opening, a prize shown out
// of the drawn order, and the screen left up or the machine hidden after the third prize has risen.
TEST_F(MachineSceneTest, RivaDeraGiftScreenOpensThreeGiftsByTapAndTimerInTheDrawnOrder) {
    Load(RegisterRivaDeraScene, kRivaDeraSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RivaDeraSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto screen = ui->bonusGame;
    Prizes drawn;
    screen->gameObject().SetActive(true);
    screen->StartRoutine(screen->StartBonusGame(drawn.result));
    frames.Tick();
    TapGift(*screen->gifts[0]);
    frames.Tick();
    EXPECT_EQ(screen->OpenedGifts(), 0) << "a tap before the gifts landed opened one";
    frames.Advance(10.8);
    EXPECT_TRUE(screen->AllGiftsLanded());
    EXPECT_EQ(screen->OpenedGifts(), 0) << "opened before 11 s";
    frames.Advance(0.3);
    ASSERT_EQ(screen->OpenedGifts(), 1) << "no automatic opening 11 s after the start";

    frames.Advance(4);
    std::size_t closed = 0;
    while (screen->gifts[closed]->IsDuringOpening() || screen->gifts[closed]->IsGiftOpened()) ++closed;
    TapGift(*screen->gifts[closed]);
    frames.Tick();
    ASSERT_EQ(screen->OpenedGifts(), 2);
    EXPECT_EQ(screen->gifts[closed]->label->text(), RivaDeraPrizeText(drawn.prizes[1])) << "not the second prize";
    TapGift(*screen->gifts[closed]);
    frames.Tick();
    EXPECT_EQ(screen->OpenedGifts(), 2) << "an opening gift opened again";
    frames.Advance(9.7);
    EXPECT_EQ(screen->OpenedGifts(), 2) << "the wait did not start again after the tap";
    frames.Advance(0.4);
    ASSERT_EQ(screen->OpenedGifts(), 3);
    ASSERT_TRUE(frames.TickUntilWithin([&] { return screen->Ended(); }, 20)) << "the screen never closed";
    EXPECT_EQ(screen->OpenedGifts(), 0) << "not reset";
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(screen->defaultScreenTransition->machineCanvasGroup->alpha(), 1.0f);
    for (const auto& gift : screen->gifts) EXPECT_FALSE(gift->IsGiftOpened() || gift->IsDuringOpening());
}

// Would catch the first gift tapped showing another prize than the first drawn.
TEST_F(MachineSceneTest, RivaDeraFirstGiftTappedShowsTheFirstPrize) {
    Load(RegisterRivaDeraScene, kRivaDeraSceneName);
    ASSERT_TRUE(scene);
    auto screen = dynamic_cast<RivaDeraSlotUI*>(scene->SlotUI.get())->bonusGame;
    Prizes drawn;
    screen->gameObject().SetActive(true);
    screen->StartRoutine(screen->StartBonusGame(drawn.result));
    ASSERT_TRUE(frames.TickUntilWithin([&] { return screen->AllGiftsLanded(); }, 10));
    TapGift(*screen->gifts[3]);
    frames.Tick();
    ASSERT_EQ(screen->OpenedGifts(), 1);
    EXPECT_EQ(screen->gifts[3]->label->text(), RivaDeraPrizeText(drawn.prizes[0]));
}

// Would catch a gift screen built with fewer than three gifts or without a colour set for each.
TEST_F(MachineSceneTest, RivaDeraGiftScreenOfTooFewGiftsOrColoursIsRefused) {
    auto parent = platform::GameObject::Create("Parent");
    const std::vector<GiftColor> three(3);
    EXPECT_THROW(BuildRivaDeraGiftScreen(parent, 2, three), std::invalid_argument);
    EXPECT_THROW(BuildRivaDeraGiftScreen(parent, 4, three), std::invalid_argument);
    EXPECT_TRUE(BuildRivaDeraGiftScreen(parent, 3, three));
}

// Scatters on the first three reels open the gifts on every paid round, and every gift makes reel 2
// wild. Would catch reel 2 left showing or its picture hidden in the free spins, a line hit through
// reel 2 not played on the picture, and the machine or the balance not back afterwards.
TEST_F(MachineSceneTest, RivaDeraWildReelCoversItsReelAndPlaysTheLineHitsThroughIt) {
    Rig(kRivaDeraConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {1, 1, 1, 0, 0});
        SetWeights(file, "base", "HOLLY", {0, 0, 0, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "SNOWMAN", {1, 1, 1, 1, 1});
        for (auto& prize : file["machine"]["bonusGameConfig"]["availablePrizes"]) {
            prize["type"] = "REEL_WILD";
            prize["bonusValue"] = 2;
        }
    });
    Load(RegisterRivaDeraScene, kRivaDeraSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<RivaDeraSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int pictureHits = 0;
    ui->WildReelSymbols().at(1)->onSymbolHit = [&] { ++pictureHits; };
    bool covered = false, replaced = false;
    completed = 0;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntilWithin(
        [&] {
            covered = covered || (ui->wildReelImages[1]->alpha() == 1.0f && ui->Reels()[2]->GetComponent<platform::CanvasGroup>()->alpha() == 0.0f);
            replaced = replaced || (!ui->DisplayedSymbols.empty() && ui->DisplayedSymbols[2][0] == ui->WildReelSymbols()[1]);
            return completed > 0;
        },
        300, 1.0 / 20));
    ASSERT_TRUE(full.RoundResult.at(0)->HasBonusGameResult());
    EXPECT_TRUE(covered) << "reel 2 was never covered by picture 1";
    EXPECT_TRUE(replaced) << "the displayed symbols of reel 2 were never the picture's";
    EXPECT_GT(pictureHits, 0) << "no line hit played the picture";
    EXPECT_FALSE(ui->bonusGame->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ui->bonusGame->defaultScreenTransition->machineCanvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
