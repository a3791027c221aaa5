// Animator triggers: ids are stable per name, every trigger is kept in order, and a trigger enters
// the state of its name when the controller has one.
#include "platform/toolkit/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "support/FrameDriver.h"

using platform::Animator;

TEST(AnimatorTriggers, EnterTheStateOfTheirNameAndAreKeptInOrder) {
    testsupport::FrameDriver frames;
    EXPECT_EQ(Animator::StringToHash("LineHit"), Animator::StringToHash("LineHit"));
    EXPECT_NE(Animator::StringToHash("LineHit"), Animator::StringToHash("Idle"));

    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->animationClips = {{"idle", 1}, {"hit", 0.5f}};
    controller->states = {{"Idle", "idle"}, {"LineHit", "hit"}};
    auto animator = platform::GameObject::Create("view")->AddComponent<Animator>(controller);
    frames.Tick(3);

    animator->SetTrigger("Reveal");  // no such state: kept, nothing moves
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_GT(animator->currentStateTime(), 0.0f);
    animator->SetTrigger(Animator::StringToHash("LineHit"));
    EXPECT_EQ(animator->currentState(), "LineHit");
    EXPECT_EQ(animator->currentStateTime(), 0.0f);
    EXPECT_EQ(animator->firedTriggers(),
              (std::vector<std::int32_t>{Animator::StringToHash("Reveal"), Animator::StringToHash("LineHit")}));
}
