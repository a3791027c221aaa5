// ZuDeruvuzaDarezi's scene played against the loopback game server: a paid spin whose gnome meets the
// wilds plays its free spins to the merged balance, with the reels on the free-spin draw during them
// and on the base draw after; a bought bonus game plays its free spins too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziSlotController.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScene.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

// The first reel holds gnomes (and queens, for the bought draw that leaves gnomes out) and the second
// wilds: every paid round is a bonus game hit that reaches
// the first stage with its five wilds (5 + 2 free spins); the free-spin draw holds no wild, so the
// chain ends after seven free spins.
TEST_F(MachineSceneTest, ZuDeruvuzaDareziPlaysAPaidBonusGameAndABoughtOneToTheMergedBalance) {
    Rig(kZuDeruvuzaDareziConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "GNOME", {1000, 0, 0, 0, 0});
        SetWeights(file, "base", "WILD", {0, 1, 0, 0, 0});
        SetWeights(file, "base", "QUEEN", {1, 0, 1, 1, 1});
        SetWeights(file, "freeSpins", "WILD", {0, 0, 0, 0, 0});
    });
    Load(RegisterZuDeruvuzaDareziScene, kZuDeruvuzaDareziSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ZuDeruvuzaDareziSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto& controller = dynamic_cast<ZuDeruvuzaDareziSlotController&>(scene->Controller());

    const std::int64_t before = Coins();
    TapSpinButton();
    EXPECT_EQ(Coins(), before - controller.Bet);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_EQ(full.RoundResult.size(), 8u);
    const auto& paid = dynamic_cast<const ZuDeruvuzaDareziRoundResult&>(*full.RoundResult.front());
    EXPECT_TRUE(paid.IsBonusGameHit);
    EXPECT_EQ(paid.WonFreeSpins(), 7);
    EXPECT_EQ(ui->CurrentlyDisplayedFreeSpinsCount(), 0);
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, controller.SymbolsProvider());

    completed = 0;
    controller.OnBonusGamePurchasePackageSelected(0);
    frames.Tick();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the bought spin never completed";
    EXPECT_TRUE(full.PurchasedBonusGame);
    EXPECT_GT(full.RoundResult.size(), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}


class ZuDeruvuzaDareziGnomeSceneTest : public MachineSceneTest {
protected:
    // The gnome on the first reel and one wild on each reel the mask names (the wild drawn once per
    // reel), queens elsewhere; the free-spin draw the same with its own mask and no gnome.
    static void GnomeAndOneWildPerReel(nlohmann::json& file, std::vector<int> baseWilds, std::vector<int> freeSpinWilds) {
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "WILD") symbol["isOneInstancePerReel"] = true;
        ClearWeights(file, "base");
        SetWeights(file, "base", "GNOME", {1000, 0, 0, 0, 0});
        SetWeights(file, "base", "WILD", baseWilds);
        SetWeights(file, "base", "QUEEN", {1, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "WILD", freeSpinWilds);
        SetWeights(file, "freeSpins", "QUEEN", {1, 1, 1, 1, 1});
    }
    void Open() {
        Load(RegisterZuDeruvuzaDareziScene, kZuDeruvuzaDareziSceneName);
        ASSERT_TRUE(scene);
        ui = dynamic_cast<ZuDeruvuzaDareziSlotUI*>(scene->SlotUI.get());
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->collectedWildsScreen && ui->gnomeSymbolSizeScreen && ui->screenGate);
    }
    std::vector<float> Lights() const {
        std::vector<float> lights;
        for (const auto& diode : ui->collectedWildsScreen->Diodes()) lights.push_back(diode->Light());
        return lights;
    }
    ZuDeruvuzaDareziSlotUI* ui = nullptr;
};

// Would catch wilds lit from the wrong end or outside the first stage's block, a bonus game hit that
// does not put its free spins on the board, or a gate or picture moved before any stage is reached.
TEST_F(ZuDeruvuzaDareziGnomeSceneTest, APaidHitWithTwoWildsLightsTwoLightsFromTheRightOfTheBlockAndShowsFiveFreeSpins) {
    Rig(kZuDeruvuzaDareziConfigFile, [](nlohmann::json& file) {
        GnomeAndOneWildPerReel(file, {0, 1000, 1000, 0, 0}, {0, 0, 0, 0, 0});
    });
    Open();
    // Six lights (the last stage's six wilds), the first stage's three active in the middle.
    ASSERT_EQ(ui->collectedWildsScreen->MaxCount(), 6);
    EXPECT_EQ(ui->collectedWildsScreen->CurrentCheckpointsCount(), 3);
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return ui->collectedWildsScreen->LitCount() == 2; }, std::chrono::seconds(30), 1.0 / 30));
    EXPECT_EQ(ui->CurrentlyDisplayedFreeSpinsCount(), 5);
    // The second light's fade-in.
    frames.Tick(15, 1.0 / 30);
    EXPECT_EQ(Lights(), (std::vector<float>{0, 0, 0, 1, 1, 0}));
    EXPECT_TRUE(ui->collectedWildsScreen->IsActive(2) && !ui->collectedWildsScreen->IsActive(1) &&
                !ui->collectedWildsScreen->IsActive(5));
    ASSERT_NE(ui->CurrentGrowingGnomeSymbolView(), nullptr);
    EXPECT_EQ(ui->screenGate->State(), SlotZuDeruvuzaDareziMachineScreenGate::GateState::OPEN);
    EXPECT_EQ(ui->gnomeSymbolSizeScreen->ShownSize(), 0);
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";
}

// Would catch a stage that does not flash and reset the lights, step the picture, add its spins or
// grow the gnome; growth steps run together or without the gate at full size; a square grown off the
// screen; or a bonus game that leaves its lights, picture, gnome or free-spin strips behind.
TEST_F(ZuDeruvuzaDareziGnomeSceneTest, StagesGrowTheGnomeStepByStepWithTheGateAtFullSizeAndTheLastFreeSpinPutsAllBack) {
    Rig(kZuDeruvuzaDareziConfigFile, [](nlohmann::json& file) {
        GnomeAndOneWildPerReel(file, {0, 1000, 1000, 0, 0}, {1000, 1000, 1000, 1000, 1000});
        for (auto& stage : file["machine"]["bonusGameStagesConfiguration"]) {
            stage["numberOfRequiredWildsToReachStage"] = 1;
            stage["awardedFreeSpinsForReachStage"] = 1;
        }
    });
    Open();
    auto& controller = dynamic_cast<ZuDeruvuzaDareziSlotController&>(scene->Controller());
    const float w = ui->SymbolSize().x;
    const double dt = 1.0 / 60;

    struct Frame {
        double t;
        float width;
        bool closed;
    };
    std::vector<Frame> record;
    bool flashed = false;
    std::int64_t mostFreeSpinsShown = 0;
    std::int32_t largestPicture = 0;
    bool fullSizeOnTheScreen = false;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            const auto* view = ui->CurrentGrowingGnomeSymbolView();
            record.push_back({static_cast<double>(record.size()) * dt, view ? view->rectTransform().sizeDelta().x : 0.0f,
                              ui->screenGate->State() == SlotZuDeruvuzaDareziMachineScreenGate::GateState::CLOSE});
            for (const auto& diode : ui->collectedWildsScreen->Diodes())
                flashed = flashed || (diode->flashingAnimation && diode->flashingAnimation->IsFlashing());
            mostFreeSpinsShown = std::max(mostFreeSpinsShown, ui->CurrentlyDisplayedFreeSpinsCount());
            largestPicture = std::max(largestPicture, ui->gnomeSymbolSizeScreen->ShownSize());
            if (view && view->ReachedMaxSize() && view->rectTransform().sizeDelta().x >= 5 * w - 0.5f) {
                const auto& rect = view->rectTransform();
                const auto size = rect.sizeDelta();
                const float left = rect.anchoredPosition().x - rect.pivot().x * size.x;
                const float top = rect.anchoredPosition().y + (1 - rect.pivot().y) * size.y;
                fullSizeOnTheScreen = std::abs(left) < 0.5f && std::abs(top) < 0.5f;
            }
            return completed > 0;
        },
        std::chrono::seconds(60), dt))
        << "the spin never completed";

    // The paid round grew the gnome 1 -> 3 and the first free spin 3 -> 5.
    const auto& paid = dynamic_cast<const ZuDeruvuzaDareziRoundResult&>(*full.RoundResult.front());
    ASSERT_TRUE(paid.IsBonusGameHit);
    ASSERT_EQ(paid.WildsCollections.back().GnomeSymbolSizeAfterWildsCollection, 3);
    const auto& first = dynamic_cast<const ZuDeruvuzaDareziRoundResult&>(*full.RoundResult[1]);
    ASSERT_EQ(first.WildsCollections.back().GnomeSymbolSizeAfterWildsCollection, 5);

    EXPECT_TRUE(flashed) << "a reached stage never flashed the lights";
    EXPECT_EQ(largestPicture, 5);
    EXPECT_GE(mostFreeSpinsShown, 5 + 2) << "the stages' free spins never reached the board";
    const auto reached = [&](float width) {
        for (const auto& frame : record)
            if (frame.width >= width - 0.5f) return frame.t;
        return -1.0;
    };
    double closedAt = -1;
    double openedAt = -1;
    for (const auto& frame : record) {
        if (frame.closed && closedAt < 0) closedAt = frame.t;
        if (!frame.closed && closedAt >= 0 && openedAt < 0) openedAt = frame.t;
    }
    ASSERT_GT(reached(4 * w), 0) << "the gnome never reached size 4";
    ASSERT_GT(closedAt, 0) << "the gate never closed";
    ASSERT_GT(openedAt, 0) << "the gate never opened again";
    EXPECT_NEAR(closedAt - reached(4 * w), 0.3, 3 * dt) << "the two growth steps are not 0.3 s apart";
    EXPECT_GT(reached(5 * w), closedAt) << "the gnome took its full size before the gate closed";
    EXPECT_LT(reached(5 * w), openedAt);
    EXPECT_TRUE(fullSizeOnTheScreen) << "the full-size square does not cover the screen from its corner";

    // The last free spin put everything back.
    frames.Tick(30, 1.0 / 30);
    EXPECT_EQ(ui->CurrentGrowingGnomeSymbolView(), nullptr);
    EXPECT_EQ(ui->collectedWildsScreen->LitCount(), 0);
    EXPECT_EQ(ui->collectedWildsScreen->CurrentCheckpointsCount(), 1);
    for (const auto light : Lights()) EXPECT_EQ(light, 0.0f);
    EXPECT_EQ(ui->gnomeSymbolSizeScreen->ShownSize(), 0);
    EXPECT_EQ(ui->gnomeSymbolSizeScreen->screen->sprite(), ui->gnomeSymbolSizeScreen->gnomeSymbolSizeRepresentations.front());
    EXPECT_EQ(ui->screenGate->State(), SlotZuDeruvuzaDareziMachineScreenGate::GateState::OPEN);
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, controller.SymbolsProvider());
}

// Would catch a wild shown by another view stalling the collection (every later light left dark)
// instead of being logged and passed over, and a second bonus game hit leaving the first gnome on the
// screen beside the new one.
TEST_F(ZuDeruvuzaDareziGnomeSceneTest, ABadWildIsLoggedAndPassedOverAndASecondHitReplacesTheGnome) {
    Rig(kZuDeruvuzaDareziConfigFile, [](nlohmann::json& file) {
        GnomeAndOneWildPerReel(file, {0, 1000, 1000, 0, 0}, {0, 0, 0, 0, 1000});
    });
    Open();
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted(1.0 / 20)) << "the paid spin never completed";
    // The last free spin left a wild on the last reel and queens elsewhere.
    ui->UpdateVisibleSymbols();
    std::vector<SlotPosition> wilds;
    std::optional<SlotPosition> other;
    for (std::size_t x = 0; x < ui->DisplayedSymbols.size(); ++x)
        for (std::size_t y = 0; y < 5 && y < ui->DisplayedSymbols[x].size(); ++y) {
            const SlotPosition cell{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
            if (dynamic_cast<ZuDeruvuzaDareziWildSymbolView*>(ui->DisplayedSymbols[x][y].get()) != nullptr)
                wilds.push_back(cell);
            else if (!other)
                other = cell;
        }
    ASSERT_TRUE(other);
    ZuDeruvuzaDareziRoundResult round;
    round.WildPositionsInBonusGameRound = {*other};
    WildCollector step;
    step.CollectedWilds = 2;
    step.GnomeSymbolSizeAfterWildsCollection = 1;
    round.WildsCollections = {step};
    ASSERT_FALSE(wilds.empty()) << "no wild left on the screen";
    round.WildPositionsInBonusGameRound.push_back(wilds.front());
    const auto litBefore = ui->collectedWildsScreen->LitCount();
    ui->StartRoutine(ui->StartWildCollectingSequence(round));
    frames.Tick(60, 1.0 / 30);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, ZuDeruvuzaDareziSlotUI::BadWildPositionError) ||
                logs.Contains(platform::LogLevel::Error, ZuDeruvuzaDareziSlotUI::BadWildPositionError));
    EXPECT_EQ(ui->collectedWildsScreen->LitCount(), litBefore + 1) << "the wild after the bad one was not collected";

    ui->SpawnGrowingGnomeSymbolView({0, 0});
    auto* first = ui->CurrentGrowingGnomeSymbolView();
    ASSERT_NE(first, nullptr);
    ui->SpawnGrowingGnomeSymbolView({2, 2});
    frames.Tick();
    EXPECT_EQ(ui->growingGnomeSymbolContainer->gameObject().childCount(), 1u);
    ASSERT_NE(ui->CurrentGrowingGnomeSymbolView(), nullptr);
    EXPECT_NE(ui->CurrentGrowingGnomeSymbolView(), first);
}

// Would catch lights outside the middle block, a start count above the lights taken instead of
// refused, or the lit count running past the block.
TEST_F(ZuDeruvuzaDareziGnomeSceneTest, TheLightsKeepTheirBlockInTheMiddleAndRefuseMoreStartLightsThanThereAre) {
    Open();
    auto& lights = *ui->collectedWildsScreen;
    lights.Init(5, 2);
    std::vector<bool> active;
    for (std::size_t i = 0; i < 5; ++i) active.push_back(lights.IsActive(i));
    EXPECT_EQ(active, (std::vector<bool>{false, false, true, true, false}));
    EXPECT_TRUE(lights.Diodes()[2]->gameObject().activeSelf());
    EXPECT_FALSE(lights.Diodes()[0]->gameObject().activeSelf());
    lights.SetStartCheckpointsCount(6);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, SlotZuDeruvuzaDareziCollectedWildsScreen::TooManyCheckpointsError));
    EXPECT_EQ(lights.CurrentCheckpointsCount(), 2);
    for (int i = 0; i < 4; ++i) lights.Increment(0.1f);
    EXPECT_EQ(lights.LitCount(), 2);
    frames.Tick(10);
    EXPECT_EQ(Lights(), (std::vector<float>{0, 0, 1, 1, 0}));
    lights.ChangeCheckpointsCount(4, 0.3f);
    frames.Tick(30);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lights.Diodes()[i]->gameObject().activeSelf(), i >= 1) << i;
}
