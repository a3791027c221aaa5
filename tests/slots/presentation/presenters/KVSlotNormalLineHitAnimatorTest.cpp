// The pay-line presenter: hits one at a time with their lines, each published once its animation has
// started, the views lifted above the reels for the pulse and put back in place afterwards.
#include "slots/presentation/presenters/KVSlotNormalLineHitAnimator.h"

#include <algorithm>
#include <string>

#include "HitPresenterFixture.h"

using namespace presentertest;
using game::KVSlotNormalLineHitAnimator;

namespace {

class PayLines : public HitPresenterTest {};

struct Published {
    double at;
    std::vector<SlotPosition> positions;
    float duration;
    bool lastViewHit;
    bool lastViewLifted;
    std::size_t linesShown;
    std::size_t lineNodes;
};

}  // namespace

// Three hits at the default 0.6 s: each is shown 0.6 s and the next starts 0.02 s later, so the
// routine lasts 1.86 s with exactly one line on the screen at a time and none afterwards.
TEST_F(PayLines, ThreeHitsAreShownOneAtATimeWithTheirLines) {
    auto presenter = Presenter<KVSlotNormalLineHitAnimator>();
    std::vector<Published> published;
    std::vector<std::string> order;
    presenter->OnLineHitObservable().Subscribe([&](const HitInfo& hit) {
        order.push_back("stream");
        // The hit's last cell, which no earlier hit had.
        const auto [reel, row] = hit.HitPositions().back();
        const auto lines = drawer->CurrentLines();
        published.push_back({now, hit.HitPositions(), hit.AnimationDuration(), HitsOf(reel, row) == 1,
                             Lifted(reel, row), lines.size(), lines.empty() ? 0 : lines.front()->positionCount()});
    });
    presenter->onLineHit = [&](const HitInfo&) { order.push_back("editor"); };
    const auto place = Place(0, 0);

    Run(presenter->ShowLineHits({LineHit(middle, 3, a), LineHit(top, 4, a), LineHit(vee, 5, a)}, grid));
    std::size_t mostLines = 0;
    while (!done && now < 5) {
        Tick();
        mostLines = std::max(mostLines, LinesShown());
    }

    EXPECT_NEAR(now, 1.86, 3 * kDt + 1e-6);  // a wait may end up to a frame late
    ASSERT_EQ(published.size(), 3u);
    const double starts[] = {0, 0.62, 1.24};
    const std::size_t lengths[] = {3, 4, 5};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(published[i].at, starts[i], 2 * kDt + 1e-6);
        EXPECT_FLOAT_EQ(published[i].duration, 0.6f);
        EXPECT_EQ(published[i].positions.size(), lengths[i]);
        EXPECT_TRUE(published[i].lastViewHit);
        EXPECT_TRUE(published[i].lastViewLifted);
        EXPECT_EQ(published[i].linesShown, 1u);
        EXPECT_EQ(published[i].lineNodes, 5u);  // the whole pay line, not only the hit's cells
    }
    EXPECT_EQ(order, (std::vector<std::string>{"stream", "editor", "stream", "editor", "stream", "editor"}));
    EXPECT_EQ(mostLines, 1u);
    EXPECT_EQ(LinesShown(), 0u);
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) EXPECT_FALSE(Lifted(reel, row)) << reel << "," << row;
    EXPECT_EQ(At(0, 0)->gameObject().parent(), reelRects[0]->gameObject().ref());
    ExpectAt(0, 0, place);
}

// A view in two successive hits goes back into its reel when its first pulse ends and is lifted again
// 0.02 s later, in the same place on the screen throughout.
TEST_F(PayLines, AViewInTwoHitsIsReturnedThenLiftedAgain) {
    auto presenter = Presenter<KVSlotNormalLineHitAnimator>();
    const auto place = Place(1, 1);
    Run(presenter->ShowLineHits({LineHit(middle, 3, a), LineHit(middle, 5, a)}, grid));
    EXPECT_TRUE(Lifted(1, 1));
    ExpectAt(1, 1, place);
    AdvanceTo(0.3);
    EXPECT_TRUE(Lifted(1, 1));
    AdvanceTo(0.605);
    EXPECT_FALSE(Lifted(1, 1));
    EXPECT_FALSE(Lifted(4, 1));
    AdvanceTo(0.635);
    EXPECT_TRUE(Lifted(1, 1));
    EXPECT_TRUE(Lifted(4, 1));
    EXPECT_EQ(HitsOf(1, 1), 2);
    RunToEnd();
    EXPECT_FALSE(Lifted(1, 1));
    ExpectAt(1, 1, place);
    EXPECT_FLOAT_EQ(At(1, 1)->rectTransform().localScale().x, 1);
}

// Cells the grid does not have are left out of the hit rather than read past the screen.
TEST_F(PayLines, CellsOffTheScreenAreSkipped) {
    auto presenter = Presenter<KVSlotNormalLineHitAnimator>();
    std::vector<HitInfo> published;
    presenter->OnLineHitObservable().Subscribe([&](const HitInfo& hit) { published.push_back(hit); });
    Run(presenter->ShowLineHits({CellsHit({{0, 1}, {7, 0}, {1, 9}, {-1, 0}}, a)}, grid));
    EXPECT_EQ(HitsOf(0, 1), 1);
    RunToEnd();
    EXPECT_TRUE(done);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].HitPositions().size(), 4u);
}
