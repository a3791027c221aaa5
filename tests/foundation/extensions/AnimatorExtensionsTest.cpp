// Clip timings come from the animator's controller; an animator without clips measures 0 rather than
// failing.
#include "foundation/extensions/AnimatorExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/FrameDriver.h"

using namespace platform;
using namespace game::AnimatorExtensions;

// Builds one animator whose controller holds three clips, then reads the same three functions on
// an animator with no clips. The longest clip sits in the middle of the list, so neither the first
// nor the last length can pass for the maximum of 2; the sum is 0.5 + 2 + 0.25 = 2.75.
TEST(AnimatorExtensions, ClipTimingsOfTheController) {
    testsupport::FrameDriver frames;
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->animationClips = {{"Enter", 0.5f}, {"Idle", 2}, {"Exit", 0.25f}};
    auto animator = GameObject::Create("Window")->AddComponent<Animator>(controller);
    EXPECT_FLOAT_EQ(GetMaxAnimationTimeOfAllClips(*animator), 2);
    EXPECT_FLOAT_EQ(GetSumOfAnimationTime(*animator), 2.75f);
    EXPECT_TRUE(ContainAnimationClip(*animator, {"Exit", 0.25f}));
    // A clip matches only when name and length both agree.
    EXPECT_FALSE(ContainAnimationClip(*animator, {"Exit", 1}));
    EXPECT_FALSE(ContainAnimationClip(*animator, {"Other", 0.25f}));

    auto bare = GameObject::Create("Bare")->AddComponent<Animator>();
    EXPECT_EQ(GetMaxAnimationTimeOfAllClips(*bare), 0);
    EXPECT_EQ(GetSumOfAnimationTime(*bare), 0);
    EXPECT_FALSE(ContainAnimationClip(*bare, {"Exit", 0.25f}));
    // An existing controller with an empty clip list must also measure 0.
    bare->SetController(std::make_shared<RuntimeAnimatorController>());
    EXPECT_EQ(GetMaxAnimationTimeOfAllClips(*bare), 0);
}
