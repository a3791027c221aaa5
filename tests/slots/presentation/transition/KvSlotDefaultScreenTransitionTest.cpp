// The default screen transition (the reels area fading with the board, input held from the hide until
// the show completes) and the compass fly-in.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/presentation/board/KVSlotBoard.h"
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

using namespace game;
using platform::GameObject;
using platform::Ref;

namespace transitiontest {
namespace {

// The reels button is a child of the panel that carries the canvas group, so the group's state
// decides whether a tap reaches it. The tests drive the transition directly and read its effect
// through the group's alpha, the board's position and the tap counter.
class ScreenTransitionTest : public ::testing::Test {
protected:
    ScreenTransitionTest() {
        canvas = uitest::CanvasAt("Canvas", 0);
        auto reels = uitest::Panel("Reels", canvas->gameObject().ref(), {0, 300, 1920, 780});
        machineGroup = reels->AddComponent<platform::CanvasGroup>();
        reelsTap = uitest::ButtonAt("ScreenSpin", reels, {0, 0, 1920, 780});
        taps = uitest::CountClicks(reelsTap);
        board = KVSlotBoard::Build(canvas->gameObject().ref());
        transition = GameObject::Create("Transition")->AddComponent<KvSlotDefaultScreenTransition>();
        transition->boardVisibilityController = board.visibility;
        transition->machineCanvasGroup = machineGroup;
        // One frame passes after the wiring, so each test begins with a scene that has already
        // ticked.
        frames.Tick();
    }

    // The counter is never reset, so the result is the difference around this one tap: 0 when it
    // was blocked, 1 when it got through. The tap lands before the tick, so it meets the state
    // left by the previous frame or call.
    int TapReels() {
        const int before = *taps;
        platform::EventSystem::current().Tap(reelsTap->GetComponent<platform::RectTransform>()->WorldRect().center());
        frames.Tick();
        return *taps - before;
    }
    float BoardY() const { return board.root->GetComponent<platform::RectTransform>()->anchoredPosition().y; }

    // Declared first, so it is constructed before the references below and destroyed after them.
    testsupport::FrameDriver frames;
    Ref<platform::Canvas> canvas;
    Ref<platform::CanvasGroup> machineGroup;
    Ref<platform::Button> reelsTap;
    std::shared_ptr<int> taps;
    KVSlotBoard board;
    Ref<KvSlotDefaultScreenTransition> transition;
};

}  // namespace

TEST_F(ScreenTransitionTest, DurationIsTheGivenOneOrTheConfiguredOne) {
    // The fixture sets no duration, so 1 is the component's own value.
    EXPECT_EQ(transition->TransitionDuration(), 1);
    struct Case {
        std::optional<float> given;
        double expected;
    };
    // The comparison has a tolerance because 0.4f widened to double is not exactly 0.4; it differs
    // by about 6e-9.
    for (const Case& c : {Case{std::nullopt, 1.0}, Case{0.4f, 0.4}}) {
        SCOPED_TRACE(c.expected);
        auto hide = transition->Hide(c.given);
        EXPECT_NEAR(hide.Duration(), c.expected, 1e-6);
        // Completing the hide by hand needs no frames and lets the show start from a finished
        // hide.
        hide.Complete();
        auto show = transition->Show(c.given);
        EXPECT_NEAR(show.Duration(), c.expected, 1e-6);
        show.Complete();
    }
}

// From the hide until the show has completed, taps on the reels area do nothing; the board slides out
// and back with the reels area's fade.
TEST_F(ScreenTransitionTest, ReelsAreaTakesNoTapsFromTheHideUntilTheShowCompletes) {
    // The baseline: without one tap that counts, the zeros below would prove nothing.
    ASSERT_EQ(TapReels(), 1);
    auto hide = transition->Hide();
    // No frame has run since the hide began, so the block must come from the call itself and not
    // from the fade's progress.
    EXPECT_EQ(TapReels(), 0);
    frames.Advance(1.05);
    EXPECT_FALSE(hide.IsActive());
    EXPECT_FLOAT_EQ(machineGroup->alpha(), 0);
    EXPECT_FLOAT_EQ(BoardY(), -board.visibility->TranslationDistance());
    EXPECT_EQ(TapReels(), 0);

    // With a show of 0.5 s, the first 0.3 s ends inside it and the second, 0.6 s in total, ends
    // past it.
    auto show = transition->Show(0.5f);
    frames.Advance(0.3);
    EXPECT_EQ(TapReels(), 0);
    EXPECT_TRUE(show.IsActive());
    frames.Advance(0.3);
    EXPECT_FALSE(show.IsActive());
    EXPECT_FLOAT_EQ(machineGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(BoardY(), 0);
    EXPECT_FALSE(board.visibility->uiBlocker->activeSelf());
    EXPECT_EQ(TapReels(), 1);
}

class CompassReceivingTest : public ::testing::Test {
protected:
    CompassReceivingTest() {
        canvas = uitest::CanvasAt("Canvas", 0);
        container = uitest::Place(GameObject::Create("Effects", canvas->gameObject().ref()), {100, 200, 800, 400});
        target = uitest::Place(GameObject::Create("TreasureHunt", canvas->gameObject().ref()), {1500, 900, 100, 100});
        animation = GameObject::Create("CompassReceiving")->AddComponent<SlotsCompassReceivingAnimation>();
        // Two transforms share the work: the picture's own takes the initial growth, while the
        // root's takes the flight and the shrinking. The canvas group sits on the root, so its
        // alpha covers the picture too.
        animation->compassView = platform::Template<ReceivedCompassView>::Of<ReceivedCompassView>([](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("Compass", parent);
            auto rect = object->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta({120, 120});
            auto view = object->AddComponent<ReceivedCompassView>();
            auto picture = GameObject::Create("Picture", object);
            view->compassRectTransform = picture->AddComponent<platform::RectTransform>();
            view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
            return view;
        });
        animation->container = container;
        animation->target = target;
        animation->sound = platform::MakeClip("compass_received");
        frames.Tick();
    }

    std::vector<Ref<ReceivedCompassView>> Compasses() {
        return frames.engine().FindObjectsOfType<ReceivedCompassView>();
    }

    testsupport::FrameDriver frames;
    Ref<platform::Canvas> canvas;
    Ref<platform::RectTransform> container;
    Ref<platform::RectTransform> target;
    Ref<SlotsCompassReceivingAnimation> animation;
};

// The compass appears at the container's centre, grows to 1.3, flies to the target on a curve whose
// vertical progress is the square of the horizontal one while it shrinks and fades, and is removed.
TEST_F(CompassReceivingTest, CompassAppearsFliesOnACurveToTheTargetAndIsRemoved) {
    animation->ShowCompassReceiveAnimation();
    auto compasses = Compasses();
    ASSERT_EQ(compasses.size(), 1u);
    auto compass = compasses.front();
    auto rect = compass->GetComponent<platform::RectTransform>();
    EXPECT_EQ(compass->gameObject().parent().get(), &container->gameObject());
    EXPECT_EQ(rect->position().xy(), container->WorldRect().center());
    // Read before any frame, so the zero scale must be set by the call itself, or the compass
    // could flash at full size.
    EXPECT_EQ(compass->CompassRectTransform()->localScale(), (platform::Vector3{0, 0, 0}));
    EXPECT_EQ(frames.engine().Service<platform::Audio>().oneShots().back().clip, "compass_received");

    frames.Advance(0.34);
    EXPECT_NEAR(compass->CompassRectTransform()->localScale().x, 1.3f, 0.05f);
    const auto from = container->WorldRect().center();
    const auto to = target->position().xy();

    frames.Advance(0.3);  // mid-flight
    const auto at = rect->position().xy();
    // Both values are fractions of the way from start to target, so at 0.5 across the expected
    // vertical value is 0.25.
    const float across = (at.x - from.x) / (to.x - from.x);
    const float down = (at.y - from.y) / (to.y - from.y);
    // Near 0 and 1 a square almost equals its root, so a straight path would pass as well. Between
    // 0.1 and 0.9 the two differ by at least 0.09, far above the 1e-3 tolerance.
    ASSERT_GT(across, 0.1f);
    ASSERT_LT(across, 0.9f);
    EXPECT_NEAR(down, across * across, 1e-3f);
    EXPECT_LT(rect->localScale().x, 1);
    EXPECT_GT(rect->localScale().x, 0);
    EXPECT_FLOAT_EQ(compass->CanvasGroup()->alpha(), 1);  // the fade takes the flight's second half
    frames.Advance(0.2);
    EXPECT_LT(compass->CanvasGroup()->alpha(), 1);
    EXPECT_GT(compass->CanvasGroup()->alpha(), 0);

    // This brings the total to 1.04 s, past the end of the flight; the extra tick leaves a frame
    // for the removal.
    frames.Advance(0.2);
    frames.Tick();
    // The reference held since the start turns false once its object is destroyed.
    EXPECT_FALSE(compass);
    EXPECT_TRUE(Compasses().empty());
}

TEST_F(CompassReceivingTest, TwoGrantedCompassesFlyIndependently) {
    animation->ShowCompassReceiveAnimation();
    // The first compass is still alive at 0.5 s, so the second call must add to it, not replace or
    // restart it.
    frames.Advance(0.5);
    animation->ShowCompassReceiveAnimation();
    ASSERT_EQ(Compasses().size(), 2u);
    frames.Advance(0.55);  // the first has landed and gone, the second is in flight
    frames.Tick();
    ASSERT_EQ(Compasses().size(), 1u);
    // The second is now 1.05 s old, the age at which the first had gone.
    frames.Advance(0.5);
    frames.Tick();
    EXPECT_TRUE(Compasses().empty());
    int sounds = 0;
    // The comparison adds 1 for a match and 0 otherwise, so other clips don't count.
    for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) sounds += shot.clip == "compass_received";
    EXPECT_EQ(sounds, 2);
}

}  // namespace transitiontest
