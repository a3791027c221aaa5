// Clip events: each fires once per play, in time order, on the frame clock; a long frame fires all it
// passes; a clip left early never fires the rest; a throwing listener stops nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Animator.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using platform::Animator;

namespace {

class AnimatorEvents : public ::testing::Test {
protected:
    AnimatorEvents() {
        auto controller = std::make_shared<platform::RuntimeAnimatorController>();
        // Listed out of order: they fire by time.
        controller->animationClips = {{"Win", 1.2f, {{"Late", 0.9f}, {"Early", 0.1f}, {"Middle", 0.5f}}}, {"Idle", 1, {}}};
        controller->states = {{"Win", "Win"}, {"Idle", "Idle"}};
        animator = platform::GameObject::Create("overlay")->AddComponent<Animator>(controller);
        animator->AddEventListener([this](const platform::AnimationEvent& e) { fired.push_back(e.functionName); });
    }

    testsupport::FrameDriver frames;
    platform::Ref<Animator> animator;
    std::vector<std::string> fired;
};

using Names = std::vector<std::string>;

// Would catch events fired twice, out of order, or lost between frames at 30 frames per second.
TEST_F(AnimatorEvents, FireOnceEachInTimeOrderAtThirtyFramesPerSecond) {
    frames.Advance(0.2, 1.0 / 30);
    EXPECT_EQ(fired, Names{"Early"});
    frames.Advance(2, 1.0 / 30);
    EXPECT_EQ(fired, (Names{"Early", "Middle", "Late"}));
}

// Would catch a long frame that fires only the last event it jumped over, or fires them out of order.
TEST_F(AnimatorEvents, OneLongFrameFiresEveryEventItPassesInOrder) {
    frames.Tick(1, 1.0);
    EXPECT_EQ(fired, (Names{"Early", "Middle", "Late"}));
    frames.Tick(1, 1.0);
    EXPECT_EQ(fired.size(), 3u);
}

// Would catch events of a clip that was left (or an animator stopped) still firing later.
TEST_F(AnimatorEvents, AClipLeftAtSixTenthsNeverFiresItsLastEvent) {
    frames.Advance(0.6, 1.0 / 30);
    animator->Play("Idle");
    frames.Advance(1, 1.0 / 30);
    EXPECT_EQ(fired, (Names{"Early", "Middle"}));

    // Played again, the clip's events fire afresh; a disabled animator fires nothing.
    fired.clear();
    animator->Play("Win");
    frames.Advance(0.6, 1.0 / 30);
    animator->SetEnabled(false);
    frames.Advance(1, 1.0 / 30);
    EXPECT_EQ(fired, (Names{"Early", "Middle"}));
}

// Would catch a throwing listener that takes the later listeners or events down with it.
TEST_F(AnimatorEvents, AThrowingListenerIsLoggedAndTheRestStillRun) {
    testsupport::LogCapture logs;
    Names after;
    animator->AddEventListener([](const platform::AnimationEvent& e) {
        if (e.functionName == "Early") throw std::runtime_error("cue failed");
    });
    animator->AddEventListener([&](const platform::AnimationEvent& e) { after.push_back(e.functionName); });
    frames.Tick(1, 1.0);
    EXPECT_EQ(fired, (Names{"Early", "Middle", "Late"}));
    EXPECT_EQ(after, (Names{"Early", "Middle", "Late"}));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Exception, "cue failed"));
}

}  // namespace
