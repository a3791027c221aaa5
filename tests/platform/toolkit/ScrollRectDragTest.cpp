// Dragging a scroll view with the pointer: the content follows along the allowed axes within its
// range, and a disabled scroll view does not follow.
#include <gtest/gtest.h>

#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/ScrollRect.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

using namespace platform;
using namespace uitest;

namespace {

class ScrollDrag : public ::testing::Test {
protected:
    void SetUp() override {
        auto ui = CanvasAt("UI", 0);
        auto view = Panel("View", ui->gameObject().ref(), {100, 100, 200, 100});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        // 300 taller than the view, its top at the view's top: scrolled to the top.
        content = Place(GameObject::Create("Content", view), {0, -300, 200, 400});
        scroll->SetContent(content);
        frames.Tick();
    }
    void Drag(float dy, int steps) {
        Vector2 at{200, 150};
        input().Press(at);
        frames.Tick();
        for (int i = 0; i < steps; ++i) {
            at.y += dy;
            input().MoveTo(at);
            frames.Tick();
        }
        input().Release();
        frames.Tick();
    }
    static EventSystem& input() { return EventSystem::current(); }
    testsupport::FrameDriver frames;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
};

}  // namespace

// Catches a drag that runs past the content's end or moves along an axis where the content fits.
TEST_F(ScrollDrag, ContentFollowsThePointerWithinItsRange) {
    Drag(20, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 2.0f / 3, 1e-5);
    Drag(100, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "held at the bottom end";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

// Catches a switched-off scroll view that still follows the pointer.
TEST_F(ScrollDrag, DisabledScrollViewDoesNotFollow) {
    scroll->SetEnabled(false);
    Drag(20, 5);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -300);
    scroll->SetEnabled(true);
    Drag(-20, 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -300) << "already at the top";
}
