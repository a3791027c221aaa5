// The game button with its long-press and double-click listeners, the switch, the toggle and the
// sliding button, pressed through the hit test and ticked on the test clock.
#include <gtest/gtest.h>

#include "foundation/sound/SoundController.h"
#include "platform/services/Audio.h"
#include "platform/services/Preferences.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/UiTestScene.h"
#include "ui/buttons/ButtonDoubleClickListener.h"
#include "ui/buttons/KvButton.h"
#include "ui/buttons/SlidingButton.h"
#include "ui/buttons/Switch.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/support/TestTutorial.h"
#include "ui/tutorial/TutorialsManager.h"

using namespace game;
using namespace platform;

namespace {

// The usual frame length in seconds. Tests that need finer or coarser timing pass their own step
// to the frame driver.
constexpr double kDt = 0.05;

// Presses go through the event system at screen positions, so a button has to be where the pointer
// is and not be covered by another. The sound controller is created here because the click tests
// count the sounds it plays.
class Buttons : public ::testing::Test {
protected:
    Buttons() {
        // The preferences live in a file in this fixture's own temporary directory, so settings
        // saved by one test do not reach the next.
        frames.engine().SetService(std::make_shared<Preferences>(dir.path() / "prefs.json"));
        auto managers = GameObject::Create("Managers");
        managers->DontDestroyOnLoad();
        GameObject::Create("Sound", managers)->AddComponent<SoundController>(MakeClip("click"), MakeClip("theme"));
        canvas = uitest::CanvasAt("Canvas", 0)->gameObject().ref();
        frames.Tick();
    }

    // A game button at the screen's lower left, with a long-press listener when asked.
    Ref<KvButton> MakeKvButton(bool longPress) {
        auto o = uitest::Panel("Button", canvas, {0, 0, 200, 100});
        o->AddComponent<Image>();
        // Added before the button, so the listener is already on the object when the button
        // component arrives.
        if (longPress) o->AddComponent<ButtonLongPressListener>();
        auto button = o->AddComponent<KvButton>();
        frames.Tick();
        return button;
    }
    // Counts the sounds since the fixture was built, not since the last call, so an unchanged
    // number means that nothing new was played.
    std::size_t Sounds() { return frames.engine().Service<Audio>().oneShots().size(); }
    EventSystem& pointer() { return EventSystem::current(); }
    // The default point is the centre of the 200 by 100 area in which the tests place their
    // buttons.
    void Press(Vector2 at = {100, 50}) { pointer().Press(at); }
    void Release() { pointer().Release(); }
    // Press and release fall in the same frame, and the tick afterwards lets the click take
    // effect. A tap therefore also moves the clock on by 0.05 s.
    void Tap() {
        Press();
        Release();
        frames.Tick(1, kDt);
    }
    // Adding 0.5 rounds to the nearest frame. 0.15 / 0.05 comes out slightly below 3 in floating
    // point, and plain truncation would hold for two frames instead of three.
    void Hold(double seconds) { frames.Tick(static_cast<int>(seconds / kDt + 0.5), kDt); }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
    // Members are destroyed in reverse order, so the engine with its preferences service goes
    // before the directory and the log capture declared above it.
    testsupport::FrameDriver frames;
    Ref<GameObject> canvas;
};

}  // namespace

TEST_F(Buttons, ClickPlaysTheSoundOnceAndClicks) {
    auto button = MakeKvButton(false);
    auto clicks = uitest::CountClicks(button);
    Tap();
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(frames.engine().Service<Audio>().oneShots()[0].clip, "click");
}

TEST_F(Buttons, LongPressPlaysTheSoundOnceFiresOnceAndSwallowsItsClickOnly) {
    auto button = MakeKvButton(true);
    auto listener = button->GetComponent<ButtonLongPressListener>();
    auto clicks = uitest::CountClicks(button);
    int longPresses = 0;
    listener->OnLongPress().Subscribe([&](Unit) { ++longPresses; });

    Press();
    // 28 frames reach 1.4 s, still short of the 1.5 s limit; the three frames that follow reach
    // 1.55 s.
    Hold(1.4);
    EXPECT_EQ(longPresses, 0);
    EXPECT_TRUE(listener->IsHolding);
    Hold(0.15);
    EXPECT_EQ(longPresses, 1) << "at 1.5 s";
    // The sound belongs to the moment the long press fires, while the button is still held, not to
    // the release.
    EXPECT_EQ(Sounds(), 1u);
    Hold(1.5);
    EXPECT_EQ(longPresses, 1) << "a 3 s hold fires once";
    Release();
    frames.Tick(1, kDt);
    EXPECT_EQ(*clicks, 0) << "the release's click is the long press's";
    EXPECT_EQ(Sounds(), 1u) << "and plays no second sound";

    Tap();
    EXPECT_EQ(*clicks, 1) << "the next press clicks normally";
}

// Would catch a press that left the button keeping the swallow for the player's next click.
TEST_F(Buttons, LongPressEndedAwayFromTheButtonOrOnADisabledButtonNeverSwallowsTheNextClick) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant == 0 ? "released off the button" : "button gone before the release");
        auto button = MakeKvButton(true);
        auto clicks = uitest::CountClicks(button);
        Press();
        // Past the 1.5 s limit, so the long press has fired and the click of this press is due to
        // be swallowed.
        Hold(1.6);
        if (variant == 0) {
            // Far outside the 200 by 100 button, so the release lands elsewhere and the button
            // gets no click that could use up the swallow.
            pointer().MoveTo({1000, 800});
        } else {
            button->gameObject().SetActive(false);
        }
        frames.Tick(1, kDt);
        Release();
        frames.Tick(1, kDt);
        // Needed for the second variant, whose button was switched off; in the first it changes
        // nothing.
        button->gameObject().SetActive(true);
        frames.Tick(1, kDt);
        Tap();
        EXPECT_EQ(*clicks, 1);
        // Both variants place their button at the same spot, so the old one must be gone before
        // the next is pressed.
        GameObject::Destroy(button->gameObject().ref());
        frames.Tick();
    }
}

TEST_F(Buttons, LeavingAtOneSecondAndComingBackNeverFiresThatPress) {
    auto button = MakeKvButton(true);
    int longPresses = 0;
    button->GetComponent<ButtonLongPressListener>()->OnLongPress().Subscribe([&](Unit) { ++longPresses; });
    Press();
    Hold(1.0);
    pointer().MoveTo({1000, 800});
    frames.Tick(1, kDt);
    pointer().MoveTo({100, 50});
    // Another 3 s over the button is twice the limit, so this fails both if the hold resumes at 1
    // s and if it starts again from zero on return.
    Hold(3);
    EXPECT_EQ(longPresses, 0);
    Release();
    frames.Tick(1, kDt);
}

TEST_F(Buttons, ClicksAtMostPointFourApartMakeADoubleClickAndASlowSecondStartsANewPair) {
    auto button = MakeKvButton(false);
    auto listener = button->gameObject().AddComponent<ButtonDoubleClickListener>();
    int doubles = 0;
    listener->OnDoubleClick().Subscribe([&](Unit) { ++doubles; });
    // Makes the gap between the ticks that follow the two releases, which is when the clicks
    // count. One tick is therefore kept back for after the tap: 0.4 s at 0.1 s is three ticks, the
    // tap, then one more.
    auto tapAfter = [&](double gap, double dt) {
        frames.Tick(static_cast<int>(gap / dt + 0.5) - 1, dt);
        Press();
        Release();
        frames.Tick(1, dt);
    };
    Tap();
    tapAfter(0.4, 0.1);
    EXPECT_EQ(doubles, 1) << "the bound is inclusive";
    tapAfter(0.1, 0.1);
    EXPECT_EQ(doubles, 1) << "the third click starts a new pair";
    // The smaller step is needed to land on 0.41 s, just past the 0.4 s bound, which steps of 0.1
    // s cannot do.
    tapAfter(0.41, 0.01);
    EXPECT_EQ(doubles, 1) << "0.41 s is too slow";
    tapAfter(0.4, 0.1);
    EXPECT_EQ(doubles, 2) << "the slow click was the first of a new pair";
}

TEST_F(Buttons, DoubleClickListenerWakingDuringTheGameTutorialNeverFires) {
    auto tutorial = uitest::MakeTestTutorial();
    auto managerObject = GameObject::Create("TutorialsManager");
    // Kept inactive until the tutorial is assigned, so that the manager wakes with it in place.
    managerObject->SetActive(false);
    auto manager = managerObject->AddComponent<TutorialsManager>();
    manager->gameTutorialManager = tutorial;
    managerObject->SetActive(true);
    auto button = MakeKvButton(false);
    auto listener = button->gameObject().AddComponent<ButtonDoubleClickListener>();
    int doubles = 0;
    listener->OnDoubleClick().Subscribe([&](Unit) { ++doubles; });
    // The listener was added while the tutorial was still available. The two quick taps below
    // would otherwise make a double click, so the decision taken on waking must last after the
    // tutorial has ended.
    tutorial->available = false;  // the tutorial ends
    Tap();
    Tap();
    EXPECT_EQ(doubles, 0);
    GameObject::Destroy(managerObject);
    frames.Tick();
}

TEST_F(Buttons, SwitchIgnoresClicksDuringItsAnimationAndPublishesEveryState) {
    auto button = uitest::ButtonAt("Switch", canvas, {0, 0, 200, 100});
    auto sw = button->gameObject().AddComponent<Switch>();
    sw->button = button;
    sw->thumb = uitest::Panel("Thumb", button->gameObject().ref(), {0, 0, 20, 20})->GetComponent<RectTransform>();
    sw->activeImage = uitest::ImageAt("Active", button->gameObject().ref(), {0, 0, 200, 100});
    std::vector<bool> states;
    sw->OnValueChanged().Subscribe([&](bool s) { states.push_back(s); });
    frames.Tick();
    Tap();
    EXPECT_TRUE(sw->IsActive);
    Tap();  // 0.05 s into the 0.3 s animation
    EXPECT_TRUE(sw->IsActive);
    // Six frames are 0.3 s, a whole animation, on top of the time that passed in the two taps.
    frames.Tick(6, kDt);
    EXPECT_EQ(sw->thumb->anchoredPosition(), (Vector2{70.5f, 0}));
    EXPECT_FLOAT_EQ(sw->activeImage->color().a, 1);
    Tap();
    EXPECT_FALSE(sw->IsActive);
    // The state is already false and the thumb has barely begun to move back. The call still
    // publishes, and with the second argument false the thumb is at its off position at once,
    // since no frame passes before the check.
    sw->SwitchState(false, false);
    // The tap ignored during the animation adds nothing: one entry for the first tap, one for the
    // third and one for the direct call.
    EXPECT_EQ(states, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(sw->thumb->anchoredPosition(), (Vector2{4.7f, 0}));
}

TEST_F(Buttons, ToggleSetToItsOwnStateStillPublishesAndFallsBackToTheGradient) {
    auto button = uitest::ButtonAt("Toggle", canvas, {0, 0, 200, 100});
    auto toggle = button->gameObject().AddComponent<ToggleButton>();
    toggle->button = button;
    toggle->image = button->GetComponent<Image>();
    toggle->gradient = button->gameObject().AddComponent<UiGradient>();
    toggle->buttonEnabledSprite = "on";  // the off picture is missing
    toggle->topColorEnabled = {1, 0, 0, 1};
    toggle->botColorEnabled = {0, 1, 0, 1};
    std::vector<bool> states;
    toggle->OnStateChanged().Subscribe([&](bool s) { states.push_back(s); });
    frames.Tick();
    // Both calls repeat the state the toggle already has, yet each one must publish, which gives
    // the two leading false entries.
    toggle->SetIsActive(false);
    toggle->SetIsActive(false);
    Tap();
    EXPECT_EQ(states, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(toggle->IsActive());
    // With only one of the two pictures set, the toggle shows its state through the gradient, the
    // top colour in color1 and the bottom one in color2.
    EXPECT_EQ(toggle->gradient->color1, (Color{1, 0, 0, 1}));
    EXPECT_EQ(toggle->gradient->color2, (Color{0, 1, 0, 1}));
    EXPECT_EQ(toggle->image->sprite(), "") << "one picture alone is not used";
}

TEST_F(Buttons, SlidingButtonReleasedHalfWayReturnsInHalfTheTravelTime) {
    auto button = uitest::ButtonAt("Sliding", canvas, {0, 0, 200, 100});
    auto sliding = button->gameObject().AddComponent<SlidingButton>();
    sliding->button = button;
    sliding->buttonSlidingPart = uitest::Panel("Part", button->gameObject().ref(), {0, 50, 200, 50})->GetComponent<RectTransform>();
    sliding->buttonClickTranslationValue = 20;
    frames.Tick();
    // The whole travel takes about 0.07 s, hardly more than one frame of the usual 0.05 s, so this
    // test needs a much finer step.
    const double dt = 0.005;
    Press();
    frames.Tick(7, dt);  // 0.035 s into the press
    const float y = sliding->buttonSlidingPart->anchoredPosition().y;
    // The part rests at 50 and a full press takes it 20 down to 30, so halfway is 40.
    EXPECT_NEAR(y, 40, 1.5);
    Release();
    frames.Tick(1, dt);
    // Starts at 1 because a frame has already passed since the release.
    int frames_back = 1;
    // The limit of 100 frames ends the loop if the part never returns, and the check below then
    // fails. The small margin allows for rounding in the position.
    while (sliding->buttonSlidingPart->anchoredPosition().y < 50 - 1e-3 && frames_back < 100) {
        frames.Tick(1, dt);
        ++frames_back;
    }
    // Half the way back takes as long as half the way down. A return that always took the full
    // time would need about 0.07 s and miss the 0.01 s tolerance.
    EXPECT_NEAR(frames_back * dt, 0.035, 2 * dt);
}
