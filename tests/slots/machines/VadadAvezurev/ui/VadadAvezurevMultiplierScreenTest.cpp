// The rolling multiplier counter: a roll starts from the entry shown last and lands on the won one in
// its type's colour; MEDIUM plays the small sound, BIG and HUGE the big one, 0.25 s before the roll
// stops, SMALL none; the symbol pulse moves the image's hue, saturation and value and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevMultiplierScreen.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSymbolHitAnimation.h"
#include "support/FrameDriver.h"

using namespace game;
using platform::GameObject;
using Type = VadadAvezurevRoundMultiplier::Type;

namespace {

class MultiplierScreen : public ::testing::Test {
protected:
    MultiplierScreen() {
        // Both tables get equal values but separate objects, so a comparison of addresses tells a
        // paid entry from a free-spin one. The tests keep pointers to these entries, so neither
        // vector may grow after the constructor.
        for (const auto& [value, type] : {std::pair{1, Type::SMALL}, {2, Type::MEDIUM}, {5, Type::BIG}, {10, Type::HUGE_}}) {
            VadadAvezurevRoundMultiplier entry;
            entry.multiplier = value;
            entry.weight = 1;
            entry.multiplierType = type;
            config.roundMultipliers.push_back(entry);
            config.freeSpinsMultipliers.push_back(entry);
        }
        auto object = GameObject::Create("Counter");
        // The object stays inactive until config, text rows, clips and colours are set, so the
        // component first becomes active with everything in place.
        object->SetActive(false);
        screen = object->AddComponent<VadadAvezurevMultiplierScreen>();
        screen->config = &config;
        // Loops over the addresses of the two fields, so that each new text is stored in the
        // screen itself.
        for (auto* row : {&screen->multiplierText1, &screen->multiplierText2}) {
            auto text = GameObject::Create("Row", object);
            text->AddComponent<platform::RectTransform>()->SetSizeDelta({300, 100});
            *row = text->AddComponent<platform::Text>();
        }
        screen->smallMultiplierAudioClip = platform::MakeClip("small");
        screen->bigMultiplierAudioClip = platform::MakeClip("big");
        // The red channel encodes the type as its number divided by 4, giving each type a colour
        // of its own that a test can recognise.
        for (const auto type : VadadAvezurevRoundMultiplier::Types)
            screen->multiplierSizeConfigs.push_back({type, {static_cast<float>(type) / 4, 0, 0, 1}, {}});
        object->SetActive(true);
        frames.Tick();
    }
    // Counts every matching sound since the test began, so callers compare it with an earlier
    // count.
    std::size_t Played(const std::string& clip) {
        std::size_t n = 0;
        for (const auto& shot : frames.engine().Service<platform::Audio>().oneShots()) n += shot.clip == clip;
        return n;
    }
    // Plays one paid roll to its end; the extra 0.1 s makes sure the last frame of the roll has
    // passed.
    void Reveal(const VadadAvezurevRoundMultiplier& won) {
        screen->StartRoutine(screen->AnimateMultiplierDraw(won, false));
        frames.Advance(screen->multipliersAnimationDuration + 0.1);
    }

    testsupport::FrameDriver frames;
    VadadAvezurevConfiguration config;
    platform::Ref<VadadAvezurevMultiplierScreen> screen;
};

}  // namespace

TEST_F(MultiplierScreen, ARollStartsFromTheEntryShownLastAndLandsOnTheWonOne) {
    ASSERT_TRUE(VadadAvezurevMultiplierScreen::ValidateMultipliersConfig(screen->multiplierSizeConfigs));
    EXPECT_EQ(screen->multiplierText1->text(), "x1");  // the paid table's first entry, before any roll
    const auto& big = config.roundMultipliers[2];
    Reveal(big);
    EXPECT_EQ(screen->multiplierText1->text(), "x5");
    // BIG has the number 2, and 2 / 4 = 0.5 is exact in a float, so plain equality works.
    EXPECT_EQ(screen->multiplierText1->color().r, 0.5f);  // BIG's colour
    EXPECT_EQ(screen->PreviousWonMultiplier(), &big);

    // The next roll, of a free-spin round, starts on x5 and ends on its own entry.
    const auto& huge = config.freeSpinsMultipliers[3];
    screen->StartRoutine(screen->AnimateMultiplierDraw(huge, true));
    // One frame is enough for the routine to build its roll and show the first row, while the roll
    // is still far from its end.
    frames.Tick();
    ASSERT_EQ(screen->Roll().size(), 8u);
    // The comparison is by address: the free-spin roll opens with the paid table's x5 object, not
    // with the equal entry of its own table.
    EXPECT_EQ(screen->Roll().front(), &big);
    EXPECT_EQ(screen->Roll().back(), &huge);
    EXPECT_EQ(screen->multiplierText1->text(), "x5");
    frames.Advance(screen->multipliersAnimationDuration);
    EXPECT_EQ(screen->multiplierText1->text(), "x10");
    EXPECT_EQ(screen->PreviousWonMultiplier(), &huge);
}

TEST_F(MultiplierScreen, TheHitSoundFollowsTheTypeAndPlaysAQuarterSecondBeforeTheStop) {
    struct Case {
        std::size_t entry;
        const char* clip;  // none: no sound
    };
    // The indices follow the constructor's entries: x1 SMALL, x2 MEDIUM, x5 BIG, x10 HUGE_.
    const Case cases[] = {{0, nullptr}, {1, "small"}, {2, "big"}, {3, "big"}};
    for (const auto& c : cases) {
        const std::size_t smallBefore = Played("small"), bigBefore = Played("big");
        screen->StartRoutine(screen->AnimateMultiplierDraw(config.roundMultipliers[c.entry], false));
        // Stops 0.3 s before the end of the roll, which is 0.05 s before the sound is due. The
        // next advance of 0.1 s ends 0.05 s after it, so the sound has to fall inside that window.
        frames.Advance(screen->multipliersAnimationDuration - 0.25 - 0.05);
        EXPECT_EQ(Played("small") + Played("big"), smallBefore + bigBefore) << "entry " << c.entry << " too early";
        frames.Advance(0.1);
        if (c.clip == nullptr) {
            EXPECT_EQ(Played("small") + Played("big"), smallBefore + bigBefore) << "entry " << c.entry;
        } else {
            EXPECT_EQ(Played(c.clip), (std::string(c.clip) == "small" ? smallBefore : bigBefore) + 1) << "entry " << c.entry;
            // The sum rises by exactly one, so the other clip didn't play as well.
            EXPECT_EQ(Played("small") + Played("big"), smallBefore + bigBefore + 1) << "entry " << c.entry;
        }
        // Takes the time to 0.1 s past the end of the roll, so the next case doesn't start over a
        // running one.
        frames.Advance(0.3);
    }
}

TEST(VadadAvezurevSymbolHitAnimationTest, ThePulseMovesHueSaturationAndValueToTheTargetsAndBack) {
    testsupport::FrameDriver frames;
    auto object = GameObject::Create("Symbol");
    auto effect = object->AddComponent<platform::HsvAdjustmentEffect>();
    auto pulse = object->AddComponent<VadadAvezurevSymbolHitAnimation>();
    pulse->imageHsvModifier = effect;
    pulse->animationDuration = 0.5f;
    pulse->targetHue = 0.2f;
    pulse->targetSaturation = 0.4f;
    pulse->targetAdjustmentValue = -0.6f;
    pulse->StartAnimation();
    // The duration covers the way to the targets alone; the way back takes as long again. Frames
    // need not land exactly on the peak, so each tolerance is a tenth of its target.
    frames.Advance(0.5);
    EXPECT_NEAR(effect->hue, 0.2f, 0.02f);
    EXPECT_NEAR(effect->saturation, 0.4f, 0.04f);
    EXPECT_NEAR(effect->value, -0.6f, 0.06f);
    // 0.6 s is the 0.5 s return plus a margin, after which the values must have settled at 0,
    // hence the far tighter tolerance.
    frames.Advance(0.6);
    EXPECT_NEAR(effect->hue, 0, 1e-6);
    EXPECT_NEAR(effect->value, 0, 1e-6);
}
