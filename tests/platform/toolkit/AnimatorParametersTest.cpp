// Animator integer parameters: kept by id, the same through the name, 0 until set.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Animator.h"
#include "support/FrameDriver.h"

// Writes by id and reads by name, then the reverse, so both overloads must reach one slot. The
// negative value must survive as it is, and a name never set still reads 0 after another one was
// written.
TEST(AnimatorParameters, IntegersAreKeptByIdAndReadZeroUntilSet) {
    testsupport::FrameDriver frames;
    auto animator = platform::GameObject::Create("overlay")->AddComponent<platform::Animator>();
    EXPECT_EQ(animator->GetInteger("Animation_Index"), 0);
    animator->SetInteger(platform::Animator::StringToHash("Animation_Index"), 2);
    EXPECT_EQ(animator->GetInteger("Animation_Index"), 2);
    animator->SetInteger("Animation_Index", -1);
    EXPECT_EQ(animator->GetInteger(platform::Animator::StringToHash("Animation_Index")), -1);
    EXPECT_EQ(animator->GetInteger("Other"), 0);
}
