// The board's side buttons on the test machine against the loopback game server: the progress
// button's full look, the spin box filling after rounds and jumping once claimed, its requirement
// from the start-up information (999 without one, 0 without a division), and the taps on "SpinBox",
// "TreasureHunt" and "Tournament" as a player makes them.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/toolkit/EventSystem.h"
#include "slots/presentation/side/SlotsBoardSideButtons.h"
#include "TestMachineFixture.h"

using namespace game;
using platform::LogLevel;
using platform::Ref;

namespace {

class TestMachineSideButtons : public testmachine::TestMachineSceneTest {
protected:
    // The scene again, so that its first frame reads the start-up information set since.
    void Reload(std::optional<std::int32_t> required, std::optional<std::int64_t> boxId, std::int32_t counter) {
        GameData::SpinBoxMinSpinsToDrawReward() = required;
        GameData::SpinBoxId() = boxId;
        GameData::User()->misc->spinBoxSpinsCounter = counter;
        frames.engine().scenes().LoadScene(kTestMachineSceneName);
        frames.Tick(2);
        auto scenes = frames.engine().FindObjectsOfType<TestMachineScene>();
        scene = scenes.empty() ? Ref<TestMachineScene>{} : scenes.front();
        auto boxes = frames.engine().FindObjectsOfType<SpinBoxButton>();
        box = boxes.empty() ? Ref<SpinBoxButton>{} : boxes.front();
    }
    void TapOn(const std::string& name) {
        Ref<platform::RectTransform> target;
        for (const auto& button : frames.engine().FindObjectsOfType<platform::Button>())
            if (button->gameObject().name() == name && button->gameObject().activeInHierarchy())
                target = button->GetComponent<platform::RectTransform>();
        ASSERT_TRUE(target) << name;
        platform::EventSystem::current().Tap(target->WorldRect().center());
        frames.Tick();
    }
    // A round's end as the machine's UI publishes it, with the counter the answer brought.
    void RoundCompletedWithCounter(std::int32_t counter) {
        GameData::User()->misc->spinBoxSpinsCounter = counter;
        scene->SlotUI->UiEvents().OnRoundCompleted.OnNext({SlotFullResult{}, std::nullopt});
    }
    std::string Text() const { return box->buttonProgress->progressText->text(); }
    bool FullLook() const {
        const auto& p = *box->buttonProgress;
        return p.fullProgressBar->activeSelf() && p.collectText->gameObject().activeSelf() &&
               !p.progressText->gameObject().activeSelf() && box->freeBadge->activeSelf() &&
               box->particlesObject->activeSelf() && box->chestIcon->sprite() == box->enabledChestIcon;
    }

    Ref<SpinBoxButton> box;
};

}  // namespace

// Would catch a fill above 1 or a division by a zero requirement, and a counter above the requirement
// showing an empty box.
TEST_F(TestMachineSideButtons, CounterAtOrAboveTheRequirementShowsTheFullBox) {
    struct Case {
        std::int32_t required, counter;
        std::string text;
        float fill;
        bool full;
    } cases[] = {{10, 4, "4/10", 0.4f, false}, {10, 10, "10/10", 1, true}, {10, 15, "10/10", 1, true}, {0, 0, "0/0", 1, true},
                 {0, 3, "0/0", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " from counter " + std::to_string(c.counter));
        Reload(c.required, 7, c.counter);
        ASSERT_TRUE(box);
        EXPECT_EQ(Text(), c.text);
        EXPECT_FLOAT_EQ(box->buttonProgress->progressBar->Progress(), c.fill);
        EXPECT_EQ(FullLook(), c.full);
        EXPECT_EQ(box->buttonProgress->collectText->text(), "Collect");
    }
}

// Would catch a missing requirement read as 0 (a full box) instead of 999.
TEST_F(TestMachineSideButtons, WithoutARequirementItCountsTowards999) {
    Reload(std::nullopt, 7, 5);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->RequiredSpins(), 999);
    EXPECT_EQ(Text(), "5/999");
    EXPECT_FALSE(FullLook());
}

// Would catch a full box animating again on later rounds, or a claimed box waiting for a round.
TEST_F(TestMachineSideButtons, AFullBoxStaysStillAfterRoundsAndJumpsAtOnceWhenClaimed) {
    Reload(3, 7, 2);
    ASSERT_TRUE(box);
    RoundCompletedWithCounter(3);
    EXPECT_TRUE(box->buttonProgress->IsAnimating());
    frames.Advance(1);
    EXPECT_FALSE(box->buttonProgress->IsAnimating());
    EXPECT_EQ(box->buttonProgress->LastProgressText(), "3/3");
    EXPECT_TRUE(FullLook());

    RoundCompletedWithCounter(4);  // counted on by the server, the box is full already
    EXPECT_FALSE(box->buttonProgress->IsAnimating());
    frames.Tick();
    EXPECT_FALSE(box->buttonProgress->IsAnimating());  // changed at once
    EXPECT_TRUE(FullLook());

    GameData::User()->misc->spinBoxSpinsCounter = 0;  // claimed
    frames.Tick();
    EXPECT_FALSE(box->buttonProgress->IsAnimating());
    EXPECT_EQ(Text(), "0/3");
    EXPECT_FALSE(FullLook());
    EXPECT_EQ(box->chestIcon->sprite(), "spinbox_chest");

    RoundCompletedWithCounter(1);  // filling again, animated
    EXPECT_TRUE(box->buttonProgress->IsAnimating());
    frames.Advance(1);
    EXPECT_EQ(Text(), "1/3");
}

// Would catch an update to the count shown restarting the animation.
TEST_F(TestMachineSideButtons, AnUpdateToTheCountShownDoesNothing) {
    Reload(10, 7, 4);
    ASSERT_TRUE(box);
    box->UpdateProgress(4, false);
    EXPECT_FALSE(box->buttonProgress->IsAnimating());
}

// Would catch a custom text that is recomputed instead of restored.
TEST_F(TestMachineSideButtons, ResetCustomTextRestoresTheLastProgressText) {
    Reload(10, 7, 4);
    ASSERT_TRUE(box);
    auto& progress = *box->buttonProgress;
    progress.SetCustomText("Loading");
    EXPECT_EQ(progress.progressText->text(), "Loading");
    EXPECT_EQ(progress.collectText->text(), "Loading");
    GameData::User()->misc->spinBoxSpinsCounter = 9;  // not shown until an update
    progress.ResetCustomText();
    EXPECT_EQ(progress.progressText->text(), "4/10");
    EXPECT_EQ(progress.collectText->text(), "Collect");
}

// Would catch a click without a box id opening something, logging nothing, or leaving auto play on.
TEST_F(TestMachineSideButtons, SpinBoxWithoutAnIdLogsAndStillStopsAutoPlay) {
    Reload(10, std::nullopt, 4);
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    controller.StartAutoSpins(AutoPlayData{false, false, false, 20});
    ASSERT_TRUE(controller.AutoPlayData);
    TapOn("SpinBox");
    EXPECT_FALSE(controller.AutoPlayData);
    EXPECT_TRUE(logs.Contains(LogLevel::Exception, "SpinBoxId can't be null!"));
    EXPECT_FALSE(logs.Contains(LogLevel::Warning, "loot box window"));
}

// Would catch the box opening nothing with an id, or the side buttons treating auto play alike.
TEST_F(TestMachineSideButtons, TapsOpenTheirWindowsAndOnlyTheTournamentKeepsAutoPlay) {
    Reload(10, 77, 4);
    ASSERT_TRUE(scene);
    auto& controller = scene->Controller();
    TapOn("SpinBox");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "The loot box window (box 77)"));

    controller.StartAutoSpins(AutoPlayData{false, false, false, 20});
    TapOn("Tournament");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "The slot tournaments window"));
    EXPECT_TRUE(controller.AutoPlayData);
    TapOn("TreasureHunt");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "The treasure hunt window"));
    EXPECT_FALSE(controller.AutoPlayData);
}
