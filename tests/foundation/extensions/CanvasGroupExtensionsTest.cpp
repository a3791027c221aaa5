// A panel with its input disabled must still swallow taps (nothing below it clicks) while its own
// controls stay mute; enabling gives the controls back. Taps go through the real hit test.
#include "foundation/extensions/CanvasGroupExtensions.h"

#include <gtest/gtest.h>

#include "support/UiTestScene.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"

using namespace uitest;
using namespace game::CanvasGroupExtensions;

TEST(CanvasGroupExtensions, DisabledInputBlocksWithoutReacting) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    auto below = CountClicks(ButtonAt("Below", ui->gameObject().ref(), {100, 100, 200, 100}));
    auto panel = Panel("Panel", ui->gameObject().ref(), {0, 0, 1920, 1080});
    auto group = panel->AddComponent<CanvasGroup>();
    auto inside = CountClicks(ButtonAt("Inside", panel, {100, 100, 200, 100}));
    auto tap = [&] {
        EventSystem::current().Tap({150, 150});
        frames.Tick();
    };

    group->SetBlocksRaycasts(false);  // DisableInput must turn blocking back on
    DisableInput(*group);
    tap();
    EXPECT_EQ(*inside, 0);
    EXPECT_EQ(*below, 0);

    EnableInput(*group);
    tap();
    EXPECT_EQ(*inside, 1);
    EXPECT_EQ(*below, 0);
}
