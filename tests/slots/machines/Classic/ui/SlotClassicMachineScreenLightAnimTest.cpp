// The Classic cabinet's light show: the entry fills the columns from the bottom with a lit pair
// running down, the exit carries the lights down and out so the columns empty from the bottom up,
// the flashing ends lit, the show is framed by its two pauses (all that is left without lights), and
// the editor check on the columns' lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/Classic/ui/SlotClassicMachineScreenLightAnim.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using game::SlotClassicMachineScreenLight;
using game::SlotClassicMachineScreenLightAnim;
using platform::GameObject;
using platform::Ref;

namespace {

constexpr double kFrame = 1.0 / 100;

class LightShow : public ::testing::Test {
protected:
    LightShow() {
        auto object = GameObject::Create("SideLights");
        lights = object->AddComponent<SlotClassicMachineScreenLightAnim>();
        lights->lightStateChangeAnimationDuration = 0.1f;
    }
    void AddPairs(int count, float alpha = 0) {
        for (int i = 0; i < count; ++i)
            for (auto* column : {&lights->leftLights, &lights->rightLights}) {
                auto object = GameObject::Create("Lamp");
                auto image = object->AddComponent<platform::Image>();
                image->SetColor({1, 1, 1, alpha});
                auto lamp = object->AddComponent<SlotClassicMachineScreenLight>();
                lamp->lightOnImage = image;
                column->push_back(lamp);
            }
    }
    // The columns top to bottom, "1" lit and "0" off, both columns alike; empty while a lamp is
    // between the two or the columns differ.
    std::string Pattern() const {
        std::string pattern;
        for (std::size_t i = 0; i < lights->leftLights.size(); ++i) {
            const float left = lights->leftLights[i]->Alpha();
            const float right = lights->rightLights[i]->Alpha();
            const bool lit = left > 0.999f && right > 0.999f;
            const bool off = left < 0.001f && right < 0.001f;
            if (!lit && !off) return {};
            pattern += lit ? '1' : '0';
        }
        return pattern;
    }
    // Runs the routine to its end; the settled patterns it passed through, repeats dropped, and the
    // game time it took.
    std::vector<std::string> Run(platform::Routine routine, double* took = nullptr) {
        bool done = false;
        auto runner = [](platform::Routine r, bool& flag) -> platform::Routine {
            co_await std::move(r);
            flag = true;
        };
        const double start = platform::Time::time();
        lights->StartRoutine(runner(std::move(routine), done));
        std::vector<std::string> seen;
        for (int i = 0; i < 5000 && !done; ++i) {
            const auto pattern = Pattern();
            if (!pattern.empty() && (seen.empty() || seen.back() != pattern)) seen.push_back(pattern);
            frames.Tick(1, kFrame);
        }
        const auto pattern = Pattern();
        if (!pattern.empty() && (seen.empty() || seen.back() != pattern)) seen.push_back(pattern);
        EXPECT_TRUE(done) << "the routine never ended";
        if (took) *took = platform::Time::time() - start;
        return seen;
    }

    testsupport::FrameDriver frames;
    Ref<SlotClassicMachineScreenLightAnim> lights;
};

}  // namespace

TEST_F(LightShow, EntryRunsALitPairDownPassAfterPassUntilTheColumnsAreFull) {
    AddPairs(3);
    EXPECT_EQ(Run(lights->EntryAnimation()),
              (std::vector<std::string>{"000", "100", "010", "001", "101", "011", "111"}));
}

TEST_F(LightShow, ExitCarriesEachLightDownAndOutSoTheColumnsEmptyFromTheBottomUp) {
    AddPairs(3, 1);
    EXPECT_EQ(Run(lights->ExitAnimation()),
              (std::vector<std::string>{"111", "110", "101", "100", "010", "001", "000"}));
}

TEST_F(LightShow, FlashingRunsEveryPairAtOnceAndEndsLit) {
    AddPairs(4, 1);
    double took = 0;
    Run(lights->FlashingAnimation(), &took);
    EXPECT_EQ(Pattern(), "1111");
    // Six legs of one fade, all pairs together.
    EXPECT_NEAR(took, SlotClassicMachineScreenLight::FlashLegs * 0.1, 0.05);
}

TEST_F(LightShow, TheWholeShowEndsDarkAndWithoutLightsIsOnlyItsPauses) {
    double took = 0;
    Run(lights->ShowAnimation(), &took);
    EXPECT_NEAR(took, 2 * SlotClassicMachineScreenLightAnim::PauseBetweenPhases, 0.05);

    AddPairs(2);
    const auto seen = Run(lights->ShowAnimation(), &took);
    EXPECT_EQ(Pattern(), "00");
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "11"), seen.end());
    EXPECT_GT(took, 2 * SlotClassicMachineScreenLightAnim::PauseBetweenPhases + 0.6);
}

TEST_F(LightShow, ColumnsOfDifferentLengthsFailTheEditorCheck) {
    testsupport::LogCapture logs;
    AddPairs(2);
    EXPECT_TRUE(lights->ValidateLights());
    lights->rightLights.pop_back();
    EXPECT_FALSE(lights->ValidateLights());
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Length of left lights is not equal right lights"));
    lights->rightLights.clear();
    EXPECT_TRUE(lights->ValidateLights());
}
