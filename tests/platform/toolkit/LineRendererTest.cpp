// A polyline's points land in the world through its object's placement unless they are world points,
// and a copy made from a template line keeps the template's place and settings.
#include "platform/toolkit/LineRenderer.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "support/FrameDriver.h"

using namespace platform;

TEST(LineRenderer, PointsLandInTheWorldThroughTheObjectUnlessWorldSpace) {
    testsupport::FrameDriver frames;
    auto parent = GameObject::Create("Parent");
    auto parentRect = parent->AddComponent<RectTransform>();
    // Only the parent is scaled, so any scaling seen in a world point has come through the
    // hierarchy and not from the line's own object.
    parentRect->SetLocalScale({2, 2, 1});
    auto object = GameObject::Create("Line", parent);
    auto rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({10, 20});
    auto line = object->AddComponent<LineRenderer>();
    const std::array<Vector3, 2> points{Vector3{0, 0, 0}, Vector3{5, -3, 0}};
    line->SetPositions(points);

    EXPECT_EQ(line->positionCount(), 2u);
    // Point 0 is the object-space origin, so it must land exactly on the object's own world
    // position.
    EXPECT_EQ(line->GetWorldPosition(0), rect->position());
    EXPECT_EQ(line->GetWorldPosition(1) - line->GetWorldPosition(0), (Vector3{10, -6, 0}));  // the parent's scale
    // The points are not set again: the switch applies to those already stored, so (5, -3, 0) now
    // comes back without the object's offset or the parent's scale.
    line->useWorldSpace = true;
    EXPECT_EQ(line->GetWorldPosition(1), (Vector3{5, -3, 0}));
    EXPECT_THROW(line->GetPosition(2), std::out_of_range);
}

TEST(LineRenderer, ACopyKeepsTheTemplatesPlaceAndSettings) {
    testsupport::FrameDriver frames;
    auto source = GameObject::Create("Source");
    auto sourceRect = source->AddComponent<RectTransform>();
    sourceRect->SetAnchoredPosition({100, -50});
    auto original = source->AddComponent<LineRenderer>();
    original->widthMultiplier = 4;
    original->color = Color{1, 0, 0, 1};
    const std::array<Vector3, 1> point{Vector3{1, 2, 0}};
    original->SetPositions(point);
    // Switched off before the copy is made, because the copy has to come out active by its own
    // flag even when its template is not.
    source->SetActive(false);

    auto container = GameObject::Create("Container");
    // Placed unlike the source, so a copy that merely carried over the anchored position would be
    // shifted by its new parent and miss the source's world position.
    container->AddComponent<RectTransform>()->SetAnchoredPosition({30, 30});
    auto copy = LineRenderer::CopyInto(*original, container);
    EXPECT_EQ(copy->gameObject().parent(), container);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    const auto place = copy->gameObject().GetComponent<RectTransform>()->position();
    EXPECT_EQ(place, sourceRect->position());
    EXPECT_FLOAT_EQ(copy->widthMultiplier, 4);
    EXPECT_EQ(copy->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetWorldPosition(0), (place + Vector3{1, 2, 0}));
}
