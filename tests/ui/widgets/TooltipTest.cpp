// The tooltip in the interface tests' scene, over the scene's button: its entry and exit, the blocker
// tapped through the hit test, the automatic close, the balloon an anchor picks, and the blocker
// never outliving the tooltip.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "ui/support/UiFixture.h"
#include "ui/widgets/Tooltip.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using namespace platform;

namespace {

// Drives a tooltip through its shows, taps and hides on the fixture's frame clock, and reads its
// state between frames. Each test builds its own tooltip beside the scene button or under a given
// holder, calls Show, and advances frames, since entry, exit and automatic close progress only as
// frames run. A tap on the scene button doubles as the probe for the blocker: while one is up, the
// button gets no click. References that turn false tell a destroyed object from a deactivated one.
class TooltipTest : public uitest::UiFixture {
protected:
    // A tooltip in the scene's canvas, away from the scene button, with an UPPER and a LOWER balloon
    // (the UPPER one active).
    Ref<Tooltip> MakeTooltip(const Ref<GameObject>& parent = {}) {
        // Without a parent the tooltip becomes a sibling of the scene button.
        auto holder = parent ? parent : sceneButton->gameObject().parent();
        return BuildTooltip("Tooltip", holder, {400, 200}, {300, 200}, {TooltipAnchor::UPPER, TooltipAnchor::LOWER});
    }
    // The variant follows the anchor order given to BuildTooltip: 0 is the UPPER balloon, 1 the
    // LOWER.
    static std::string TextOf(const Ref<Tooltip>& t, int variant = 0) { return t->tooltipsList[variant].tooltipText->text(); }
    // The reference is tested first, so a destroyed tooltip counts as not shown instead of being
    // dereferenced.
    bool Shown(const Ref<Tooltip>& t) { return t && t->gameObject().activeInHierarchy(); }
    // Runs frames until `seconds` after `from` on the clock.
    void RunUntil(double from, double seconds) {
        while (Now() < from + seconds - 1e-9) frames.Tick();
    }
};

}  // namespace

TEST_F(TooltipTest, SecondShowDuringTheEntryIsIgnoredAndAfterItReplacesTheTextAndTheBlocker) {
    auto tooltip = MakeTooltip();
    tooltip->Show("first");
    frames.Advance(0.1);
    tooltip->Show("second");
    EXPECT_EQ(TextOf(tooltip), "first");
    auto firstBlocker = tooltip->Blocker();
    // 0.1 + 0.25 puts the clock 0.35 s after the first show, when the entry has ended.
    frames.Advance(0.25);
    ASSERT_FALSE(tooltip->IsAnimating());
    EXPECT_FLOAT_EQ(tooltip->tooltipCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(tooltip->tooltipContainer->localPosition().y, 0);

    tooltip->Show("third");
    EXPECT_EQ(TextOf(tooltip), "third");
    EXPECT_TRUE(tooltip->IsAnimating());
    frames.Tick();
    EXPECT_FALSE(firstBlocker) << "the old blocker goes";
    EXPECT_TRUE(tooltip->Blocker());
}

TEST_F(TooltipTest, BlockerTapDuringTheEntryDoesNothingAfterItClosesTheTooltip) {
    auto tooltip = MakeTooltip();
    tooltip->Show("hello");
    frames.Advance(0.1);
    // This call is itself the tap on the blocker, made 0.1 s into the entry.
    EXPECT_FALSE(SceneButtonClicks()) << "the blocker takes the tap";
    frames.Advance(0.3);
    EXPECT_TRUE(Shown(tooltip));
    EXPECT_FALSE(tooltip->IsAnimating()) << "the tap during the entry started no exit";

    // The same tap once the entry is over: the button still gets nothing, but now the exit starts.
    EXPECT_FALSE(SceneButtonClicks());
    EXPECT_TRUE(tooltip->IsAnimating()) << "the exit runs";
    frames.Advance(0.31);
    EXPECT_FALSE(Shown(tooltip));
    EXPECT_FALSE(tooltip->Blocker());
    EXPECT_TRUE(SceneButtonClicks()) << "no blocker is left behind";
}

TEST_F(TooltipTest, ClosesByItselfFiveSecondsAfterTheFirstShowEvenWhenShownAgainAtThree) {
    for (bool showAgain : {false, true}) {
        SCOPED_TRACE(showAgain ? "shown again at 3 s" : "untouched");
        auto tooltip = MakeTooltip();
        const double shownAt = Now();
        tooltip->Show("hello");
        if (showAgain) {
            RunUntil(shownAt, 3);
            tooltip->Show("again");
        }
        // The two checks bracket the close, one frame before 5 s and one after; a timer restarted
        // by the show at 3 s would still be waiting at the second.
        RunUntil(shownAt, 5 - kDt);
        EXPECT_TRUE(Shown(tooltip));
        EXPECT_FALSE(tooltip->IsAnimating());
        RunUntil(shownAt, 5 + kDt);
        EXPECT_TRUE(tooltip->IsAnimating()) << "closing";
        RunUntil(shownAt, 5.4);
        EXPECT_FALSE(Shown(tooltip));
        // The second show's own close, due at 8 s, ends with the tooltip.
        RunUntil(shownAt, 8.5);
        EXPECT_FALSE(Shown(tooltip));
        // The next pass must start without this tooltip in the scene.
        GameObject::Destroy(tooltip->gameObject().ref());
        frames.Tick();
    }
}

TEST_F(TooltipTest, UpperRightAnchorShowsOnlyTheUpperBalloonMirroredAndAlignedUpperRight) {
    auto tooltip = MakeTooltip();
    // Starts from the opposite of the expected state, so Show has to switch both balloons.
    tooltip->tooltipsList[0].tooltipContainer->SetActive(false);
    tooltip->tooltipsList[1].tooltipContainer->SetActive(true);
    tooltip->Show("hello", Vector2{12, 34}, TooltipAnchor::UPPER_RIGHT);
    const auto& upper = tooltip->tooltipsList[0];
    const auto& lower = tooltip->tooltipsList[1];
    EXPECT_TRUE(upper.tooltipContainer->activeSelf());
    EXPECT_FALSE(lower.tooltipContainer->activeSelf());
    EXPECT_EQ(upper.tooltipText->text(), "hello");
    EXPECT_TRUE(upper.flip->horizontal);
    EXPECT_FALSE(lower.flip->horizontal);
    EXPECT_EQ(tooltip->verticalContainer->childAlignment, TextAnchor::UpperRight);
    EXPECT_EQ(tooltip->tooltipContainer->pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(tooltip->tooltipObjectRectTransform->anchoredPosition(), (Vector2{12, 34}));
}

TEST_F(TooltipTest, TutorialTooltipIsDestroyedAfterItsExit) {
    auto tooltip = MakeTooltip();
    tooltip->destroyOnHide = true;
    tooltip->createBlocker = false;
    tooltip->autoFadingEnabled = false;
    tooltip->Show("step");
    EXPECT_FALSE(tooltip->Blocker());
    // Twice the 5 s after which a tooltip with automatic fading would close.
    frames.Advance(10);
    EXPECT_TRUE(Shown(tooltip)) << "no automatic close";
    tooltip->Hide(true);
    frames.Advance(0.25);
    // At 0.25 s the exit is still running, so the object must exist; 0.1 s later it must be gone.
    EXPECT_TRUE(tooltip);
    frames.Advance(0.1);
    EXPECT_FALSE(tooltip) << "destroyed, not deactivated";
}

// Would catch a tooltip closed with its window leaving its invisible blocker over the screen.
TEST_F(TooltipTest, TooltipDeactivatedOrDestroyedOtherwiseTakesItsBlockerWithIt) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        auto window = GameObject::Create("Window", sceneButton->gameObject().parent());
        ui::Stretch(window);
        auto tooltip = MakeTooltip(window);
        tooltip->Show("hello");
        frames.Advance(0.4);
        // Without a blocker here, the click below would succeed and prove nothing.
        ASSERT_TRUE(tooltip->Blocker());
        if (destroy)
            GameObject::Destroy(window);
        else
            window->SetActive(false);
        frames.Tick();
        EXPECT_TRUE(SceneButtonClicks());
        // In the deactivated pass the window still exists and has to be removed before the test
        // ends.
        GameObject::Destroy(window);
        frames.Tick();
    }
}
