// DaDadaDaraduvur's scene played against the loopback game server: a paid spin to the merged balance;
// a round with a bonus game, whose line wilds wear their look and badge (reused views none), whose
// lines over sticky cells animate the overlays, and after which the normal scenery and music are back
// with no overlay left; and the respin counter's crystals, which shrink one by one and all return.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../common/MachineSceneFixture.h"
#include "foundation/sound/SoundController.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurScene.h"
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurSlotUI.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

const WildMultiplierInfo* ValuesOf(const std::vector<WildMultiplierInfo>& wilds, const KVSlotSymbolView& view) {
    for (const auto& wild : wilds)
        if (!view.SymbolInstance().IsEmpty() && wild.InstanceId == view.SymbolInstance().Serial()) return &wild;
    return nullptr;
}

}  // namespace

TEST_F(MachineSceneTest, DaDadaDaraduvurPlaysAPaidSpinFromTheBoardToTheMergedBalance) {
    Load(RegisterDaDadaDaraduvurScene, kDaDadaDaraduvurSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DaDadaDaraduvurSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    const std::int64_t bet = scene->Controller().Bet;
    TapSpinButton();
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(300), 1.0 / 20));
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    const auto& round = dynamic_cast<const DaDadaDaraduvurRoundResult&>(*full.RoundResult.back());
    if (round.BonusGameResult() == nullptr) ExpectDisplayedSymbolsShow(round.FirstDraw, 5);
}

// Would catch line wilds without their look or badge, a reused view showing a stale badge, hits over
// sticky cells animating the reel symbol under the overlay, and the bonus scenery, music or overlays
// staying after the bonus game.
TEST_F(MachineSceneTest, DaDadaDaraduvurPlaysItsBonusGameOverTheOverlaysAndSwitchesBack) {
    Rig(kDaDadaDaraduvurConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "WILD", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "COOKIE", {2, 2, 2, 2, 2});
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "COOKIE", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "SOCK", {1, 1, 1, 1, 1});
    });
    auto managers = platform::GameObject::Create("Managers");
    managers->DontDestroyOnLoad();
    managers->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("default_music"));
    frames.Tick();
    Load(RegisterDaDadaDaraduvurScene, kDaDadaDaraduvurSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DaDadaDaraduvurSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    int paidHits = 0, badgeFaults = 0, bonusHits = 0, overOverlays = 0, staleBadges = 0;
    bool sawBonusScenery = false;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo& hit) {
        const auto& round = dynamic_cast<const DaDadaDaraduvurRoundResult&>(*full.RoundResult.at(0));
        const bool inBonus = !ui->StickyWilds().empty();
        for (const auto& reel : ui->DisplayedSymbols)
            for (const auto& view : reel) {
                auto* wild = dynamic_cast<NoMoreChrismtasWildSymbolView*>(view.get());
                if (wild == nullptr) continue;
                if (std::find(ui->StickyWilds().begin(), ui->StickyWilds().end(), view) != ui->StickyWilds().end()) continue;
                if (!inBonus) {
                    const auto* values = ValuesOf(round.MultipliersInfo, *wild);
                    badgeFaults += values == nullptr || !wild->BadgeShown() ||
                                   wild->multiplierText->text() != "X" + std::to_string(values->Multiplier) ||
                                   wild->symbolImage->sprite() != values->SymbolSprite();
                } else {
                    // The respins draw no new wild: every wild view on the reels stands under an overlay.
                    staleBadges += wild->BadgeShown() ? 1 : 0;
                }
            }
        if (!inBonus) {
            ++paidHits;
            return;
        }
        ++bonusHits;
        sawBonusScenery = sawBonusScenery || ui->InBonusScenery();
        for (const auto& [reel, row] : hit.HitPositions()) {
            const auto& shown = ui->DisplayedSymbols.at(static_cast<std::size_t>(reel)).at(static_cast<std::size_t>(row));
            for (const auto& overlay : ui->StickyWilds())
                if (overlay == shown) ++overOverlays;
        }
    });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil([&] { return completed > 0; }, std::chrono::seconds(600), 1.0 / 20));
    const auto& round = dynamic_cast<const DaDadaDaraduvurRoundResult&>(*full.RoundResult.at(0));
    ASSERT_NE(round.BonusGameResult(), nullptr);
    EXPECT_EQ(round.BonusGameResult()->BonusRounds.size(), 3u);
    EXPECT_GT(paidHits, 0);
    EXPECT_EQ(badgeFaults, 0);
    EXPECT_GT(bonusHits, 0);
    EXPECT_EQ(staleBadges, 0);
    EXPECT_GT(overOverlays, 0);
    EXPECT_TRUE(sawBonusScenery);
    EXPECT_FALSE(ui->InBonusScenery());
    EXPECT_TRUE(ui->StickyWilds().empty());
    EXPECT_EQ(ui->stickyLayer->gameObject().childCount(), 0u);
    EXPECT_TRUE(ui->normalGameBackground->activeSelf());
    EXPECT_FALSE(ui->bonusGameBackground->activeSelf());
    EXPECT_FALSE(ui->bonusGameForeground->activeSelf());
    const auto& audio = frames.engine().Service<platform::Audio>();
    ASSERT_TRUE(audio.music());
    EXPECT_EQ(audio.music()->clip, "default_music");
    bool bonusMusic = false;
    for (const auto& track : audio.musicStarts()) bonusMusic = bonusMusic || track.clip == "dadadadaraduvur_bonus_music";
    EXPECT_TRUE(bonusMusic);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

TEST_F(MachineSceneTest, DaDadaDaraduvurCrystalsShrinkOneByOneAndAllReturnWithANewWild) {
    Load(RegisterDaDadaDaraduvurScene, kDaDadaDaraduvurSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<DaDadaDaraduvurSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->freeSpinsCrystals.size(), 3u);
    const auto scales = [&] {
        std::vector<float> out;
        for (const auto& crystal : ui->freeSpinsCrystals) out.push_back(crystal->localScale().x);
        return out;
    };
    ui->UpdateFreespins(2);
    frames.Advance(0.5);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 0}));
    ui->UpdateFreespins(1);
    frames.Advance(0.5);
    EXPECT_EQ(scales(), (std::vector<float>{1, 0, 0}));
    ui->UpdateFreespins(3);
    frames.Advance(1);
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1}));
}
