// The rectangular clipping mask in the hit test, and the screen-point test of a rectangle with and
// without a camera.
#include <gtest/gtest.h>

#include "platform/toolkit/Camera.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/RectTransformUtility.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"

using namespace platform;
using namespace uitest;

// Catches rows scrolled out of a masked list still taking taps.
TEST(RectMask, ClippedPartsOfAGraphicCannotBeHit) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    auto view = Panel("View", ui->gameObject().ref(), {100, 100, 200, 100});
    auto mask = view->AddComponent<RectMask2D>();
    auto row = ImageAt("Row", view, {0, 50, 400, 100});  // reaches past the view's right and top
    auto& input = EventSystem::current();
    EXPECT_EQ(input.Raycast({150, 150}), row->gameObject().ref());
    EXPECT_FALSE(input.Raycast({350, 150})) << "right of the mask";
    EXPECT_FALSE(input.Raycast({150, 220})) << "above the mask";
    mask->SetEnabled(false);
    EXPECT_EQ(input.Raycast({350, 150}), row->gameObject().ref());
}

TEST(RectMask, ScreenPointInRectangleThroughACamera) {
    testsupport::FrameDriver frames;
    auto o = GameObject::Create("Plain");
    auto rect = Place(o, {100, 100, 200, 100});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {150, 150}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {350, 150}, nullptr));

    auto cameraObject = GameObject::Create("Camera");
    auto camera = cameraObject->AddComponent<Camera>();
    camera->SetPosition({150, 150, -10});
    // The screen's centre looks at the camera's position.
    const Vector2 centre = camera->WorldToScreenPoint({150, 150, 0}).xy();
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, centre, camera.get()));
    const Vector2 outside = camera->WorldToScreenPoint({350, 150, 0}).xy();
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, outside, camera.get()));
}
