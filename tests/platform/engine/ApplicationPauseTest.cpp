// The app's trips to the background reach the components that are up, once per change.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "support/FrameDriver.h"

using namespace platform;

namespace {

class PauseListener : public Component {
public:
    // Keeps every call in order, so a repeated notification would show up as an extra entry.
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

}  // namespace

TEST(ApplicationPause, ActiveEnabledComponentsHearEachChangeOnce) {
    testsupport::FrameDriver frames;
    auto up = GameObject::Create("Up")->AddComponent<PauseListener>();
    auto disabled = GameObject::Create("Disabled")->AddComponent<PauseListener>();
    disabled->SetEnabled(false);
    auto inactive = GameObject::Create("Inactive");
    // This component stays enabled itself; only its parent is switched off, after it has woken.
    // That covers inactivity inherited through the hierarchy.
    auto hidden = GameObject::Create("Child", inactive)->AddComponent<PauseListener>();
    inactive->SetActive(false);

    frames.engine().SetApplicationPaused(true);
    // Repeats the current state, so three calls must leave just two entries in the list. No frame
    // is ticked before the checks, so delivery has to happen inside the call.
    frames.engine().SetApplicationPaused(true);
    frames.engine().SetApplicationPaused(false);

    EXPECT_EQ(up->heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_TRUE(hidden->heard.empty());
    EXPECT_FALSE(frames.engine().applicationPaused());
}
