// The scroll position is read from where the content lies in the viewport and setting it moves the
// content; an axis whose content fits does not move; changes are published once each.
#include <gtest/gtest.h>

#include <vector>

#include "support/UiTestScene.h"
#include "platform/toolkit/ScrollRect.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace uitest;

namespace {

class Scrolling : public ::testing::Test {
protected:
    void SetUp() override {
        auto ui = CanvasAt("UI", 0);
        auto view = Panel("View", ui->gameObject().ref(), {100, 100, 200, 100});
        scroll = view->AddComponent<ScrollRect>();
        content = Place(GameObject::Create("Content", view), {0, 0, 600, 100});
        scroll->SetContent(content);
        scroll->onValueChanged().Subscribe([this](Vector2 v) { seen.push_back(v); });
        frames.Tick();
    }
    testsupport::FrameDriver frames;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    std::vector<Vector2> seen;
};

}  // namespace

TEST_F(Scrolling, SettingThePositionMovesTheContent) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 0}));
    scroll->SetNormalizedPosition({0.5f, 1});  // the content fits vertically: y stays
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0.5f, 0}));
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(seen, (std::vector<Vector2>{{0.5f, 0}}));

    content->SetLocalScale({2, 1, 1});  // 1200 wide: 1000 hidden, the left edge still 200 out
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.2f);
    frames.Tick();  // a move made by someone else is published at the end of the frame
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.back().x, 0.2f);
}

TEST_F(Scrolling, MissingContentAndNaNAreIgnored) {
    scroll->SetHorizontalNormalizedPosition(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    scroll->SetContent({});
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(scroll->normalizedPosition(), (Vector2{0, 0}));
}
