// The outline drawer: a group of cells is framed along its border only, one segment per open side,
// each a copy of the template in world coordinates; HideOutline removes them.
#include "slots/presentation/lines/KVSlotOutlineDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "slots/presentation/symbols/SymbolViewFixture.h"
#include "support/FrameDriver.h"

using game::KVSlotOutlineDrawer;
using game::SlotPosition;
using game::SymbolViewsGrid;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Vector2 kCell{100, 80};

class Outlines : public ::testing::Test {
protected:
    // Builds a grid of three reels by three rows, indexed by reel and then row, along with an
    // inactive segment template, an empty container for the copies and the drawer that uses them.
    Outlines() {
        auto screen = GameObject::Create("Screen");
        screen->AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 600});
        // Cells touching each other: reels without gaps, so every border is shared exactly.
        const auto view = symboltest::ViewTemplate(kCell);
        for (int reel = 0; reel < 3; ++reel) {
            auto reelObject = GameObject::Create("Reel", screen);
            auto rect = reelObject->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta({kCell.x, kCell.y * 3});
            // The step between reels equals the cell width, so the right edge of one cell is the
            // left edge of the next.
            rect->SetAnchoredPosition({reel * kCell.x, 0});
            grid.emplace_back();
            for (int row = 0; row < 3; ++row) {
                auto v = view.Instantiate(reelObject);
                // Rows sit at y 120, 40 and -40, one cell height apart, so row 0 is the top one
                // and vertical neighbours touch.
                v->rectTransform().SetAnchoredPosition({0, kCell.y * 1.5f - kCell.y * row});
                grid.back().push_back(v);
            }
        }
        auto segmentObject = GameObject::Create("Segment", screen);
        // The template stands away from the origin. If its offset were added to the segment ends,
        // they would miss the cell corners by 40 in both directions.
        segmentObject->AddComponent<platform::RectTransform>()->SetAnchoredPosition({40, 40});
        auto segment = segmentObject->AddComponent<platform::LineRenderer>();
        // The template is inactive, so a copy has to be switched on to be visible; Drawn checks
        // that.
        segmentObject->SetActive(false);
        container = GameObject::Create("Outlines", screen);
        drawer = GameObject::Create("Drawer", screen)->AddComponent<KVSlotOutlineDrawer>();
        drawer->lineRenderer = segment;
        drawer->linesContainer = container;
    }
    struct Segment {
        Vector2 from;
        Vector2 to;
    };
    // Turns the drawer's lines into pairs of world points, in the drawer's order, and checks on
    // the way that each line has exactly two points and is active.
    std::vector<Segment> Drawn() const {
        std::vector<Segment> out;
        for (const auto& line : drawer->Lines()) {
            EXPECT_EQ(line->positionCount(), 2u);
            EXPECT_TRUE(line->gameObject().activeSelf());
            out.push_back({line->GetWorldPosition(0).xy(), line->GetWorldPosition(1).xy()});
        }
        return out;
    }

    testsupport::FrameDriver frames;
    SymbolViewsGrid grid;
    Ref<GameObject> container;
    Ref<KVSlotOutlineDrawer> drawer;
};

// World corners and line points are reached through different float calculations, so they are
// compared with a small tolerance.
bool Near(Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

}  // namespace

TEST_F(Outlines, OnlyTheOpenSidesOfTheGroupAreDrawn) {
    struct Case {
        const char* name;
        std::vector<SlotPosition> cells;
        std::size_t segments;
    };
    // A group has four sides per cell, less two for each border shared inside it. Two cells side
    // by side give 8 - 2 = 6; the L has three cells and two shared borders, so 12 - 4 = 8.
    const Case cases[] = {
        {"one cell", {{1, 1}}, 4},
        {"side by side", {{0, 0}, {1, 0}}, 6},
        {"an L", {{0, 0}, {0, 1}, {1, 1}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawer->ShowOutline(c.cells, grid, kCell);
        const auto segments = Drawn();
        EXPECT_EQ(segments.size(), c.segments);
        // No segment runs along a border two cells of the group share.
        for (const auto& cell : c.cells)
            for (const auto& other : c.cells) {
                // Lets through just the pairs where the other cell is the right-hand neighbour in
                // the same row, which also keeps a pair from being checked twice. Borders between
                // rows are covered by the segment count.
                if (other.first != cell.first + 1 || other.second != cell.second) continue;
                const auto corners = grid[static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)]
                                         ->rectTransform()
                                         .GetWorldCorners();
                // Corner 2 is the cell's top right, where a segment down the shared border would
                // start. The x comparison limits the check to vertical segments, because the
                // neighbour's top side rightly starts at the same point and runs to the right.
                for (const auto& s : segments) EXPECT_FALSE(Near(s.from, corners[2].xy()) && s.to.x == s.from.x);
            }
        drawer->HideOutline();
        EXPECT_TRUE(drawer->Lines().empty());
        frames.Tick();
        // The list empties at once, while the objects leave the container by the next tick. The
        // next case therefore starts with an empty container.
        EXPECT_EQ(container->childCount(), 0u);
    }
}

// One cell gets a box on its view's corners: top and bottom to the right, left and right downwards,
// in world coordinates, the template itself untouched.
TEST_F(Outlines, OneCellIsFramedOnItsViewsCorners) {
    // A cell away from reel 0, so a drawer that left out the reel's offset of 200 would frame the
    // wrong place.
    drawer->ShowOutline({{2, 0}}, grid, kCell);
    const auto corners = grid[2][0]->rectTransform().GetWorldCorners();
    const Vector2 bottomLeft = corners[0].xy(), topLeft = corners[1].xy(), topRight = corners[2].xy();
    const auto segments = Drawn();
    ASSERT_EQ(segments.size(), 4u);
    // The checks go by index, so they fix the order as well as the geometry: top, bottom, left,
    // right. Horizontal sides are 100 long and vertical ones 80, which would reveal swapped
    // dimensions.
    EXPECT_TRUE(Near(segments[0].from, topLeft) && Near(segments[0].to, topLeft + Vector2{kCell.x, 0}));
    EXPECT_TRUE(Near(segments[1].from, bottomLeft) && Near(segments[1].to, bottomLeft + Vector2{kCell.x, 0}));
    EXPECT_TRUE(Near(segments[2].from, topLeft) && Near(segments[2].to, topLeft - Vector2{0, kCell.y}));
    EXPECT_TRUE(Near(segments[3].from, topRight) && Near(segments[3].to, topRight - Vector2{0, kCell.y}));
    EXPECT_FALSE(drawer->lineRenderer->gameObject().activeSelf());
    // The points are set on the copies, so the template still has none.
    EXPECT_EQ(drawer->lineRenderer->positionCount(), 0u);
}
