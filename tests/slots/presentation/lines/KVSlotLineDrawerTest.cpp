// The pay-line drawer: a drawn line runs through the centres of its cells on the screen, from a
// template placed at the centre of the first reel's first row; lines are copies that HideLines removes.
#include "slots/presentation/lines/KVSlotLineDrawer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "slots/presentation/lines/KvSlotLineRendererExtensions.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using game::KVSlotLineDrawer;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

// Width and height differ, so a mix-up of the two axes shows in the expected points. With the gap,
// neighbouring reels are 112 apart; rows are 80 apart.
constexpr Vector2 kCell{100, 80};
constexpr float kGap = 12;
constexpr int kRows = 3;

class LineDrawer : public ::testing::Test {
protected:
    // Builds a screen with five reels, a container holding the line template, and the drawer. The
    // drawer's object stays inactive until its template and containers are set and the template
    // has been positioned; then it is activated and Init passes the cell size.
    LineDrawer() {
        auto screen = GameObject::Create("Screen");
        screen->AddComponent<platform::RectTransform>()->SetSizeDelta({1200, 800});
        auto reels = GameObject::Create("Reels", screen);
        reels->AddComponent<platform::RectTransform>()->SetSizeDelta({1200, 800});
        layout = reels->AddComponent<platform::HorizontalLayoutGroup>();
        layout->spacing = kGap;
        // Reels centred on their positions, as a machine lays them out.
        for (int reel = 0; reel < 5; ++reel) {
            auto rect = GameObject::Create("Reel", reels)->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta({kCell.x, kCell.y * kRows});
            // The reels stand at x -224, -112, 0, 112 and 224. The height of 35 moves them off the
            // middle of the screen, so a line that ignored the reels' own position would miss the
            // cell centres.
            rect->SetAnchoredPosition({(reel - 2) * (kCell.x + kGap), 35});
            reelRects.push_back(rect);
        }
        lines = GameObject::Create("Lines", screen);
        lines->AddComponent<platform::RectTransform>()->SetSizeDelta({1200, 800});
        auto lineObject = GameObject::Create("Line", lines);
        lineObject->AddComponent<platform::RectTransform>();
        lineTemplate = lineObject->AddComponent<platform::LineRenderer>();
        // A width set on the template, which the test later expects on the drawn copy.
        lineTemplate->widthMultiplier = 6;

        auto drawerObject = GameObject::Create("Drawer", screen);
        drawerObject->SetActive(false);
        drawer = drawerObject->AddComponent<KVSlotLineDrawer>();
        drawer->lineRenderer = lineTemplate;
        drawer->linesContainer = lines;
        drawer->reelsContainer = layout;
        // Must follow the layout of the reels, since it reads the first one's rectangle. That reel
        // is 240 high and centred on y 35, so its top is at 155 and its first row's centre at 115,
        // measured from the middle of the container.
        drawer->UpdateLineRendererPosition(*reelRects.front(), kRows);
        drawerObject->SetActive(true);
        drawer->Init(kCell);
    }
    // The centre of cell (reel, row) on the screen.
    Vector2 CellCentre(int reel, int row) const {
        const auto r = reelRects[static_cast<std::size_t>(reel)]->WorldRect();
        // Rows count downwards from the top edge while y grows upwards, so the row offset is
        // subtracted: row 0 lies 40 below the top, row 2 lies 200 below it. This works from the
        // reel's rectangle alone, independent of the drawer's own calculation.
        return {r.x + r.width / 2, r.yMax() - kCell.y * (static_cast<float>(row) + 0.5f)};
    }

    testsupport::FrameDriver frames;
    Ref<platform::HorizontalLayoutGroup> layout;
    std::vector<Ref<platform::RectTransform>> reelRects;
    Ref<GameObject> lines;
    Ref<platform::LineRenderer> lineTemplate;
    Ref<KVSlotLineDrawer> drawer;
};

}  // namespace

TEST_F(LineDrawer, ALineRunsThroughTheCentresOfItsCells) {
    // The template is already hidden after the set-up, so it does not show up as a line of its
    // own.
    EXPECT_FALSE(lineTemplate->gameObject().activeSelf());
    // One row index per reel, from left to right, with row 0 at the top.
    const std::vector<std::int32_t> nodes{1, 1, 0, 1, 2};
    drawer->ShowLine(nodes);
    ASSERT_EQ(drawer->CurrentLines().size(), 1u);
    const auto& line = *drawer->CurrentLines().front();
    EXPECT_TRUE(line.gameObject().activeInHierarchy());
    EXPECT_EQ(line.gameObject().parent(), lines);
    EXPECT_FLOAT_EQ(line.widthMultiplier, 6);
    ASSERT_EQ(line.positionCount(), 5u);
    // Relative to the line: one reel and gap to the right per point, the third one row higher.
    EXPECT_EQ(line.GetPosition(0), (Vector3{0, -kCell.y, 0}));
    // Point 2 is two steps of 112 to the right, at x 224. Its y is 0 because the line's origin
    // lies in row 0; point 0, in row 1, is 80 lower.
    EXPECT_EQ(line.GetPosition(2), (Vector3{2 * (kCell.x + kGap), 0, 0}));
    EXPECT_FLOAT_EQ(line.GetPosition(2).y - line.GetPosition(0).y, kCell.y);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // The world position includes the transforms of the line and its parents, so this also
        // fails if the copy is placed wrongly while its local points are right.
        const auto world = line.GetWorldPosition(static_cast<std::size_t>(k));
        const auto centre = CellCentre(k, nodes[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(world.x, centre.x, 1e-3);
        EXPECT_NEAR(world.y, centre.y, 1e-3);
    }
}

TEST_F(LineDrawer, HideLinesRemovesEveryDrawnLineAndOnlyThose) {
    drawer->HideLines();  // nothing drawn: nothing happens
    const std::vector<std::int32_t> first{0, 0, 0, 0, 0};
    const std::vector<std::int32_t> second{2, 1, 0, 1, 2};
    drawer->ShowLine(first);
    drawer->ShowLine(second);
    // A copy of the list, because HideLines empties the drawer's own. The kept references later
    // show whether the line objects themselves are gone.
    auto drawn = drawer->CurrentLines();
    ASSERT_EQ(drawn.size(), 2u);
    frames.Tick();
    drawer->HideLines();
    EXPECT_TRUE(drawer->CurrentLines().empty());
    // The drawer's list is empty right after HideLines, but the objects are checked after a
    // further frame, in which their removal takes effect.
    frames.Tick();
    EXPECT_FALSE(drawn[0]);
    EXPECT_FALSE(drawn[1]);
    EXPECT_TRUE(lineTemplate);
    // The template lives in the same container as the copies, so the one child left is the
    // template itself.
    EXPECT_EQ(lines->childCount(), 1u);
    EXPECT_FALSE(lineTemplate->gameObject().activeSelf());
}

TEST_F(LineDrawer, WithoutATemplateNothingIsDrawnAndTheFaultLogged) {
    // The capture starts after the fixture's set-up, so the count below covers what is logged from
    // here on.
    testsupport::LogCapture log;
    drawer->lineRenderer = {};
    const std::vector<std::int32_t> nodes{1, 1, 1};
    drawer->ShowLine(nodes);
    EXPECT_TRUE(drawer->CurrentLines().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    // Hiding after a failed ShowLine must cope with an empty list as well.
    drawer->HideLines();
}
