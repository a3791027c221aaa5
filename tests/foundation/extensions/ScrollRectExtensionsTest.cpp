// Focusing a scroll view on a point or an item: the item must end in the middle of the visible area,
// the position is clamped at both ends, and an axis that does not scroll or whose content fits stays.
#include "foundation/extensions/ScrollRectExtensions.h"

#include <gtest/gtest.h>

#include "support/UiTestScene.h"
#include "support/FrameDriver.h"

using namespace uitest;
using namespace game::ScrollRectExtensions;

namespace {

class Focusing : public ::testing::Test {
protected:
    void SetUp() override {
        auto ui = CanvasAt("UI", 0);
        view = Panel("View", ui->gameObject().ref(), {100, 100, 400, 300});
        scroll = view->AddComponent<ScrollRect>();
        content = Place(GameObject::Create("Content", view), {0, 0, 1000, 300});  // fits vertically
        scroll->SetContent(content);
        frames.Tick();
    }
    testsupport::FrameDriver frames;
    Ref<GameObject> view;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
};

}  // namespace

TEST_F(Focusing, PointIsCentredAndClamped) {
    scroll->SetNormalizedPosition({0.3f, 0});
    constexpr float kKept = -1;
    struct Case {
        float x;
        float scale;
        float expected;
    };
    const Case cases[] = {
        {500, 1, 0.5f},      // (500 - 200) / (1000 - 400)
        {100, 1, 0},         // before the start: clamped
        {950, 1, 1},         // past the end: clamped
        {500, 2, 0.5f},      // scaled content: (1000 - 200) / (2000 - 400)
        {200, 0.4f, kKept},  // scaled down until it fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        content->SetLocalScale({c.scale, 1, 1});
        const auto current = scroll->normalizedPosition();
        const auto position = CalculateFocusedScrollPosition(*scroll, Vector2{c.x, 150});
        EXPECT_FLOAT_EQ(position.x, c.expected == kKept ? current.x : c.expected);
        EXPECT_FLOAT_EQ(position.y, current.y);  // fits vertically
    }
    content->SetLocalScale({1, 1, 1});
    scroll->SetHorizontal(false);
    EXPECT_FLOAT_EQ(CalculateFocusedScrollPosition(*scroll, Vector2{950, 150}).x, 0.3f);
}

TEST_F(Focusing, ItemEndsInTheMiddleOfTheVisibleArea) {
    content->SetPivot({0.5f, 0.5f});  // the pivot term of the item's focus point
    content->SetAnchoredPosition({500, 150});
    auto item = Place(GameObject::Create("Item", content->gameObject().ref()), {700, 0, 100, 300});
    FocusOnItem(*scroll, *item);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 550.0f / 600.0f, 1e-5);
    EXPECT_NEAR(item->WorldRect().center().x, view->GetComponent<RectTransform>()->WorldRect().center().x, 1e-3);

    FocusAtPoint(*scroll, {0, 150});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(Focusing, WithoutContentNothingMoves) {
    scroll->SetContent({});
    EXPECT_EQ(CalculateFocusedScrollPosition(*scroll, Vector2{500, 150}), (Vector2{0, 0}));
    FocusOnItem(*scroll, *content);
}
