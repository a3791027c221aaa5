// Pointer input reaches the interface only through the hit test from a screen point, so these tests
// tap screen points and check who got the click: covers, canvas order and canvas groups must block
// for real, and a click needs the press and the release on the same control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiTestScene.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace uitest;

namespace {

class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = CanvasAt("UI", 0);
        button = ButtonAt("Ok", ui->gameObject().ref(), {100, 100, 200, 100}, "Ok");
        clicks = CountClicks(button);
    }

    void Tap(Vector2 p) {
        input().Tap(p);
        frames.Tick();
    }
    static EventSystem& input() { return EventSystem::current(); }

    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
    Ref<Button> button;
    std::shared_ptr<int> clicks;
    const Vector2 onButton{150, 150};
};

// Records every pointer event it receives, to check routing and order.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
};

}  // namespace

TEST_F(HitTest, TapClicksTheButtonUnderThePointOnly) {
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
    Tap({350, 150});  // beside it
    Tap({299.5f, 199.5f});  // just inside the far corner
    Tap({300, 150});  // the right edge belongs to the neighbour
    EXPECT_EQ(*clicks, 2);
}

// A tap on the label, a raycast target of its own, goes up to the button that handles it.
TEST_F(HitTest, TapOnALabelReachesItsButton) {
    EXPECT_EQ(input().Raycast(onButton)->name(), "Label");
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
}

// The input cover: a later sibling drawn on top takes the touch even though it is fully transparent
// and handles nothing; hiding it lets the next tap through.
TEST_F(HitTest, TransparentCoverOnTopSwallowsTheTap) {
    auto cover = ImageAt("Cover", ui->gameObject().ref(), {0, 0, 1920, 1080});
    cover->SetColor(Color::clear());
    Tap(onButton);
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(input().Raycast(onButton), cover->gameObject().ref());

    cover->SetRaycastTarget(false);
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
    cover->SetRaycastTarget(true);
    cover->gameObject().SetActive(false);
    Tap(onButton);
    EXPECT_EQ(*clicks, 2);
}

// Sibling order decides within a canvas: a cover moved below the button no longer blocks it.
TEST_F(HitTest, EarlierSiblingIsBelow) {
    auto cover = ImageAt("Cover", ui->gameObject().ref(), {0, 0, 1920, 1080});
    button->gameObject().SetAsLastSibling();
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
    (void)cover;
}

// Canvas sorting order beats hierarchy order, in both directions.
TEST_F(HitTest, HigherSortingOrderIsOnTop) {
    struct Case {
        int coverOrder;
        bool nested;
        int clicks;
    };
    const Case cases[] = {{1, false, 0}, {-1, false, 1}, {1, true, 0}, {-1, true, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cover order " << c.coverOrder << (c.nested ? " nested" : " root"));
        *clicks = 0;
        auto layer = CanvasAt("Layer", c.coverOrder, c.nested ? ui->gameObject().ref() : Ref<GameObject>());
        ImageAt("Cover", layer->gameObject().ref(), {0, 0, 1920, 1080});
        // Made after the button, so only the order can put it below.
        Tap(onButton);
        EXPECT_EQ(*clicks, c.clicks);
        GameObject::Destroy(layer->gameObject().ref());
        frames.Tick();
    }
}

// A blocker lying one order below an element's canvas, as made for popups: taps on the element go to
// the element, taps beside it go to the blocker; 30000 against 29999.
TEST_F(HitTest, BlockerOneOrderBelowTheElement) {
    auto popupCanvas = CanvasAt("Popup", 30000, ui->gameObject().ref());
    auto popup = ButtonAt("Popup", popupCanvas->gameObject().ref(), {100, 100, 200, 100}, "Popup");
    auto blockerCanvas = CanvasAt("Blocker", 29999, ui->gameObject().ref());
    auto blocker = ButtonAt("Blocker", blockerCanvas->gameObject().ref(), {0, 0, 1920, 1080});
    auto popupClicks = CountClicks(popup);
    auto blockerClicks = CountClicks(blocker);
    Tap(onButton);
    Tap({1000, 800});
    EXPECT_EQ(*popupClicks, 1);
    EXPECT_EQ(*blockerClicks, 1);
    EXPECT_EQ(*clicks, 0);
}

// Graphics of a nested canvas are hit only through a raycaster on that canvas; without one the touch
// falls through to what is below.
TEST_F(HitTest, NestedCanvasNeedsItsOwnRaycaster) {
    auto layer = CanvasAt("Layer", 5, ui->gameObject().ref(), false);
    ImageAt("Cover", layer->gameObject().ref(), {0, 0, 1920, 1080});
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
    layer->gameObject().AddComponent<GraphicRaycaster>();
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
}

// Canvas groups: blocksRaycasts off lets the touch through to what lies below; interactable off keeps
// the touch but the controls inside stop reacting (input disabled); a group that ignores its parents
// restores interaction below it.
TEST_F(HitTest, CanvasGroupsBlockOrPassTouches) {
    auto window = Panel("Window", ui->gameObject().ref(), {0, 0, 1920, 1080});
    auto group = window->AddComponent<CanvasGroup>();
    auto inner = ButtonAt("Inner", window, {100, 100, 200, 100}, "Inner");
    auto innerClicks = CountClicks(inner);

    Tap(onButton);
    EXPECT_EQ(*innerClicks, 1);

    group->SetInteractable(false);
    Tap(onButton);
    EXPECT_EQ(*innerClicks, 1);
    EXPECT_EQ(*clicks, 0);  // nothing below the group gets it either
    EXPECT_EQ(inner->currentSelectionState(), SelectionState::Disabled);

    auto innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    Tap(onButton);
    EXPECT_EQ(*innerClicks, 2);
    GameObject::Destroy(*innerGroup);
    frames.Tick();

    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    Tap(onButton);
    EXPECT_EQ(*innerClicks, 2);
    EXPECT_EQ(*clicks, 1);
}

// A click needs the release over the control that took the press.
TEST_F(HitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    auto other = ButtonAt("Other", ui->gameObject().ref(), {400, 100, 200, 100}, "Other");
    auto otherClicks = CountClicks(other);
    input().Press(onButton);
    frames.Tick();
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    input().MoveTo({450, 150});
    input().Release();
    frames.Tick();
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(*otherClicks, 0);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);

    // Leaving and coming back before the release still clicks.
    input().Press(onButton);
    input().MoveTo({450, 150});
    input().MoveTo(onButton);
    input().Release();
    frames.Tick();
    EXPECT_EQ(*clicks, 1);
}

// A button that does not react still takes the touch, and its interactable flag is read at the click.
TEST_F(HitTest, NonInteractableButtonSwallowsWithoutClicking) {
    auto probe = ui->gameObject().AddComponent<Probe>();
    button->SetInteractable(false);
    Tap(onButton);
    EXPECT_EQ(*clicks, 0);
    EXPECT_TRUE(probe->log.empty());
    button->SetInteractable(true);
    Tap(onButton);
    EXPECT_EQ(*clicks, 1);
}

// Events go to the nearest handler above the hit object, down and up to the pressed one, click last.
TEST_F(HitTest, EventsBubbleToTheNearestHandlerInOrder) {
    auto probe = ui->gameObject().AddComponent<Probe>();
    auto image = ImageAt("Plain", ui->gameObject().ref(), {600, 600, 100, 100});
    Tap({650, 650});
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up", "click"}));
    (void)image;
}

// The pointer state of a frame is there for the components' Update of that frame, and only that one.
TEST_F(HitTest, PerFramePointerStateIsSeenInUpdate) {
    struct Reader : Component {
        std::vector<std::string> seen;
        void Update() override {
            if (Input::pointerDown()) seen.push_back("down");
            if (Input::pointerHeld()) seen.push_back("held");
            if (Input::pointerUp()) seen.push_back("up");
        }
    };
    auto reader = ui->gameObject().AddComponent<Reader>();
    frames.Tick();
    input().Press({5, 5});
    frames.Tick(2);
    input().Release();
    frames.Tick(2);
    EXPECT_EQ(reader->seen, (std::vector<std::string>{"down", "held", "held", "up"}));
    EXPECT_EQ(Input::pointerPosition(), (Vector2{5, 5}));
}

// Broken geometry and objects destroyed mid-gesture make no hit and no crash.
TEST_F(HitTest, BadGeometryAndDestroyedTargetsAreHarmless) {
    auto zero = ImageAt("Zero", ui->gameObject().ref(), {150, 150, 0, 0});
    auto nan = ImageAt("NaN", ui->gameObject().ref(), {std::numeric_limits<float>::quiet_NaN(), 0, 1920, 1080});
    auto flat = Panel("Flat", ui->gameObject().ref(), {0, 0, 1920, 1080});
    flat->GetComponent<RectTransform>()->SetLocalScale({0, 0, 1});
    ImageAt("InFlat", flat, {0, 0, 1920, 1080});
    EXPECT_EQ(input().Raycast({150, 150})->name(), "Label");
    (void)zero;
    (void)nan;

    input().Press(onButton);
    frames.Tick();
    GameObject::Destroy(button->gameObject().ref());
    frames.Tick();
    input().Release();
    frames.Tick();
    EXPECT_EQ(*clicks, 0);
}

// A camera canvas maps the screen onto the camera's view; the hit test follows the same mapping.
TEST(HitTestCamera, CameraCanvasIsHitThroughItsCamera) {
    testsupport::FrameDriver frames;
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetPosition({3, -2, -10});
    auto ui = CanvasAt("UI", 0);
    ui->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui->SetWorldCamera(camera);
    auto button = ButtonAt("Ok", ui->gameObject().ref(), {100, 100, 200, 100}, "Ok");
    auto clicks = CountClicks(button);

    // The screen's centre is the camera's position; 1080 pixels span 10 world units.
    const auto centre = ui->gameObject().GetComponent<RectTransform>()->position();
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    EXPECT_NEAR(button->gameObject().GetComponent<RectTransform>()->WorldRect().width, 200 * 10.0 / 1080, 1e-4);

    EventSystem::current().Tap({150, 150});
    EventSystem::current().Tap({350, 150});
    frames.Tick();
    EXPECT_EQ(*clicks, 1);
}
