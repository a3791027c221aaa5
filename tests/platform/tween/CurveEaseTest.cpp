// A tween eased by an editor curve follows the curve's value at its linear progress, a later plain
// ease takes the curve's place; and a turned body counts the edges that pass its pointer when it turns
// through them, but none when it jumps, and measures its angular velocity every frame.
#include <gtest/gtest.h>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Rigidbody2D.h"
#include "platform/tween/Tweens.h"
#include "support/FrameDriver.h"

TEST(CurveEase, TheTweenFollowsTheCurveAndAPlainEaseReplacesIt) {
    testsupport::FrameDriver frames;
    // value = t^2 (tangent 0 at the start, 2 at the end).
    const platform::AnimationCurve square({{0, 0, 0, 0}, {1, 1, 2, 2}});
    float value = 0;
    platform::Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 100, 1).SetEase(square);
    frames.Advance(0.5, 0.05);
    EXPECT_NEAR(value, 100 * square.Evaluate(0.5f), 3);
    EXPECT_LT(value, 40) << "not linear";
    frames.Advance(0.6, 0.05);
    EXPECT_FLOAT_EQ(value, 100);

    float plain = 0;
    platform::Tweens::To<float>([&] { return plain; }, [&](const float& v) { plain = v; }, 100, 1)
        .SetEase(square)
        .SetEase(platform::Ease::Linear);
    frames.Advance(0.5, 0.05);
    EXPECT_NEAR(plain, 50, 3);
}

// Would catch a normalising jump heard as a turn of sixteen ticks, or edges missed in a fast frame.
TEST(Rigidbody2D, CountsEdgesPassedWhenTurnedAndNoneWhenItJumps) {
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("Disc");
    object->AddComponent<platform::RectTransform>();
    auto body = object->AddComponent<platform::Rigidbody2D>();
    body->SetContactEdges(22.5f);
    int contacts = 0;
    body->OnContactStart().Subscribe([&](platform::Unit) { ++contacts; });
    frames.Tick();
    body->SetRotation(11.25f + 360);
    frames.Tick();
    EXPECT_EQ(contacts, 0);
    body->MoveRotation(11.25f + 360 - 90);  // four edges in one frame
    frames.Tick(1, 0.5);
    EXPECT_EQ(contacts, 4);
    EXPECT_FLOAT_EQ(body->angularVelocity(), -180);
    frames.Tick(1, 0.5);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
}
