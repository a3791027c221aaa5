// The interface tweens reach their end values on their targets, keep what they must not touch, and
// punches and shakes come back exactly to where they started, within their strength on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {

// One object carries the rectangle, the image and the group, so a test can tween each component
// alone and still kill their tweens through the object. The driver is declared first, so it
// outlives the references below it.
class UiTweens : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("o");
        rect = object->AddComponent<RectTransform>();
        image = object->AddComponent<Image>();
        group = object->AddComponent<CanvasGroup>();
    }
    testsupport::FrameDriver frames;
    Ref<GameObject> object;
    Ref<RectTransform> rect;
    Ref<Image> image;
    Ref<CanvasGroup> group;
};

}  // namespace

TEST_F(UiTweens, ReachTheirEndValues) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    group->SetAlpha(0);
    FadeTo(*group, 1, 0.25);
    FadeTo(*image, 0.5f, 0.25);
    FillTo(*image, 2, 0.25);  // the image keeps it within [0, 1]
    MoveTo(*rect, {10, 20, 0}, 0.25);
    ScaleTo(*rect, 0.25f, 0.25);
    // Two frames of 0.125 s add up to exactly 0.25 s in binary floating point, so the tweens end
    // on the second frame and the checks can ask for exact values.
    frames.Tick(2, 0.125);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(rect->position(), (Vector3{10, 20, 0}));
    EXPECT_EQ(rect->localScale(), (Vector3{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(Tweens::Kill(*group), 0);  // all ended

    FadeTo(*group, 0, 1);
    ColorTo(*image, Color::black(), 1);
    EXPECT_EQ(Tweens::Kill(*object), 2);  // by the object: its components' tweens
}

TEST_F(UiTweens, PunchesAndShakesComeBackToTheirStart) {
    struct Case {
        const char* name;
        // Called only after the loop has put the rectangle back at the start; tweens made with the
        // table would all move the same rectangle at once.
        std::function<Tween()> make;
        std::function<Vector3()> read;
        // The farthest each axis may stray from its start; 0 means the axis must not move.
        Vector3 bound;
    };
    const Vector3 start{3, 4, 0};
    const Case cases[] = {
        {"punch scale", [&] { return PunchScale(*rect, {0.5f, 0.5f, 0}, 0.5); }, [&] { return rect->localScale(); },
         {0.5f, 0.5f, 0}},
        {"punch position", [&] { return PunchAnchored(*rect, {40, 0}, 0.5, 4, 0.5f); },
         [&] { return rect->anchoredPosition3D(); }, {40, 0, 0}},
        {"shake position", [&] { return ShakeAnchored(*rect, {30, 10}, 0.5, 20); },
         [&] { return rect->anchoredPosition3D(); }, {30, 10, 0}},
        {"shake rotation", [&] { return ShakeRotation(*rect, 15, 0.5, 20, 180, false); },
         [&] { return Vector3{0, 0, rect->localRotationZ()}; }, {0, 0, 15}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        rect->SetLocalScale(start);
        rect->SetAnchoredPosition(start.xy());
        rect->SetLocalRotationZ(start.z);
        // Read back instead of using start, because the rotation case reads only an angle and so
        // begins at {0, 0, 0}, not {3, 4, 0}.
        const auto from = c.read();
        auto t = c.make();
        float moved = 0;
        // At 60 frames a second 0.5 s takes about 30 frames; with the cap of 40, a tween that
        // never ends fails the check below instead of hanging the test.
        for (int i = 0; i < 40 && t.IsActive(); ++i) {
            frames.Tick();
            const auto d = c.read() - from;
            moved = std::max({moved, std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
            EXPECT_LE(std::fabs(d.x), c.bound.x + 1e-4f);
            EXPECT_LE(std::fabs(d.y), c.bound.y + 1e-4f);
            EXPECT_LE(std::fabs(d.z), c.bound.z + 1e-4f);
        }
        EXPECT_FALSE(t.IsActive());
        // A tween that does nothing would pass the other checks, since it stays in bounds and ends
        // where it began.
        EXPECT_GT(moved, 0);
        EXPECT_EQ(c.read(), from);
    }
}

// Shake paths come from the runner's seeded generator: the same seed gives the same path.
TEST_F(UiTweens, ShakesRepeatWithTheSameSeed) {
    // Reseeds and recentres before each run, so that two paths can differ only through the seed.
    auto path = [&](std::uint64_t seed) {
        Tweens::SetRandomSeed(seed);
        rect->SetAnchoredPosition({0, 0});
        ShakeAnchored(*rect, {30, 30}, 0.2, 30);
        std::vector<float> xs;
        for (int i = 0; i < 12; ++i) {
            frames.Tick();
            xs.push_back(rect->anchoredPosition().x);
        }
        return xs;
    };
    EXPECT_EQ(path(7), path(7));
    EXPECT_NE(path(7), path(8));
}
