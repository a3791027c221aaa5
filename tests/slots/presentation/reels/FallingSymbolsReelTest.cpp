// The falling reel and the cascade stop sequence on a test clock (R = 5, T = 0.6 s): when each
// action's view starts to move and when it lands, the window entries it leaves, the destroy timing,
// the refused standard operations, the stagger between reels with actions, and the pools over many
// cascade rounds of a real session.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ReelFixture.h"
#include "platform/engine/Engine.h"
#include "slots/engine/HitCheckers.h"
#include "slots/engine/cascade/FallingSymbolsSession.h"
#include "slots/engine/cascade/FallingSymbolsUtils.h"
#include "slots/presentation/reels/FallingSymbolsReel.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/symbols/KvSlotDestroyableFallingSymbolView.h"
#include "slots/presentation/ui/BaseSlotUI.h"

using namespace reeltest;
using game::FallingSymbolsAction;
using game::FallingSymbolsReel;
using game::SlotSymbolInstance;
using Type = game::FallingSymbolsAction::Type;

namespace {

constexpr double kFrame = testsupport::FrameDriver::kDefaultDelta;
constexpr double kSlack = 1.5 * kFrame;

class DestroyableView final : public game::KvSlotDestroyableFallingSymbolView {
public:
    static inline float clipLength = 0.8f;
    float DestroyWithAnimation() override { return clipLength; }
};

class HostUI final : public game::BaseSlotUI {
protected:
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const game::BaseSlotRoundResult>, std::int64_t) override {
        co_return;
    }
};

FallingSymbolsAction Create(const SlotSymbolInstance& instance, int reel, int row) {
    return FallingSymbolsAction(instance, Type::CREATE, std::nullopt, game::SlotPosition{reel, row});
}
FallingSymbolsAction Move(int reel, int from, int to) {
    return FallingSymbolsAction(SlotSymbolInstance(), Type::MOVE, game::SlotPosition{reel, from}, game::SlotPosition{reel, to});
}
FallingSymbolsAction At(Type type, int reel, int row) {
    return FallingSymbolsAction(SlotSymbolInstance(), type, game::SlotPosition{reel, row}, std::nullopt);
}

// When a view first leaves the place it had when watching began, and when it last moved.
struct Motion {
    double started = -1;
    double stopped = -1;
};

class FallingReel : public ReelScene {
protected:
    FallingReel() {
        view = symboltest::ViewTemplate<DestroyableView>(kRow);
        Configure({{"A"}, {"B"}, {"C"}, {"D"}}, {5, 5, 5, 5, 5});
        provider->spinning = "ABCD";
    }

    Ref<FallingSymbolsReel> MakeFallingReel(int reelIndex = 0, float interval = 0) {
        auto reel = MakeReel<FallingSymbolsReel>(0, reelIndex);
        reel->SetValuesForAnimation(interval, 0.6f, 0.15f, platform::Ease::InCubic);
        return reel;
    }

    // Ticks until `seconds` have passed, recording each watched view's motion (time from now).
    std::map<game::KVSlotSymbolView*, Motion> Watch(const std::vector<Ref<game::KVSlotSymbolView>>& views, double seconds) {
        std::map<game::KVSlotSymbolView*, float> last;
        std::map<game::KVSlotSymbolView*, Motion> motion;
        for (const auto& v : views) last[v.get()] = v->rectTransform().anchoredPosition().y;
        const double start = platform::Time::time();
        while (platform::Time::time() - start < seconds) {
            frames.Tick();
            const double now = platform::Time::time() - start;
            for (const auto& v : views) {
                const float y = v->rectTransform().anchoredPosition().y;
                if (y != last[v.get()]) {
                    // The frame before the first change is when the motion began.
                    if (motion[v.get()].started < 0) motion[v.get()].started = now - kFrame;
                    motion[v.get()].stopped = now;
                    last[v.get()] = y;
                }
            }
        }
        return motion;
    }

    static float Y(const Ref<game::KVSlotSymbolView>& v) { return v->rectTransform().anchoredPosition().y; }
};

}  // namespace

// A created view starts just above the window; falls from rows 4 and 0 take 0.6 s and 0.12 s and,
// without the interval, land together at startDelay + T in their rows; with the interval, the third
// action of a reel lands 0.2 s later.
TEST_F(FallingReel, CreatedSymbolsLandTogetherWhateverTheirDistance) {
    auto reel = MakeFallingReel();
    std::vector<Ref<game::KVSlotSymbolView>> created;
    reel->OnSymbolInstantiatedObservable().Subscribe([&](const Ref<game::KVSlotSymbolView>& v) { created.push_back(v); });
    const float end = reel->StartActionsAnimation({Create(provider->Instance('A'), 0, 4), Create(provider->Instance('B'), 0, 0)},
                                                  0.2f, 0.6f);
    EXPECT_NEAR(end, 0.8, 1e-5);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(Y(created[0]), 0) << "a new view starts just above the window";
    EXPECT_EQ(created[0]->rectTransform().pivot().y, 0) << "pivot at the bottom centre";
    auto motion = Watch(created, 1.0);
    EXPECT_NEAR(motion[created[0].get()].started, 0.2, kSlack);
    EXPECT_NEAR(motion[created[1].get()].started, 0.68, kSlack) << "the short fall starts 0.48 s later";
    EXPECT_NEAR(motion[created[0].get()].stopped, 0.8, kSlack);
    EXPECT_EQ(motion[created[0].get()].stopped, motion[created[1].get()].stopped) << "both land in the same frame";
    EXPECT_FLOAT_EQ(Y(created[0]), -5 * kRow.y);
    EXPECT_FLOAT_EQ(Y(created[1]), -1 * kRow.y);
    EXPECT_EQ(reel->VisibleSymbolViews()[4], created[0]);
    EXPECT_EQ(reel->VisibleSymbolViews()[0], created[1]);

    auto spaced = MakeFallingReel(1, 0.1f);
    EXPECT_NEAR(spaced->StartActionsAnimation({Create(provider->Instance('A'), 1, 4), Create(provider->Instance('A'), 1, 3),
                                               Create(provider->Instance('A'), 1, 2)},
                                              0, 0.6f),
                0.8, 1e-5)
        << "the third action (i = 2) ends 0.2 s later";
}

// A move by two rows takes 0.36 s and lands with the others at T; its old row keeps its entry until
// an action fills it.
TEST_F(FallingReel, TwoRowMoveTakesThreeFifthsOfTheDuration) {
    auto reel = MakeFallingReel();
    const auto moved = reel->VisibleSymbolViews()[2];
    EXPECT_FLOAT_EQ(Y(moved), -3 * kRow.y) << "row 2 rests on the bottom of its row";
    EXPECT_NEAR(reel->StartActionsAnimation({Move(0, 2, 4)}, 0, 0.6f), 0.6, 1e-5);
    auto motion = Watch({moved}, 0.8);
    EXPECT_NEAR(motion[moved.get()].stopped - motion[moved.get()].started, 0.36, kSlack);
    EXPECT_FLOAT_EQ(Y(moved), -5 * kRow.y);
    EXPECT_EQ(reel->VisibleSymbolViews()[4], moved);
    EXPECT_EQ(reel->VisibleSymbolViews()[2], moved) << "the old row is left for the action that fills it";
}

// Removing all five rows with interval 0.1: listed top row first every row starts at 0.5 s; listed
// bottom row first row 4 starts at 0.1 s and row 0 at 0.9 s. Each falls out of the window and is
// pooled, its row left empty.
TEST_F(FallingReel, RemovesStartByTheirRowAndIndex) {
    struct Case {
        bool topFirst;
        std::vector<double> startByRow;
    };
    for (const auto& c : {Case{true, {0.5, 0.5, 0.5, 0.5, 0.5}}, Case{false, {0.9, 0.7, 0.5, 0.3, 0.1}}}) {
        auto reel = MakeFallingReel(0, 0.1f);
        const auto views = reel->VisibleSymbolViews();
        std::vector<FallingSymbolsAction> removes;
        for (int k = 0; k < 5; ++k) removes.push_back(At(Type::REMOVE, 0, c.topFirst ? k : 4 - k));
        reel->StartActionsAnimation(removes, 0, 0.6f);
        auto motion = Watch(views, 1.6);
        for (int row = 0; row < 5; ++row) {
            EXPECT_NEAR(motion[views[static_cast<std::size_t>(row)].get()].started, c.startByRow[static_cast<std::size_t>(row)], kSlack)
                << (c.topFirst ? "top first, row " : "bottom first, row ") << row;
            EXPECT_FLOAT_EQ(Y(views[static_cast<std::size_t>(row)]), -5 * kRow.y - kRow.y)
                << "its top edge meets the bottom of the window";
            EXPECT_FALSE(views[static_cast<std::size_t>(row)]->gameObject().activeSelf()) << "pooled";
            EXPECT_FALSE(reel->VisibleSymbolViews()[static_cast<std::size_t>(row)]) << "a pooled view left in the window";
        }
        platform::GameObject::Destroy(reel->gameObject().ref());
        frames.Tick();
    }
}

// Fault caught: a removed row kept its pooled view, which the next created symbol could take while the
// window still listed it. A row filled by a later action before the removal ends keeps that view.
TEST_F(FallingReel, RemovedRowKeepsALaterFill) {
    auto reel = MakeFallingReel();
    const auto removed = reel->VisibleSymbolViews()[0];
    reel->StartActionsAnimation({At(Type::REMOVE, 0, 0)}, 0.5f, 0.6f);  // leaves at 0.5 + 0.6 = 1.1 s
    reel->StartActionsAnimation({Create(provider->Instance('D'), 0, 0)}, 0, 0.6f);  // lands at 0.6 s
    frames.Advance(1.3);
    const auto row0 = reel->VisibleSymbolViews()[0];
    ASSERT_TRUE(row0);
    EXPECT_NE(row0, removed);
    EXPECT_TRUE(row0->gameObject().activeSelf());
    EXPECT_EQ(row0->Symbol()->symbolName, "D");
    EXPECT_FALSE(removed->gameObject().activeSelf());
}

// A destroy clip of 0.8 s: the view is pooled and its row emptied 0.82 s after the call, whatever the
// start delay and the interval; the result is that time.
TEST_F(FallingReel, DestroyPoolsAfterItsClipWhateverTheDelay) {
    auto reel = MakeFallingReel(0, 0.1f);
    const auto destroyed = reel->VisibleSymbolViews()[3];
    EXPECT_NEAR(reel->StartActionsAnimation({At(Type::REMOVE, 0, 4), At(Type::DESTROY, 0, 3)}, 2.0f, 0.6f), 2.0 + 0.1 + 0.12, 1e-4)
        << "the removal ends later here";
    frames.Advance(0.80);
    EXPECT_TRUE(destroyed->gameObject().activeSelf());
    frames.Advance(0.04);
    EXPECT_FALSE(destroyed->gameObject().activeSelf());
    EXPECT_FALSE(reel->VisibleSymbolViews()[3]);

    auto alone = MakeFallingReel(1);
    EXPECT_NEAR(alone->StartActionsAnimation({At(Type::DESTROY, 1, 0)}, 5.0f, 0.6f), 0.82, 1e-5);
    EXPECT_EQ(alone->StartActionsAnimation(std::vector<game::FallingSymbolsAction>{}, 1.0f, 0.6f), 0) << "an empty list ends at once";
}

// The window is exactly R views at rest; the scrolling API is refused with its texts.
TEST_F(FallingReel, WindowAndRefusedStandardOperations) {
    auto reel = MakeFallingReel();
    const auto window = reel->VisibleSymbolViews();
    ASSERT_EQ(window.size(), 5u);
    EXPECT_EQ(Names(window), "ABCDA");
    for (int row = 0; row < 5; ++row) EXPECT_FLOAT_EQ(Y(window[static_cast<std::size_t>(row)]), -(row + 1) * kRow.y);
    try {
        reel->StartReelAnimation({}, 0, 0.6f);
        ADD_FAILURE() << "the standard stop was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Default API should not be used in FallingSymbolsReel");
    }
    EXPECT_THROW(reel->SkipAnimation({}), std::logic_error);
    EXPECT_THROW(reel->StartActionsAnimation({At(Type::REMOVE, 0, 5)}, 0, 0.6f), std::out_of_range);
}

namespace {

class CascadeStops : public FallingReel {
protected:
    CascadeStops() {
        auto uiObject = GameObject::Create("SlotUI");
        uiObject->SetActive(false);
        auto wiring = uiObject->AddComponent<game::CommonSlotUIConfiguration>();
        for (int i = 0; i < 5; ++i) {
            reels.push_back(MakeFallingReel(i));
            wiring->reels.push_back(reels.back());
        }
        ui = uiObject->AddComponent<HostUI>();
        ui->commonSlotUIConfiguration = wiring;
        uiObject->SetActive(true);
        stops = GameObject::Create("Stops")->AddComponent<game::FallingSymbolsReelAnimationController>();
        stops->Initialize(*ui);
    }

    std::vector<Ref<FallingSymbolsReel>> reels;
    Ref<HostUI> ui;
    Ref<game::FallingSymbolsReelAnimationController> stops;
};

platform::Routine Await(Ref<game::FallingSymbolsReelAnimationController> stops, const game::FallingSymbolsActionGroup& group,
                        double* endedAt) {
    const double start = platform::Time::time();
    co_await stops->ShowActionGroupAnimation(group);
    *endedAt = platform::Time::time() - start;
}

// Plays the group and keeps the reel's window as it stands when the routine ends.
platform::Routine AwaitThenLook(Ref<game::FallingSymbolsReelAnimationController> stops, game::FallingSymbolsActionGroup group,
                                Ref<FallingSymbolsReel> reel, std::vector<Ref<game::KVSlotSymbolView>>* window) {
    co_await stops->ShowActionGroupAnimation(group);
    *window = reel->VisibleSymbolViews();
}

}  // namespace

// A group with actions on reels 1 and 3 only starts reel 1 at once and reel 3 after 0.15 s; the
// routine ends when the later one is done (it resumes in the frame after the last fall lands). The
// controller hands every reel its defaults.
TEST_F(CascadeStops, ReelsWithoutActionsAddNoStagger) {
    EXPECT_FLOAT_EQ(reels[2]->Interval(), 0.1f);
    EXPECT_FLOAT_EQ(reels[2]->ReelAnimationDuration(), 0.6f);
    const auto one = reels[1]->VisibleSymbolViews()[4];
    const auto three = reels[3]->VisibleSymbolViews()[4];
    const auto group = game::FallingSymbolsUtils::ToActionGroup(
        std::vector<FallingSymbolsAction>{At(Type::REMOVE, 1, 4), At(Type::REMOVE, 3, 4)}, 5);
    double endedAt = -1;
    stops->StartRoutine(Await(stops, group, &endedAt));
    auto motion = Watch({one, three}, 1.0);
    EXPECT_NEAR(motion[three.get()].started - motion[one.get()].started, 0.15, kSlack);
    EXPECT_NEAR(endedAt, 0.15 + 0.1 + 0.12 + kFrame, kSlack);
    EXPECT_THROW(stops->ShowReelsAnimation({}, std::nullopt), std::logic_error);
}

// The old grid falls out of reels 1 and 3 and a new one falls in, group after group, as a round does.
// Fault caught: a group's routine ended in the frame of its last landing or removal but ahead of it,
// so the fill began under a view still falling out and the window read after the fill had an empty
// row.
TEST_F(CascadeStops, EachGroupEndsWithItsReelsAtRest) {
    std::vector<FallingSymbolsAction> removes;
    std::vector<FallingSymbolsAction> creates;
    for (const int reel : {1, 3})
        for (int row = 4; row >= 0; --row) {
            removes.push_back(At(Type::REMOVE, reel, row));
            creates.push_back(Create(provider->Instance('D'), reel, row));
        }
    const auto old = reels[3]->VisibleSymbolViews();
    std::vector<Ref<game::KVSlotSymbolView>> window;
    stops->StartRoutine(AwaitThenLook(stops, game::FallingSymbolsUtils::ToActionGroup(removes, 5), reels[3], &window));
    ASSERT_TRUE(frames.TickUntil([&] { return !window.empty(); }));
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_FALSE(window[row]) << "row " << row << " still lists a view falling out";
        EXPECT_FALSE(old[row]->gameObject().activeSelf()) << "row " << row << " not pooled when the group ended";
    }
    window.clear();
    stops->StartRoutine(AwaitThenLook(stops, game::FallingSymbolsUtils::ToActionGroup(creates, 5), reels[3], &window));
    ASSERT_TRUE(frames.TickUntil([&] { return !window.empty(); }));
    for (std::size_t row = 0; row < 5; ++row) {
        ASSERT_TRUE(window[row]) << "row " << row << " empty when the fill ended";
        EXPECT_EQ(window[row]->Symbol()->symbolName, "D");
        EXPECT_FLOAT_EQ(Y(window[row]), -static_cast<float>(row + 1) * kRow.y) << "row " << row << " not at rest";
    }
}

// A reel of another kind is refused when the controller is initialised.
TEST_F(CascadeStops, RefusesAStandardReel) {
    auto uiObject = GameObject::Create("OtherUI");
    uiObject->SetActive(false);
    auto wiring = uiObject->AddComponent<game::CommonSlotUIConfiguration>();
    wiring->reels.push_back(MakeReel<game::StandardReel>());
    auto other = uiObject->AddComponent<HostUI>();
    other->commonSlotUIConfiguration = wiring;
    uiObject->SetActive(true);
    EXPECT_THROW(stops->Initialize(*other), std::invalid_argument);
}

// Over 200 cascade rounds of a real session, played group by group, every view is in the window or in
// exactly one pool, no pooled view stays in a window, the windows end on the session's grid, and the
// pools keep their size.
TEST_F(CascadeStops, PoolsKeepTheirSizeOverManyRounds) {
    auto& random = frames.engine().Service<platform::Random>();
    random.SetSource(std::make_shared<platform::SeededRandomSource>(11));
    game::RandomSymbolsProvider draw(config.get(), random);
    for (const auto& symbol : config->Symbols()) {
        game::SymbolDrawWeights weights(symbol->symbolName, 5, true);
        weights.WeightPerReel = {5, 5, 5, 5, 5};
        draw.symbolDrawWeights.push_back(weights);
    }
    game::ClusterLineHitChecker checker(*config, nullptr);
    game::FallingSymbolsSession session(checker, config->ReelsSizes());
    session.OverrideSymbolsProvider(&draw);
    std::vector<const game::SlotSymbol*> keys = Symbols();
    keys.push_back(nullptr);
    std::size_t liveAfterFirst = 0;
    for (int round = 0; round < 200; ++round) {
        const auto result = session.ComputeRound(false, false);
        for (const auto& step : result.Respins()) {
            for (const auto& group : step.PreHitResultsActions()) frames.Advance(stops->StartActionGroup(group) + 0.1, 0.1);
            for (const auto& group : step.AfterHitResultsActions()) frames.Advance(stops->StartActionGroup(group) + 0.1, 0.1);
        }
        std::set<game::KVSlotSymbolView*> shown;
        for (std::size_t r = 0; r < reels.size(); ++r) {
            const auto window = reels[r]->VisibleSymbolViews();
            ASSERT_EQ(window.size(), 5u);
            for (std::size_t row = 0; row < window.size(); ++row) {
                ASSERT_TRUE(window[row]) << "round " << round << ": an empty cell on reel " << r;
                EXPECT_TRUE(window[row]->gameObject().activeSelf()) << "a pooled view in the window";
                EXPECT_TRUE(shown.insert(window[row].get()).second) << "a view shown twice";
                EXPECT_EQ(window[row]->GetId(), result.FinalSymbolsState()[r][row].InstanceId());
            }
        }
        std::size_t pooled = 0;
        for (const auto& reel : reels)
            for (const auto* key : keys) pooled += reel->ViewsPool.GetPool(key).size();
        const auto live = frames.engine().FindObjectsOfType<game::KVSlotSymbolView>(true).size();
        ASSERT_EQ(live, shown.size() + pooled) << "a view left the reels' accounts";
        if (round == 0) liveAfterFirst = live;
        if (::testing::Test::HasFailure()) return;
    }
    // Each reel needs at most its window twice over per symbol (leaving and arriving at once).
    EXPECT_LE(frames.engine().FindObjectsOfType<game::KVSlotSymbolView>(true).size(), keys.size() * 5 * 2 * 5);
    EXPECT_GT(liveAfterFirst, 0u);
}
