// ZiviVizori's scene played against the loopback game server: a paid round that starts the bonus
// game, whose wilds stay as copies on the overlay over the spinning reels through the free spins,
// gliding to their new cells at the start of each, until the last free spin hands them back; the
// bonus look's fades and switch in their order and lengths; new badges growing one after another.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../../common/MachineSceneFixture.h"
#include "platform/engine/GameObject.h"
#include "slots/machines/ZiviVizori/ZiviVizoriRoundResult.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSlotController.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriScene.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriSlotUI.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriWildSymbolView.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

bool Near(platform::Vector2 a, platform::Vector3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }
// Whether the view covers the cell whose top centre is given (whatever its pivot: a hit pulse ending
// this frame still scales it about its centre).
bool OnCell(platform::Vector2 topCentre, const KVSlotSymbolView& view) {
    const auto centre = view.rectTransform().WorldRect().center();
    const float half = view.rectTransform().rect().height / 2;
    return std::abs(topCentre.x - centre.x) < 0.01f && std::abs(topCentre.y - half - centre.y) < 0.01f;
}

class ZiviVizoriSceneTest : public MachineSceneTest {
protected:
    ZiviVizoriSlotUI* Ui() const { return dynamic_cast<ZiviVizoriSlotUI*>(scene->SlotUI.get()); }
    const ZiviVizoriBonusGameBackgroundTransition& Background() const { return *Ui()->backgroundTransition; }
    float BonusLook() const { return Background().bonusGameOpaqueImages.front()->color().a; }
    // The paid round: a scatter on each of the first three reels, wilds filling the last two.
    void RigStartingRound(const std::vector<int>& freeSpinWilds) {
        Rig(kZiviVizoriConfigFile, [&](nlohmann::json& file) {
            ClearWeights(file, "base");
            SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0});
            SetWeights(file, "base", "BELL", {1, 1, 1, 0, 0});
            SetWeights(file, "base", "WILD", {0, 0, 0, 1, 1});
            ClearWeights(file, "freeSpins");
            SetWeights(file, "freeSpins", "PLUM", {1, 1, 1, 1, 1});
            SetWeights(file, "freeSpins", "WILD", freeSpinWilds);
        });
    }
};

}  // namespace

// Would catch copies lost, left on a reel while it spins, left where they were, bound to the wrong
// row or never handed back, and a balance not merged.
TEST_F(ZiviVizoriSceneTest, StickyWildsStayOverTheSpinningReelsThroughTheFreeSpins) {
    RigStartingRound({0, 1, 1, 1, 1});
    Load(RegisterZiviVizoriScene, kZiviVizoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->StickyReels().size(), 5u);
    const auto overlay = ui->StickyReels().front()->reelsOverlay;
    ASSERT_TRUE(overlay);
    std::vector<std::string> problems;
    std::size_t roundsStarted = 0;
    // At the start of each round: the copies the last round left, bound to its sticky grid's cells.
    ui->UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        const std::size_t presented = roundsStarted++;
        if (presented == 0 || presented >= full.RoundResult.size()) return;
        const auto& round = dynamic_cast<const ZiviVizoriRoundResult&>(*full.RoundResult[presented - 1]);
        const auto* grid = round.StickyWildsMatrix();
        if (grid == nullptr) return problems.push_back("no sticky grid in round " + std::to_string(presented - 1));
        std::size_t copies = 0;
        for (std::size_t x = 0; x < grid->size(); ++x)
            for (std::size_t y = 0; y < (*grid)[x].size(); ++y) {
                const auto& reel = ui->StickyReels()[x];
                const auto row = static_cast<std::int32_t>(y);
                if (!(*grid)[x][y]) continue;
                ++copies;
                const auto copy = reel->HasStickySymbolAt(row) ? reel->StickySymbols()[y] : platform::Ref<KVSlotSymbolView>{};
                const std::string where = " at " + std::to_string(x) + "," + std::to_string(y) + " after round " +
                                          std::to_string(presented - 1);
                if (!copy) {
                    problems.push_back("no copy" + where);
                    continue;
                }
                if (copy->SymbolInstance().Serial() != (*grid)[x][y]->SymbolInstance().Serial())
                    problems.push_back("another wild's copy" + where);
                // Over the reels: on the overlay, or lifted there by a hit whose pulse ends this frame.
                if (copy->gameObject().parent() == reel->gameObject().ref() ||
                    copy->gameObject().parent()->parent() == reel->gameObject().ref())
                    problems.push_back("copy on its reel" + where);
                if (!OnCell(ui->ReelSymbolPositions()[x][y], *copy))
                    problems.push_back("copy not on its cell" + where);
                const auto* wild = dynamic_cast<ZiviVizoriWildSymbolView*>(copy.get());
                const bool badge = wild && wild->multiplierText->gameObject().activeSelf();
                if (badge != ((*grid)[x][y]->Multiplier() > 1)) problems.push_back("badge wrong" + where);
            }
        if (copies != static_cast<std::size_t>(round.StickyWildsCount())) problems.push_back("copies miscounted");
    });

    TapSpinButton();
    const bool ok = TickUntilCompleted(1.0 / 20);
    ASSERT_TRUE(ok) << "the free spins never completed";
    EXPECT_TRUE(problems.empty()) << problems.front();

    ASSERT_GE(full.RoundResult.size(), 9u);  // three scatters pay 8 free spins
    const auto& start = dynamic_cast<const ZiviVizoriRoundResult&>(*full.RoundResult[0]);
    EXPECT_EQ(start.StickyWildsCount(), 6);
    EXPECT_EQ(SoundsPlayed("zivivizori_sticky_move"), full.RoundResult.size() - 1) << "one move sound per free spin";
    // The copies went back into the reels, the bonus look and strips ended, the balance is the server's.
    EXPECT_EQ(overlay->gameObject().childCount(), 0u);
    for (const auto& reel : ui->StickyReels()) {
        for (std::int32_t row = 0; row < reel->RowCount(); ++row) EXPECT_FALSE(reel->HasStickySymbolAt(row));
        EXPECT_EQ(reel->SymbolsProvider, scene->Assets().baseProvider.get());
    }
    EXPECT_EQ(BonusLook(), 0);
    EXPECT_EQ(ui->slotMachineFrameImage->sprite(), ui->slotFrameNormal);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    // The cells the copies glide to are where the reels show their own views.
    for (std::size_t x = 0; x < ui->StickyReels().size(); ++x) {
        const auto views = ui->StickyReels()[x]->VisibleSymbolViews();
        for (std::size_t y = 0; y < views.size(); ++y)
            EXPECT_TRUE(Near(ui->ReelSymbolPositions()[x][y], views[y]->rectTransform().position())) << x << "," << y;
    }
}

// Would catch the fades, the background switch or the frame out of order or of the wrong length, and
// a second request for the bonus look that leaves it.
TEST_F(ZiviVizoriSceneTest, TheBonusLookFadesOutSwitchesTheBackgroundAndFadesIn) {
    Load(RegisterZiviVizoriScene, kZiviVizoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    const double dt = 0.05;
    std::optional<double> hidden, switched, shown;
    for (int pass = 0; pass < 2; ++pass) {
        hidden.reset();
        switched.reset();
        shown.reset();
        ui->slotMachineFrameImage->SetSprite(ui->slotFrameNormal);
        ui->StartRoutine(ui->ChangeBonusGameUIState(true));
        for (double t = dt; t < 2.5; t += dt) {
            frames.Tick(1, dt);
            if (!hidden && ui->slotMachineCanvasGroup->alpha() == 0) hidden = t;
            if (hidden && !switched && ui->slotMachineFrameImage->sprite() == ui->slotFameBonus) switched = t;
            if (switched && !shown && ui->slotMachineCanvasGroup->alpha() == 1) shown = t;
            if (pass == 1) {
                EXPECT_EQ(BonusLook(), 1) << "the bonus look was left at " << t;
            }
        }
        ASSERT_TRUE(hidden && switched && shown) << pass;
        EXPECT_NEAR(*hidden, 0.5, 0.11) << pass;
        EXPECT_NEAR(*switched, 1.5, 0.16) << pass;
        EXPECT_NEAR(*shown, 2.0, 0.21) << pass;
        EXPECT_EQ(BonusLook(), 1);
        EXPECT_EQ(Background().bonusGameTransparentImages.front()->color().a, 0);
    }
    // The wide picture rests half its parent's width to the left in the bonus look.
    const auto& parent = *Background().backgroundParent;
    EXPECT_NEAR(Background().backgroundRT->position().x, -parent.rect().width * parent.localScale().x / 2, 0.01);

    // Duration 0: the normal look on the next update.
    bool done = false;
    ui->StartRoutine([](ZiviVizoriBonusGameBackgroundTransition& background, bool& ended) -> platform::Routine {
        co_await background.StartBonusGameTransition(false, 0);
        ended = true;
    }(*ui->backgroundTransition, done));
    frames.Tick(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(BonusLook(), 0);
}

// Would catch a badge shown for a multiplier of 1, not grown, without its sound, or the next new
// wild copied before the last one's badge has grown.
TEST_F(ZiviVizoriSceneTest, NewStickyWildsShowTheirBadgesOneAfterAnother) {
    Rig(kZiviVizoriConfigFile, [](nlohmann::json& file) {
        ClearWeights(file, "base");
        SetWeights(file, "base", "WILD", {1, 1, 1, 1, 1});
    });
    Load(RegisterZiviVizoriScene, kZiviVizoriSceneName);
    ASSERT_TRUE(scene);
    auto* ui = Ui();
    ASSERT_NE(ui, nullptr);
    const auto& reels = ui->StickyReels();
    using Wild = ZiviVizoriRoundResult::StickyWild;
    ZiviVizoriRoundResult::StickyGrid grid(5, std::vector<std::optional<Wild>>(3));
    grid[0][0].emplace(reels[0]->VisibleSymbolViews()[0]->SymbolInstance(), 4);
    grid[1][0].emplace(reels[1]->VisibleSymbolViews()[0]->SymbolInstance(), 4);
    grid[2][1].emplace(reels[2]->VisibleSymbolViews()[1]->SymbolInstance(), 1);

    ui->StartRoutine(ui->UpdateStickySymbols(&grid));
    frames.Tick(1, 0.01);
    ASSERT_TRUE(reels[0]->HasStickySymbolAt(0));
    const auto* first = dynamic_cast<ZiviVizoriWildSymbolView*>(reels[0]->StickySymbols()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->multiplierText->text(), "x4");
    EXPECT_TRUE(first->multiplierText->gameObject().activeSelf());
    EXPECT_FALSE(reels[1]->HasStickySymbolAt(0)) << "the second wild did not wait";
    frames.Advance(0.2, 0.01);
    EXPECT_LT(first->multiplierText->GetComponent<platform::RectTransform>()->localScale().x, 1.2f);
    EXPECT_FALSE(reels[1]->HasStickySymbolAt(0));
    frames.Advance(0.15, 0.01);
    EXPECT_TRUE(reels[1]->HasStickySymbolAt(0));
    EXPECT_FLOAT_EQ(first->multiplierText->GetComponent<platform::RectTransform>()->localScale().x, 1);
    frames.Advance(0.4, 0.01);
    ASSERT_TRUE(reels[2]->HasStickySymbolAt(1));
    const auto* plain = dynamic_cast<ZiviVizoriWildSymbolView*>(reels[2]->StickySymbols()[1].get());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->multiplierText->gameObject().activeSelf()) << "a wild of 1 shows no badge";
    EXPECT_EQ(SoundsPlayed("zivivizori_multiplier"), 2u);
}
