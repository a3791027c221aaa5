// The standard stop sequence on five recording reels: when each reel is told to stop and for how long,
// when each overlay shows, when the sequence ends, and which sound plays, for the worked example and
// the trigger rules around it (disabled search, skipped reels, same-row mode, sticky symbols, the last
// reel, a short overlay list), in normal and fast speed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "slots/SlotTestSupport.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using slotstest::MT;
using slotstest::PT;

namespace {

// Stands in for a real reel: it stores what the controller asks of it and draws nothing. The
// fixture wires five of these and five overlays to one controller, runs the stop sequence as a
// routine on the UI, and samples the overlays after every frame. Stop times are therefore read
// from the arguments given to the reels, whereas overlay times and the end of the sequence are
// measured on the unscaled clock.
class RecordingReel final : public BaseReel {
public:
    struct Stop {
        float start;
        float duration;
        std::vector<SlotSymbolInstance> subset;
    };
    std::vector<Stop> stops;
    std::vector<std::vector<SlotSymbolInstance>> skips;

    float StartReelAnimation(const std::vector<SlotSymbolInstance>& subset, float startDelay, float duration) override {
        stops.push_back({startDelay, duration, subset});
        // Reports when the reel would come to rest, counted from the same zero as the start delay.
        return startDelay + duration;
    }
    void SkipAnimation(const std::vector<SlotSymbolInstance>& subset) override { skips.push_back(subset); }
    void TryToStartPreResultAnimation() override {}
};

// Its result animation finishes at once, so the UI serves here only to carry the wiring and to run
// the routines.
class HostUI final : public BaseSlotUI {
protected:
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult>, std::int64_t) override {
        co_return;
    }
};

// Wraps the sequence so that its end can be seen from outside: endedAt is written only once the
// awaited routine is done. The grids are taken by value and so live in the routine itself, but the
// variable behind endedAt must outlive it.
platform::Routine AwaitSequence(Ref<DefaultReelsAnimationController> stops, SlotGrid drawn, std::optional<SlotGrid> sticky,
                                double* endedAt) {
    co_await stops->ShowReelsAnimation(std::move(drawn), std::move(sticky));
    *endedAt = platform::Time::unscaledTime();
}

// Times of the first and last frame on which an overlay was seen active. The default of -1 means
// it never showed, which is what {} stands for in the expected lists.
struct Window {
    double from = -1;
    double to = -1;
};

struct SequenceRun {
    std::vector<double> stopsAt;
    double endedAt = -1;  // unscaled seconds after the start
    std::vector<Window> overlays;
};

constexpr double kFrame = testsupport::FrameDriver::kDefaultDelta;

class StopSequence : public ::testing::Test {
protected:
    StopSequence() {
        config = slotstest::MakeConfig({{"A"}, {"B"}, {"S", "0,0,10,15,20", MT::SCATTER, PT::FREE_SPINS}});
        auto uiObject = GameObject::Create("SlotUI");
        // The object stays inactive until the configuration is attached, so whatever runs on
        // activation finds the reels already wired.
        uiObject->SetActive(false);
        auto wiring = uiObject->AddComponent<CommonSlotUIConfiguration>();
        for (int i = 0; i < 5; ++i) {
            auto reel = GameObject::Create("Reel_" + std::to_string(i))->AddComponent<RecordingReel>();
            reel->reelIndex = i;
            reels.push_back(reel);
            wiring->reels.push_back(reel);
            auto overlay = GameObject::Create("Overlay_" + std::to_string(i));
            // Overlays start hidden, because Play takes an active overlay to be one that the
            // sequence has shown.
            overlay->SetActive(false);
            overlays.push_back(overlay);
        }
        ui = uiObject->AddComponent<HostUI>();
        ui->commonSlotUIConfiguration = wiring;
        uiObject->SetActive(true);
        stops = GameObject::Create("Stops")->AddComponent<DefaultReelsAnimationController>();
        // Entries are matched to reels by position, so they are added in reel order; the false is
        // the skip flag.
        for (auto& overlay : overlays) stops->specialSymbolDrawEffectOverlayObjects.push_back({overlay, false});
        stops->lastSpecialSymbolDrawSound = platform::MakeClip("draw");
        stops->lastSpecialSymbolX2DrawSound = platform::MakeClip("draw_x2");
        stops->Initialize(*ui);
        frames.Tick();
    }

    SlotGrid Grid(const std::vector<std::string>& reelsTopFirst) const { return slotstest::Grid(*config, reelsTopFirst); }

    // Runs one whole sequence and returns its measured times. Earlier stops are cleared first, so
    // it can be called repeatedly in one test, and each reel must then have been told to stop
    // exactly once.
    SequenceRun Play(const SlotGrid& drawn, std::optional<SlotGrid> sticky = std::nullopt) {
        for (auto& reel : reels) reel->stops.clear();
        SequenceRun run;
        run.overlays.resize(overlays.size());
        double ended = -1;
        const double t0 = platform::Time::unscaledTime();
        ui->StartRoutine(AwaitSequence(stops, drawn, std::move(sticky), &ended));
        // The frame limit ends the loop even if the sequence never does. In that case ended is
        // still -1, endedAt comes out negative, and the lower bound on the end time fails the
        // test.
        for (int frame = 0; frame < 60 * 20 && ended < 0; ++frame) {
            frames.Tick();
            const double now = platform::Time::unscaledTime() - t0;
            for (std::size_t i = 0; i < overlays.size(); ++i) {
                if (!overlays[i]->activeSelf()) continue;
                // The start is set once, on the first active frame, while the end moves on with
                // every further one. An overlay that hides and shows again would thus give one
                // long window.
                if (run.overlays[i].from < 0) run.overlays[i].from = now;
                run.overlays[i].to = now;
            }
        }
        run.endedAt = ended - t0;
        for (auto& reel : reels) {
            EXPECT_EQ(reel->stops.size(), 1u);
            if (!reel->stops.empty()) run.stopsAt.push_back(reel->stops.front().start + reel->stops.front().duration);
        }
        return run;
    }

    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
    std::unique_ptr<BaseSlotConfig> config;
    std::vector<Ref<RecordingReel>> reels;
    std::vector<Ref<GameObject>> overlays;
    Ref<HostUI> ui;
    Ref<DefaultReelsAnimationController> stops;
};

// Without a search the reels stop 0.15 s apart, beginning at 0.6. Once two reels have brought a
// trigger, each later reel takes 2.5 s more: 0.75 + 0.15 + 2.5 = 3.4, then 6.05 and 8.7. The
// sequence ends 0.4 s after the last stop, at 9.1, or at 1.6 for the plain stops.
const std::vector<double> kTriggeredStops{0.6, 0.75, 3.4, 6.05, 8.7};
// A reel's overlay shows from the stop of the reel before it until its own stop, so reel 2 has
// 0.75 to 3.4. Reels 0 and 1 have none, as the search begins only after them.
const std::vector<Window> kTriggeredOverlays{{}, {}, {0.75, 3.4}, {3.4, 6.05}, {6.05, 8.7}};
const std::vector<double> kPlainStops{0.6, 0.75, 0.9, 1.05, 1.2};
const std::vector<Window> kNoOverlays(5);

// Stop times are compared closely because they are plain numbers passed to the reels. The end and
// the overlays are seen only once per frame, so they get a margin of a few frames; the end may be
// late but not early.
void ExpectRun(const SequenceRun& run, const std::vector<double>& stopsAt, double end, const std::vector<Window>& windows) {
    ASSERT_EQ(run.stopsAt.size(), stopsAt.size());
    for (std::size_t i = 0; i < stopsAt.size(); ++i) EXPECT_NEAR(run.stopsAt[i], stopsAt[i], 1e-4) << "reel " << i;
    EXPECT_GE(run.endedAt, end - 1e-6);
    EXPECT_LE(run.endedAt, end + 2 * kFrame);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE("overlay " + std::to_string(i));
        if (windows[i].from < 0) {
            EXPECT_LT(run.overlays[i].from, 0);
            continue;
        }
        EXPECT_NEAR(run.overlays[i].from, windows[i].from, 2 * kFrame);
        EXPECT_NEAR(run.overlays[i].to, windows[i].to, 3 * kFrame);
    }
}

}  // namespace

TEST_F(StopSequence, StopTimesOverlaysAndEndFollowTheTriggerRules) {
    struct Case {
        const char* name;
        std::vector<std::string> drawn;
        std::function<void(DefaultReelsAnimationController&)> setUp;
        std::vector<double> stopsAt;
        double end;
        std::vector<Window> windows;
    };
    const auto none = [](DefaultReelsAnimationController&) {};
    // With this filter, triggers count together only when they share a row, and a reel is
    // represented by its topmost trigger. SSA followed by ASB does not match, although both have a
    // trigger on row 1, because the first reel stands for row 0.
    const auto sameRow = [](DefaultReelsAnimationController& c) { c.filterBySymbolsInTheSameRow = true; };
    // In the skipped-reel case reel 3 adds only the plain step, 3.4 + 0.15 = 3.55, and reel 4
    // waits in full again, 3.55 + 2.65 = 6.2, which gives an end of 6.6. In the last-reel case the
    // second trigger lands on reel 4, so nothing is left to delay.
    const std::vector<Case> cases{
        {"worked example: scatters on reels 0 and 1", {"SAA", "BSA", "AAB", "BBA", "ABA"}, none, kTriggeredStops, 9.1,
         kTriggeredOverlays},
        {"no trigger symbols", {"AAA", "BAB", "AAB", "BBA", "ABA"}, none, kPlainStops, 1.6, kNoOverlays},
        {"search switched off", {"SAA", "BSA", "AAB", "BBA", "ABA"},
         [](DefaultReelsAnimationController& c) { c.ChangeDrawEffectsEnabledState(false); }, kPlainStops, 1.6,
         kNoOverlays},
        {"reel 3 skipped keeps the time gained before it", {"SAA", "BSA", "AAB", "BBA", "ABA"},
         [](DefaultReelsAnimationController& c) { c.specialSymbolDrawEffectOverlayObjects[3].skip = true; },
         {0.6, 0.75, 3.4, 3.55, 6.2}, 6.6, {{}, {}, {0.75, 3.4}, {}, {3.55, 6.2}}},
        {"a trigger on the last reel has no reel after it", {"AAA", "BAB", "AAB", "SBA", "ASA"}, none, kPlainStops, 1.6,
         kNoOverlays},
        {"same row: row 1 on reels 0 and 1", {"ASA", "BSA", "AAB", "BBA", "ABA"}, sameRow, kTriggeredStops, 9.1,
         kTriggeredOverlays},
        {"same row: rows 1 and 2 do not add up", {"ASA", "BAS", "AAB", "BBA", "ABA"}, sameRow, kPlainStops, 1.6,
         kNoOverlays},
        {"same row: a reel's first trigger sets the row (row 0 matches)", {"SSA", "SAB", "AAB", "BBA", "ABA"}, sameRow,
         kTriggeredStops, 9.1, kTriggeredOverlays},
        {"same row: a reel's first trigger sets the row (row 1 does not)", {"SSA", "ASB", "AAB", "BBA", "ABA"}, sameRow,
         kPlainStops, 1.6, kNoOverlays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one controller, so every setting that a case may change is put back
        // before its own setUp runs.
        stops->drawEffectEnabled = true;
        stops->filterBySymbolsInTheSameRow = false;
        for (auto& entry : stops->specialSymbolDrawEffectOverlayObjects) entry.skip = false;
        c.setUp(*stops);
        const auto drawn = Grid(c.drawn);
        const auto run = Play(drawn);
        ExpectRun(run, c.stopsAt, c.end, c.windows);
        for (std::size_t i = 0; i < reels.size(); ++i) {
            // Serials identify single symbol instances, so this proves that each reel received its
            // own drawn column in order, not merely symbols of the same kind.
            ASSERT_EQ(reels[i]->stops.front().subset.size(), drawn[i].size());
            for (std::size_t row = 0; row < drawn[i].size(); ++row)
                EXPECT_EQ(reels[i]->stops.front().subset[row].Serial(), drawn[i][row].Serial());
        }
    }
}

// Sticky scatters count although each reel stops on its own drawn symbols.
TEST_F(StopSequence, StickySymbolsCountTowardsTheTrigger) {
    // The draw itself has no scatter; both come from the sticky grid, on reels 0 and 1.
    const auto drawn = Grid({"AAA", "BAB", "AAB", "BBA", "ABA"});
    const auto run = Play(drawn, Grid({"SAA", "BSB", "AAB", "BBA", "ABA"}));
    ExpectRun(run, kTriggeredStops, 9.1, kTriggeredOverlays);
    // The reel must still get the drawn A at the top, not the sticky S that counted for the
    // trigger.
    EXPECT_EQ(reels[0]->stops.front().subset.front().Serial(), drawn[0].front().Serial());
}

// The overlay's sound tells the speeds apart, and the fast speed halves every wait.
TEST_F(StopSequence, FastSpeedPlaysTheSecondSoundAndHalvesTheSequence) {
    struct Case {
        double timeScale;
        const char* clip;
        double end;
    };
    for (const Case c : {Case{1, "draw", 9.1}, Case{2, "draw_x2", 4.55}}) {
        SCOPED_TRACE(c.clip);
        frames.engine().SetTimeScale(c.timeScale);
        // The list of played sounds keeps growing across both cases, so only entries after this
        // count belong to the current run.
        const auto before = frames.engine().Service<platform::Audio>().oneShots().size();
        const auto run = Play(Grid({"SAA", "BSA", "AAB", "BBA", "ABA"}));
        // The end is measured in unscaled time, so doubling the time scale brings 9.1 down to
        // 4.55.
        EXPECT_GE(run.endedAt, c.end - 1e-6);
        EXPECT_LE(run.endedAt, c.end + 2 * kFrame);
        const auto& shots = frames.engine().Service<platform::Audio>().oneShots();
        std::vector<std::string> played;
        for (auto i = before; i < shots.size(); ++i) played.push_back(shots[i].clip);
        // One sound for each overlay shown, on reels 2, 3 and 4.
        EXPECT_EQ(played, (std::vector<std::string>(3, c.clip)));
    }
    frames.engine().SetTimeScale(1);
}

// A list of overlays shorter than the reels is a configuration error: logged, and the reels without an
// entry still wait, with no overlay, instead of failing the round.
TEST_F(StopSequence, ShortOverlayListIsLoggedAndTheSequenceStillRuns) {
    // Only the entries for reels 0 and 1 remain, and those two never wait, so no overlay shows
    // while the stop times stay the same.
    stops->specialSymbolDrawEffectOverlayObjects.resize(2);
    const auto run = Play(Grid({"SAA", "BSA", "AAB", "BBA", "ABA"}));
    ExpectRun(run, kTriggeredStops, 9.1, kNoOverlays);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "The stop sequence has no overlay entry for reel 2"));
}

// Switching the search off hides a showing overlay at once; the skip lands every reel on its draw.
TEST_F(StopSequence, SwitchingTheSearchOffHidesOverlaysAndSkipShowsTheDrawAtOnce) {
    const auto drawn = Grid({"SAA", "BSA", "AAB", "BBA", "ABA"});
    double ended = -1;
    ui->StartRoutine(AwaitSequence(stops, drawn, std::nullopt, &ended));
    // At 1.0 s reel 2 is inside its wait of 0.75 to 3.4, so its overlay must be up; otherwise the
    // hiding below would prove nothing.
    frames.Advance(1.0);
    ASSERT_TRUE(overlays[2]->activeSelf());
    stops->ChangeDrawEffectsEnabledState(false);
    EXPECT_FALSE(overlays[2]->activeSelf());

    // The skip arrives while the sequence is still running, and each reel must get exactly one
    // skip with its own column.
    stops->SkipReelsAnimation(drawn);
    for (std::size_t i = 0; i < reels.size(); ++i) {
        ASSERT_EQ(reels[i]->skips.size(), 1u);
        EXPECT_EQ(reels[i]->skips.front().front().Serial(), drawn[i].front().Serial());
    }
}
