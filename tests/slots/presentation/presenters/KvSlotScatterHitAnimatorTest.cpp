// The scatter presenter: every view of the scatter symbol on the screen is lifted, plays its own hit
// state and the scatter pulse, and goes back in place; the hit is published without cells; nothing is
// dimmed; a scatter that is not on the screen still takes its default second.
#include "slots/presentation/presenters/KvSlotScatterHitAnimator.h"

#include <memory>
#include <string>

#include "HitPresenterFixture.h"
#include "platform/toolkit/Animator.h"

using namespace presentertest;
using game::KVSlotScatterHitResult;
using game::KvSlotScatterHitAnimator;

namespace {

class Scatters : public HitPresenterTest {
protected:
    // Shows the same scatter under another name whose matching name is the scatter's.
    SlotSymbol bonusAlias{"BonusGold", "0,0,1", "Bonus"};
    SlotSymbol hidden{"Hidden", "0,0,1", ""};
};

}  // namespace

TEST_F(Scatters, EveryViewOfTheSymbolIsAnimatedAndTheHitPublished) {
    At(0, 0)->Init(SlotSymbolInstance(bonus));
    At(2, 1)->Init(SlotSymbolInstance(bonus));
    At(4, 2)->Init(SlotSymbolInstance(bonusAlias));
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->animationClips = {{"idle", 1}, {"hit", 1}};
    controller->states = {{"Idle", "idle"}, {"LineHit", "hit"}};
    auto animator = At(4, 2)->gameObject().AddComponent<platform::Animator>(controller);
    At(4, 2)->animator = animator;
    At(4, 2)->hasAnimatorControlledHitAnimation = true;
    const auto place = Place(2, 1);

    auto presenter = Presenter<KvSlotScatterHitAnimator>();
    std::vector<HitInfo> published;
    std::vector<double> publishedAt;
    int editorEvents = 0;
    presenter->OnScatterHitObservable().Subscribe([&](const HitInfo& hit) {
        published.push_back(hit);
        publishedAt.push_back(now);
    });
    presenter->onScatterHit = [&](const HitInfo&) { ++editorEvents; };
    // Only two instances were counted, yet every view of the symbol takes part.
    KVSlotScatterHitResult shown{&bonus, {At(0, 0)->SymbolInstance(), At(2, 1)->SymbolInstance()}};
    KVSlotScatterHitResult offScreen{&hidden, {}};
    Run(presenter->ShowScatterHits({shown, offScreen}, grid));

    AdvanceTo(0.5);
    for (const auto& [reel, row] : std::vector<SlotPosition>{{0, 0}, {2, 1}, {4, 2}}) {
        SCOPED_TRACE(std::to_string(reel) + "," + std::to_string(row));
        EXPECT_TRUE(Lifted(reel, row));
        EXPECT_EQ(HitsOf(reel, row), 1);
        EXPECT_NEAR(At(reel, row)->rectTransform().localScale().x, 1.2f, 0.01);  // the held peak
    }
    EXPECT_EQ(animator->firedTriggers().size(), 1u);
    EXPECT_FALSE(Lifted(1, 1));
    EXPECT_EQ(HitsOf(1, 1), 0);
    EXPECT_FLOAT_EQ(Alpha(1, 1), 1.0f);
    EXPECT_EQ(LinesShown(), 0u);
    AdvanceTo(1.01);
    EXPECT_FALSE(Lifted(2, 1));
    ExpectAt(2, 1, place);

    RunToEnd();
    EXPECT_NEAR(now, 2.04, 0.025);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].HitSymbol(), &bonus);
    EXPECT_TRUE(published[0].HitPositions().empty());
    EXPECT_FLOAT_EQ(published[0].AnimationDuration(), 1.0f);
    EXPECT_EQ(published[1].HitSymbol(), &hidden);
    EXPECT_FLOAT_EQ(published[1].AnimationDuration(), 1.0f);
    EXPECT_NEAR(publishedAt[1], 1.02, 0.025);
    EXPECT_EQ(editorEvents, 2);
    EXPECT_EQ(HitsOf(0, 0), 1);  // the off-screen scatter animated nothing
}
