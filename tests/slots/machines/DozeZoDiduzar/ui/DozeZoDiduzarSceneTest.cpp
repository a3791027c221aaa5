// DozeZoDiduzar's scene played against the loopback game server: a paid spin to the merged balance; a
// bonus round whose multiplier text reads "X{m}" from the screen's entry, whose added free spins are
// reported once the wheels have stopped, and whose chain ends with the base weights back; premium
// symbols backed; and the tick, silent for its first segment change and for changes under 0.1 s apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarRoundResult.h"
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarScene.h"
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

DozeZoDiduzarSlotUI* UiOf(const platform::Ref<SlotMachineScene>& scene) {
    return dynamic_cast<DozeZoDiduzarSlotUI*>(scene->SlotUI.get());
}

}  // namespace

TEST_F(MachineSceneTest, DozeZoDiduzarPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDozeZoDiduzarScene, kDozeZoDiduzarSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->MultiplierGroup()->alpha(), 0.0f);
    TapSpinButton();
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    for (const auto& reel : ui->DisplayedSymbols)
        for (const auto& view : reel) {
            auto* symbol = dynamic_cast<DozeZoDiduzarSymbolView*>(view.get());
            ASSERT_NE(symbol, nullptr);
            EXPECT_FLOAT_EQ(symbol->symbolBackground->color().a, symbol->Symbol()->isPremiumSymbol ? 1.0f : 0.0f);
        }
}

// Would catch the multiplier shown late or not at all, the added spins reported before the wheels
// stop, and the free-spin weights kept after the chain.
TEST_F(MachineSceneTest, DozeZoDiduzarShowsTheMultiplierFromTheEntryAndTheAddedSpinsOnceTheWheelsStop) {
    Rig(kDozeZoDiduzarConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "BONUS", {1, 0, 0, 0, 0});
        SetWeights(file, "base", "CHERRY", {0, 1, 1, 1, 1});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "CHERRY", {1, 1, 1, 1, 1});
        for (auto& segment : file["machine"]["multipliersWheel"]["wheelSegments"]) segment["rewardComponents"][0]["rewardValue"] = 3;
        for (auto& segment : file["machine"]["freeSpinsWheel"]["wheelSegments"]) segment["rewardComponents"][0]["rewardValue"] = 2;
    });
    Load(RegisterDozeZoDiduzarScene, kDozeZoDiduzarSceneName);
    ASSERT_TRUE(scene);
    auto* ui = UiOf(scene);
    ASSERT_NE(ui, nullptr);
    std::vector<std::int64_t> reported;
    ui->UiEvents().OnFreeSpinsCountUpdated.Subscribe([&](std::int64_t n) { reported.push_back(n); });
    bool sawX3WhileTurning = false, reportedBeforeStop = false;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntilWithin(
        [&] {
            const bool screenIn = ui->bonusGameUI->gameObject().activeSelf();
            if (screenIn && ui->multiplierValueText->text() == "X3" && ui->MultiplierGroup()->alpha() == 1.0f)
                sawX3WhileTurning = true;
            if (screenIn && std::find(reported.begin(), reported.end(), 2) != reported.end()) reportedBeforeStop = true;
            return completed > 0;
        },
        200, 1.0 / 20));
    EXPECT_TRUE(sawX3WhileTurning);
    EXPECT_FALSE(reportedBeforeStop);
    const auto& first = dynamic_cast<const DozeZoDiduzarRoundResult&>(*full.RoundResult.at(0));
    EXPECT_EQ(first.CoinsMultiplier, 3);
    EXPECT_EQ(first.AdditionalFreeSpins, 2);
    ASSERT_EQ(full.RoundResult.size(), 3u);
    EXPECT_NE(std::find(reported.begin(), reported.end(), 2), reported.end());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    frames.Advance(1);
    EXPECT_FLOAT_EQ(ui->MultiplierGroup()->alpha(), 0.0f) << "faded after the last free spin";
    for (const auto& reel : ui->Reels()) EXPECT_EQ(reel->SymbolsProvider, scene->Controller().SymbolsProvider());
}

// Would catch a tick for the scene's first settling, and clicks faster than the interval allows.
TEST_F(MachineSceneTest, DozeZoDiduzarTickIsSilentFirstAndForChangesUnderATenthApart) {
    Load(RegisterDozeZoDiduzarScene, kDozeZoDiduzarSceneName);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(UiOf(scene)->bonusGameUI->wheel->gameObject().GetComponent<DozeZoDiduzarWheelTickSound>());
    // A tick of its own beside a disc at 0 degrees, so the test sets every change.
    auto object = platform::GameObject::Create("TickedWheel");
    auto disc = object->AddComponent<platform::RectTransform>();
    auto tick = object->AddComponent<DozeZoDiduzarWheelTickSound>();
    tick->tickAudioClip = platform::MakeClip("dozezodiduzar_wheel_tick");
    tick->wheelRectTransform = disc;
    frames.Tick(1, 0.2);
    const std::size_t before = SoundsPlayed("dozezodiduzar_wheel_tick");
    disc->SetLocalRotationZ(45);  // the first change
    frames.Tick(1, 0.2);
    EXPECT_EQ(SoundsPlayed("dozezodiduzar_wheel_tick"), before);
    disc->SetLocalRotationZ(90);
    frames.Tick(1, 0.2);
    EXPECT_EQ(SoundsPlayed("dozezodiduzar_wheel_tick"), before + 1);
    disc->SetLocalRotationZ(135);  // 0.05 s later
    frames.Tick(1, 0.05);
    EXPECT_EQ(SoundsPlayed("dozezodiduzar_wheel_tick"), before + 1);
    frames.Tick(1, 0.1);
    EXPECT_EQ(SoundsPlayed("dozezodiduzar_wheel_tick"), before + 2) << "the change is heard once the interval has passed";
}
