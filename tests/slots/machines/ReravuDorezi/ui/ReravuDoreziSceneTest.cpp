// ReravuDorezi's view: the multiplier display's text and colours, the chart's layout and rescaling,
// and the scene against the loopback game server: a paid spin to the merged balance with the count
// reaching the round's multiplier, the big-multiplier celebration only once the count has ended, and
// free-spin chains that fade to the free-spin look once, keep it through retriggers and drop it after
// the last free spin.
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/MachineSceneFixture.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziRoundResult.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziScene.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziSlotUI.h"
#include "support/FrameDriver.h"

using namespace game;
using machinescenes::MachineSceneTest;

// Text and colour are decided separately: 0.9499 and 0.95 both read "x0.9", yet only the first
// gets the negative colour. The colour bands run below 0.95, from 0.95 up to but not including
// 1.05, and from 1.05 upwards, so a value shown as "x1.0" always has the neutral colour but "x0.9"
// may have either.
TEST(ReravuDoreziMultiplierScreenTest, OneDecimalUpTo10Point05ThenTheWholePartInTheColourOfTheValue) {
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("Screen");
    auto screen = object->AddComponent<ReravuDoreziMultiplierScreen>();
    screen->multiplierValueText = object->AddComponent<platform::Text>();
    struct Case {
        double value;
        const char* text;
        platform::Color color;
    };
    // The halves are not exact in binary, which settles their rounding: the double 0.95 lies just
    // under the half and prints 0.9, while 1.05 and 10.05 lie just over it and print 1.1 and 10.1.
    const Case cases[] = {
        {1.0, "x1.0", screen->normalMultiplierColor},      {0.5, "x0.5", screen->negativeMultiplierColor},
        {0.9499, "x0.9", screen->negativeMultiplierColor}, {0.95, "x0.9", screen->normalMultiplierColor},
        {1.05, "x1.1", screen->additiveMultiplierColor},   {1.0499, "x1.0", screen->normalMultiplierColor},
        {10.05, "x10.1", screen->additiveMultiplierColor}, {10.06, "x10", screen->additiveMultiplierColor},
        {14.000002, "x14", screen->additiveMultiplierColor}, {0, "x0.0", screen->negativeMultiplierColor},
    };
    for (const auto& c : cases) {
        // One screen serves all the cases, so each update must also replace the colour left by the
        // previous value.
        screen->UpdateMultiplier(c.value);
        EXPECT_EQ(screen->multiplierValueText->text(), c.text) << c.value;
        EXPECT_EQ(screen->multiplierValueText->color(), c.color) << c.value;
    }
}

TEST(ReravuDoreziChartTest, TheChartSlidesLeftRescalesToALargerValueAndColoursTheLineByTheNewValue) {
    testsupport::FrameDriver frames;
    auto object = platform::GameObject::Create("Chart");
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({400, 100});
    auto chart = object->AddComponent<ReravuDoreziDynamicGraphRenderer>();
    chart->lineRenderer = object->AddComponent<platform::LineRenderer>();
    chart->rectTransform = rect;
    chart->numberOfValues = 4;
    chart->initialOffset = 0;
    chart->Initialize(2, 0.5f);
    ASSERT_EQ(chart->Values().size(), 4u);
    // The starting values are bounded, not fixed. Their ceiling of 2 is what the height check
    // after the rescaling relies on.
    for (const float v : chart->Values()) EXPECT_TRUE(v >= 0 && v <= 2) << v;
    // Four values need six points: one extra at each end, with the values themselves on points 1
    // to 4.
    EXPECT_EQ(chart->lineRenderer->positionCount(), 6u);

    chart->AddValue(8);
    // The points move over several frames, so they are read only once the slide has had time to
    // finish.
    frames.Advance(1.0);
    ASSERT_EQ(chart->Values().back(), 8);
    const auto& points = chart->lineRenderer->positions();
    ASSERT_EQ(points.size(), 6u);
    EXPECT_FLOAT_EQ(points[4].y, 100);  // the new top takes the full height...
    EXPECT_FLOAT_EQ(points[5].y, 100);  // ...and so does its copy
    // An older value is at most 2, so under a top of 8 it reaches at most 2 / 8 × 100 = 25. The
    // tolerance covers single-precision rounding.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_LE(points[i].y, 25.0f + 1e-3f) << i;  // the others scaled by 8
    // With no initial offset, the width of 400 shared by four values gives steps of 100.
    EXPECT_FLOAT_EQ(points[2].x, 100);
    EXPECT_EQ(chart->lineRenderer->color, chart->highValueColor);

    // The 8 is still among the four charted values here, so a neutral line shows that the colour
    // follows the newest value and not the largest.
    chart->AddValue(1);
    frames.Advance(1.0);
    EXPECT_EQ(chart->lineRenderer->color, chart->neutralValueColor);
    chart->AddValue(0.5f);
    frames.Advance(1.0);
    EXPECT_EQ(chart->lineRenderer->color, chart->lowValueColor);

    // The scale is set before initializing again, so that the maximum is worked out on it. The
    // expected 1 fits log10(1 + 9); log10(9) alone would give about 0.954.
    chart->scaleType = ReravuDoreziDynamicGraphRenderer::Scale::Log;
    chart->Initialize(9, 0.5f);
    EXPECT_FLOAT_EQ(chart->MaxScaledY(), 1);
}

TEST_F(MachineSceneTest, ReravuDoreziPlaysAPaidSpinAndCountsToItsMultiplier) {
    Load(RegisterReravuDoreziScene, kReravuDoreziSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ReravuDoreziSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->multiplierScreen->multiplierValueText->text(), "x1.0");  // counted to 1 when the scene starts
    const std::int64_t bet = scene->Controller().Bet;

    TapSpinButton();
    // The bet leaves the displayed balance at the tap, before any frame runs; the server's balance
    // replaces it by the time the spin completes.
    EXPECT_EQ(Coins(), machinescenes::StartCoins - bet);
    ASSERT_TRUE(TickUntilCompleted()) << "the spin never completed";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    ASSERT_FALSE(full.RoundResult.empty());
    // The seeded spin may include free spins, and the display ends on the multiplier of the last
    // round played.
    const auto* last = dynamic_cast<const ReravuDoreziRoundResult*>(full.RoundResult.back().get());
    ASSERT_NE(last, nullptr);
    // Leaves the count time to end, since the displayed value is then compared with the drawn one
    // without any rounding.
    frames.Advance(1.0);
    EXPECT_DOUBLE_EQ(ui->DisplayedMultiplier(), last->RoundMultiplier);
    EXPECT_EQ(ui->multiplierScreen->multiplierValueText->text(), ReravuDoreziMultiplierScreen::MultiplierText(last->RoundMultiplier));
    EXPECT_NE(DecryptSpinReport(server.Requests().back().body).find(R"("sid":6)"), std::string::npos);
}

// The paid curve is a spike at 2, above the threshold of 1.5: the particles may only start once the
// count has reached it.
TEST_F(MachineSceneTest, ReravuDoreziCelebratesABigMultiplierOnlyWhenTheCountHasEnded) {
    Rig(kReravuDoreziConfigFile, [](nlohmann::json& file) {
        auto& normal = file["machine"]["normalGameMultipliersConfiguration"];
        normal["minMultiplier"] = 1.9;
        normal["maxMultiplier"] = 2.1;
        normal["multipliers"]["keys"] = nlohmann::json::parse(
            R"([{"time": 1.9, "value": 0}, {"time": 2.0, "value": 1}, {"time": 2.1, "value": 0}])");
        file["machine"]["bigMultiplierThresholds"] = 1.5;
        // With only these two symbols to draw, no scatter can start free spins: the spin is a
        // single paid round, and one celebration sound is expected.
        ClearWeights(file, "base");
        SetWeights(file, "base", "BELL", {1, 1, 1, 1, 1});
        SetWeights(file, "base", "PLUM", {1, 1, 1, 1, 1});
    });
    Load(RegisterReravuDoreziScene, kReravuDoreziSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ReravuDoreziSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    frames.Advance(1.0);
    EXPECT_FALSE(ui->bigMultiplierParticles->isPlaying());  // the start's count to 1 is no big multiplier

    TapSpinButton();
    bool playedDuringCount = false;
    bool played = false;
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            // Count and particles are looked at in the same frame, so an overlap is caught
            // whenever it happens. Both flags latch, because the particles may have stopped again
            // before the spin completes.
            const bool counting = ui->MultiplierCount().IsActive();
            if (ui->bigMultiplierParticles->isPlaying()) {
                playedDuringCount = playedDuringCount || counting;
                played = true;
            }
            // Waiting for completion alone could end the loop before the particles start, and
            // waiting for the particles alone could end it before the spin is over.
            return completed > 0 && played;
        },
        std::chrono::seconds(60), 1.0 / 30));
    EXPECT_FALSE(playedDuringCount);
    EXPECT_NEAR(ui->DisplayedMultiplier(), 2.0, 1e-5);
    EXPECT_EQ(SoundsPlayed("reravudorezi_big_multiplier"), 1u);
}

// Scatters fill the first three reels half the time and each three pay one free spin, so the seeded
// paid spin runs a chain of free spins that retriggers.
TEST_F(MachineSceneTest, ReravuDoreziEntersTheFreeSpinLookOnceKeepsItThroughRetriggersAndLeavesAfterTheLast) {
    Rig(kReravuDoreziConfigFile, [](nlohmann::json& file) {
        // Three, four or five scatters each pay one free spin, which keeps the chain short enough
        // to finish within the time limit.
        for (auto& symbol : file["symbols"])
            if (symbol["symbolName"] == "SCATTER") symbol["payouts"] = "0,0,1,1,1";
        ClearWeights(file, "base");
        SetWeights(file, "base", "SCATTER", {4, 4, 4, 0, 0});
        SetWeights(file, "base", "BELL", {4, 4, 4, 1, 1});
    });
    Load(RegisterReravuDoreziScene, kReravuDoreziSceneName);
    ASSERT_TRUE(scene);
    auto* ui = dynamic_cast<ReravuDoreziSlotUI*>(scene->SlotUI.get());
    ASSERT_NE(ui, nullptr);
    auto group = ui->defaultScreenTransition->machineCanvasGroup;
    ASSERT_TRUE(group);

    int fadeOuts = 0;
    bool hidden = false;
    std::vector<bool> lookAtRoundStart;
    // Subscribed before the tap, so that entry 0 belongs to the paid round and entry r to round r
    // of the result.
    ui->UiEvents().OnEverySpinStarted.Subscribe(
        [&](platform::Unit) { lookAtRoundStart.push_back(ui->ethImage->gameObject().activeSelf()); });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            const bool nowHidden = group->alpha() <= 0.001f;
            // Counts only the change from visible to hidden: alphas of 1, 0, 0, 0.5 make one
            // fade-out, however many frames the screen stays dark.
            if (nowHidden && !hidden) ++fadeOuts;
            hidden = nowHidden;
            return completed > 0;
        },
        std::chrono::seconds(30), 1.0 / 10))
        << full.RoundResult.size() << " rounds, " << lookAtRoundStart.size() << " started, alpha " << group->alpha();
    // Gives the free-spin look time to go. Fades in this second are not counted, as the condition
    // above no longer runs.
    frames.Advance(1.0);

    ASSERT_GE(full.RoundResult.size(), 3u);
    bool retriggered = false;
    // Starts at 1 because free spins won in the paid round are the trigger, not a retrigger.
    for (std::size_t r = 1; r < full.RoundResult.size(); ++r)
        retriggered = retriggered || full.RoundResult[r]->WonFreeSpins() > 0;
    // Without a retrigger, the single fade-out checked next would not show that retriggers skip
    // the transition.
    EXPECT_TRUE(retriggered) << "the seeded chain should retrigger";
    EXPECT_EQ(fadeOuts, 1);
    // Must hold before the entries are compared round by round, as the loop below would otherwise
    // pass over rounds that never reported a start.
    ASSERT_EQ(lookAtRoundStart.size(), full.RoundResult.size());
    EXPECT_FALSE(lookAtRoundStart[0]);
    for (std::size_t r = 1; r < lookAtRoundStart.size(); ++r) EXPECT_TRUE(lookAtRoundStart[r]) << "round " << r;
    EXPECT_FALSE(ui->ethImage->gameObject().activeSelf());
    EXPECT_FALSE(ui->bitcoinImage->gameObject().activeSelf());
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}
