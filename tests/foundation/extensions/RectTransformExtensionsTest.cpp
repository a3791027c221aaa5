// Moving a pivot must leave the rectangle where it was, with anchors together or split; the centre
// is found from any pivot.
#include "foundation/extensions/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "foundation/random/Vectors2.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace game::RectTransformExtensions;
namespace Vectors2 = game::Vectors2;

namespace {

Ref<RectTransform> Rectangle(const Ref<GameObject>& parent, Vector2 size) {
    auto rt = GameObject::Create("Rect", parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace

TEST(RectTransformExtensions, SetPivotInPlaceKeepsTheRectangle) {
    testsupport::FrameDriver frames;
    auto parent = Rectangle({}, {800, 600});
    auto rt = Rectangle(parent->gameObject().ref(), {100, 50});
    SetPivotInPlace(rt.get(), {0, 0});
    EXPECT_EQ(rt->localPosition(), (Vector3{-50, -25, 0}));
    EXPECT_EQ(rt->pivot(), (Vector2{0, 0}));

    // Split anchors: the local position follows the pivot, so it must be read before the change.
    auto stretched = GameObject::Create("Stretched", parent->gameObject().ref())->AddComponent<RectTransform>();
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({-200, -100});
    const auto before = stretched->WorldRect();
    for (Vector2 pivot : {Vectors2::VectorLeftMiddle, Vectors2::VectorMiddleUp, Vectors2::VectorRightMiddle}) {
        SetPivotInPlace(stretched.get(), pivot);
        EXPECT_EQ(stretched->WorldRect(), before);
    }

    SetPivotInPlace(nullptr, Vectors2::VectorMiddle);
}

TEST(RectTransformExtensions, WorldCentreFromAnyPivot) {
    testsupport::FrameDriver frames;
    auto parent = Rectangle({}, {800, 600});
    auto rt = Rectangle(parent->gameObject().ref(), {200, 100});
    const auto centre = GetWorldPositionAtRectCenter(*rt);
    for (Vector2 pivot : {Vectors2::VectorMiddleDown, Vector2{0, 0}, Vector2{1, 1}}) {
        SetPivotInPlace(rt.get(), pivot);
        EXPECT_EQ(GetWorldPositionAtRectCenter(*rt), centre);
    }
    EXPECT_EQ(centre, rt->WorldRect().center());
}
