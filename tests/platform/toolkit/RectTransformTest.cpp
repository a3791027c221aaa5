// Rectangles follow the engine's anchoring rules, and the world placement composes parents' positions
// and scales, so that hit tests, world moves and pivots land where the game expects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/UiTestScene.h"
#include "platform/toolkit/Screen.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace uitest;

namespace {

class Rects : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1000, 500);
        ui = CanvasAt("UI", 0);
    }
    Ref<RectTransform> Child(const Ref<GameObject>& parent) {
        return GameObject::Create("child", parent)->AddComponent<RectTransform>();
    }
    testsupport::FrameDriver frames;
    Ref<Canvas> ui;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

}  // namespace

// A root canvas fills the screen whatever its own settings say.
TEST_F(Rects, RootCanvasFillsTheScreen) {
    auto rt = ui->gameObject().GetComponent<RectTransform>();
    rt->SetSizeDelta({5, 5});
    rt->SetLocalScale({3, 3, 3});
    ExpectRect(rt->WorldRect(), {0, 0, 1000, 500});
    Screen::SetSize(0, 100);  // refused
    ExpectRect(rt->WorldRect(), {0, 0, 1000, 500});
}

// Anchors, pivot and size delta, in a 1000 x 500 parent whose pivot is its centre.
TEST_F(Rects, AnchoringRules) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;
    };
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 980, 490}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 440, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 40}, {0, 20, 1000, 40}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rt = Child(ui->gameObject().ref());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->WorldRect(), c.world);
        EXPECT_FLOAT_EQ(rt->rect().width, c.world.width);
    }
}

// Positions are derived, so a child anchored to its parent's corner follows the parent's resize.
TEST_F(Rects, ChildFollowsItsParentsSize) {
    auto parent = Place(GameObject::Create("parent", ui->gameObject().ref()), {100, 100, 200, 100});
    auto child = Child(parent->gameObject().ref());
    child->SetAnchors({1, 1}, {1, 1});
    child->SetSizeDelta({10, 10});
    EXPECT_FLOAT_EQ(child->position().x, 300);
    parent->SetSizeWithCurrentAnchors(Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(child->position().x, 500);
    EXPECT_FLOAT_EQ(child->localPosition().x, 400);
}

// World moves go through the parents' scale, and objects without a rectangle pass placement through.
TEST_F(Rects, WorldPositionComposesParentsScale) {
    auto parent = Place(GameObject::Create("parent", ui->gameObject().ref()), {100, 100, 200, 100});
    parent->SetLocalScale({2, 2, 1});
    auto plain = GameObject::Create("no rectangle", parent->gameObject().ref());
    auto child = Child(plain);
    child->SetSizeDelta({10, 10});
    // Anchored at the parent's centre: (100, 50) in the parent, doubled.
    EXPECT_FLOAT_EQ(child->position().x, 100 + 2 * 100);
    EXPECT_FLOAT_EQ(child->lossyScale().x, 2);
    child->SetPosition({700, 300, 0});
    EXPECT_FLOAT_EQ(child->localPosition().x, 300);
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, 50);
    EXPECT_FLOAT_EQ(child->position().x, 700);
    EXPECT_FLOAT_EQ(child->WorldRect().width, 20);

    // A parent that cannot be reached through (scale 0) leaves the child where it is.
    parent->SetLocalScale({0, 0, 1});
    const auto before = child->localPosition();
    child->SetPosition({1, 1, 0});
    EXPECT_EQ(child->localPosition(), before);
    EXPECT_FALSE(std::isnan(child->InverseTransformPoint({1, 1, 0}).x));
}

TEST_F(Rects, PivotMovesTheRectangleAroundThePosition) {
    auto rt = Place(GameObject::Create("r", ui->gameObject().ref()), {0, 0, 100, 50});
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    ExpectRect(rt->rect(), {-50, -25, 100, 50});
    rt->SetPivot({0, 0});
    ExpectRect(rt->rect(), {0, 0, 100, 50});
    ExpectRect(rt->WorldRect(), {500, 250, 100, 50});
}
