// RoviraveVovurera's marks of collected free spins, on their own (nothing in the machine feeds them):
// hidden when made, shown one by one up to three, and once three show, grown, faded out and counted
// from 0 again; ResetState hides them at once or over 0.5 s.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraFreeSpinSlots.h"
#include "support/FrameDriver.h"

using game::RoviraveVovureraFreeSpinSlots;
using platform::GameObject;
using platform::Ref;

namespace {

class FreeSpinSlots : public ::testing::Test {
protected:
    FreeSpinSlots() {
        auto root = GameObject::Create("FreeSpinSlots");
        root->SetActive(false);
        slots = root->AddComponent<RoviraveVovureraFreeSpinSlots>();
        for (int i = 0; i < 3; ++i) {
            auto mark = GameObject::Create("Mark", root);
            mark->AddComponent<platform::RectTransform>();
            slots->_fsImages.push_back(mark->AddComponent<platform::Image>());
            slots->_fsShiny.push_back(mark->AddComponent<platform::ShineEffect>());
        }
        root->SetActive(true);
    }
    float Alpha(int mark) const { return slots->_fsImages[static_cast<std::size_t>(mark)]->color().a; }
    float Scale(int mark) const {
        return slots->_fsImages[static_cast<std::size_t>(mark)]->gameObject().GetComponent<platform::RectTransform>()->localScale().x;
    }
    // Runs the routine to its end; the game time it took.
    double Run(platform::Routine routine) {
        bool done = false;
        auto runner = [](platform::Routine r, bool& flag) -> platform::Routine {
            co_await std::move(r);
            flag = true;
        };
        const double start = platform::Time::time();
        slots->StartRoutine(runner(std::move(routine), done));
        EXPECT_TRUE(frames.TickUntil([&] { return done; }, std::chrono::seconds(10), 1.0 / 100));
        return platform::Time::time() - start;
    }

    testsupport::FrameDriver frames;
    Ref<RoviraveVovureraFreeSpinSlots> slots;
};

}  // namespace

// Catches marks shown when made, shown beyond the count, or their shines left out.
TEST_F(FreeSpinSlots, MarksShowUpToTheCountAndStartHidden) {
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Alpha(i), 0.0f);
    EXPECT_NEAR(Run(slots->UpdateAccumulatedFreeSpins(2, 1.0f)), 1.0, 0.02);
    EXPECT_NEAR(Alpha(0), 1.0f, 0.01f);
    EXPECT_NEAR(Alpha(1), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Alpha(2), 0.0f);
    EXPECT_NEAR(Scale(0), 1.0f, 0.01f);
    EXPECT_EQ(slots->_fsShiny[0]->plays(), 1);
    EXPECT_EQ(slots->_fsShiny[2]->plays(), 0);
    EXPECT_EQ(slots->CurrentAccumulatedFreeSpins(), 2);
}

// Catches a full row that stays, a count above three, or a cycle that does not start again from 0.
TEST_F(FreeSpinSlots, AFullRowGrowsFadesOutAndTheCountStartsAgain) {
    EXPECT_NEAR(Run(slots->UpdateAccumulatedFreeSpins(5, 0.5f)), 1.0, 0.02);  // shown, then the exit
    EXPECT_EQ(slots->CurrentAccumulatedFreeSpins(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Alpha(i), 0.0f, 0.05f);
        EXPECT_NEAR(Scale(i), RoviraveVovureraFreeSpinSlots::GrownScale, 0.05f);
    }
    Run(slots->UpdateAccumulatedFreeSpins(1, 0.5f));
    EXPECT_NEAR(Alpha(0), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
}

// Catches a reset that keeps the count or the marks.
TEST_F(FreeSpinSlots, ResetHidesTheMarksAtOnceOrOverHalfASecond) {
    Run(slots->UpdateAccumulatedFreeSpins(2, 0.2f));
    slots->ResetState(false);
    EXPECT_EQ(slots->CurrentAccumulatedFreeSpins(), 0);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    Run(slots->UpdateAccumulatedFreeSpins(2, 0.2f));
    slots->ResetState(true);
    EXPECT_GT(Alpha(0), 0.5f);
    frames.Tick(60, 1.0 / 100);
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_FLOAT_EQ(Scale(0), 0.5f);
}
