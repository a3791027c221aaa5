// The line-group presenter: the hits of one symbol are shown together, their lines drawn at once,
// their shared cells animated once, and one hit published per group before its animation starts.
#include "slots/presentation/presenters/KvSlotLineGroupHitAnimator.h"

#include "HitPresenterFixture.h"

using namespace presentertest;
using game::KvSlotLineGroupHitAnimator;

namespace {

class LineGroups : public HitPresenterTest {};

struct Published {
    double at;
    const SlotSymbol* symbol;
    std::vector<SlotPosition> positions;
    std::size_t linesShown;
    int sharedCellHitsSoFar;
};

}  // namespace

TEST_F(LineGroups, HitsOfOneSymbolAreShownTogetherOnce) {
    auto presenter = Presenter<KvSlotLineGroupHitAnimator>(true);
    std::vector<Published> published;
    presenter->OnLineHitObservable().Subscribe([&](const HitInfo& hit) {
        published.push_back({now, hit.HitSymbol(), hit.HitPositions(), LinesShown(), HitsOf(1, 1)});
    });
    // A on the middle line and on the vee share the cell (1, 1); B on the top line comes between them.
    Run(presenter->ShowLineHits({LineHit(middle, 3, a), LineHit(top, 3, b), LineHit(vee, 3, a)}, grid));
    AdvanceTo(0.3);
    EXPECT_EQ(HitsOf(1, 1), 1);
    EXPECT_TRUE(Lifted(2, 2));
    EXPECT_FLOAT_EQ(Alpha(1, 0), 0.4f);  // B's cells are not part of A's group
    RunToEnd();

    EXPECT_NEAR(now, 1.24, 0.025);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].symbol, &a);
    EXPECT_EQ(published[0].positions, (std::vector<SlotPosition>{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 2}}));
    EXPECT_EQ(published[0].linesShown, 2u);
    EXPECT_EQ(published[0].sharedCellHitsSoFar, 0);  // published before the animation starts
    EXPECT_NEAR(published[1].at, 0.62, 0.025);
    EXPECT_EQ(published[1].symbol, &b);
    EXPECT_EQ(published[1].positions, (std::vector<SlotPosition>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(published[1].linesShown, 1u);
    EXPECT_EQ(LinesShown(), 0u);
    EXPECT_EQ(HitsOf(1, 1), 1);
    EXPECT_EQ(HitsOf(1, 0), 1);
}
