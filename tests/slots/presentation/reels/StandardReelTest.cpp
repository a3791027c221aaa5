// The standard reel's motion: the waiting spin at its speed, the eased stop onto the drawn instances
// (found by instance id), its laps, its timing and its end, the instant skip, the failure texts, a
// reel destroyed while a stop is pending, and pools that neither leak nor double up over many spins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "ReelFixture.h"
#include "platform/engine/Engine.h"
#include "platform/services/Audio.h"
#include "support/LogCapture.h"

using namespace reeltest;
using game::SlotSymbolInstance;
using game::StandardReel;
using slotstest::SymbolRecipe;

namespace {

const std::vector<SymbolRecipe> kSymbols = {{"A"}, {"B"}, {"C"}, {"D"}};

// Exposes the spin's offset, which the number of entries passed during a stop depends on.
class ProbeReel : public StandardReel {
public:
    double Offset() const { return _preResultAnimationOffset; }
};

class Spin : public ReelScene {
protected:
    Spin() { Configure(kSymbols, {3, 3, 3, 3, 3}); }

    // Counts every view the reel sets up (one per strip entry that scrolls in).
    template <class Reel>
    std::shared_ptr<int> CountInstantiated(const Ref<Reel>& reel) {
        auto count = std::make_shared<int>(0);
        reel->OnSymbolInstantiatedObservable().Subscribe([count](const Ref<game::KVSlotSymbolView>&) { ++*count; });
        return count;
    }
    template <class Reel>
    std::shared_ptr<std::vector<std::int32_t>> Completions(const Ref<Reel>& reel) {
        auto seen = std::make_shared<std::vector<std::int32_t>>();
        reel->OnReelAnimationCompletedObservable().Subscribe([seen](std::int32_t index) { seen->push_back(index); });
        return seen;
    }
    static void ExpectWindowIs(const game::BaseReel& reel, const std::vector<SlotSymbolInstance>& drawn) {
        const auto window = reel.VisibleSymbolViews();
        ASSERT_EQ(window.size(), drawn.size());
        for (std::size_t row = 0; row < drawn.size(); ++row)
            EXPECT_EQ(window[row]->GetId(), drawn[row].InstanceId()) << "row " << row;
    }
    static float FirstRowY(const game::BaseReel& reel) {
        return reel.VisibleSymbolViews().front()->rectTransform().anchoredPosition().y;
    }
};

}  // namespace

// The waiting spin passes preResultSpeed entries a second, moving the symbols down, and the entries
// that scroll in come from the provider's new strip.
TEST_F(Spin, WaitingSpinPassesTwentyEntriesASecond) {
    auto reel = MakeReel(5);
    auto scrolledIn = CountInstantiated(reel);
    provider->spinning = "DDD";
    provider->around = "DDDDDDDDDDDD";
    reel->TryToStartPreResultAnimation();
    EXPECT_TRUE(reel->IsPreResultAnimationRunning());
    const auto firstRow = reel->VisibleSymbolViews().front();

    frames.Tick(1);
    EXPECT_NEAR(firstRow->rectTransform().anchoredPosition().y, -20.0 / 60 * kRow.y, 0.01)
        << "moves down by a third of a row in a frame";
    frames.Tick(59);
    EXPECT_NEAR(*scrolledIn, 20, 1);
    EXPECT_EQ(Names(reel->VisibleSymbolViews()), "DDD");
}

// A stop rebuilds the strip around the drawn instances and lands on those very instances, told
// apart by id from equal symbols around them; it rests aligned, publishes the reel index once and
// plays the stop sound.
TEST_F(Spin, StopLandsOnTheDrawnInstancesById) {
    auto reel = MakeReel(0, 2);
    reel->reelStopSound = platform::MakeClip("reel_stop");
    auto done = Completions(reel);
    provider->around = "AABAABAABAAB";  // the same names as the draw, at every third index
    provider->at = 6;
    const auto drawn = provider->Instances("AAB");

    reel->TryToStartPreResultAnimation();
    frames.Tick(10);
    const float rest = reel->StartReelAnimation(drawn, 0.3f, 0.6f);
    EXPECT_FLOAT_EQ(rest, 0.9f);
    frames.Advance(0.88);
    EXPECT_TRUE(done->empty());
    frames.Advance(0.05);

    EXPECT_EQ(*done, std::vector<std::int32_t>{2});
    EXPECT_EQ(reel->CurrentSymbolIndex(), 6);
    EXPECT_FALSE(reel->IsTransitioningToResult());
    EXPECT_FALSE(reel->IsPreResultAnimationRunning());
    ExpectWindowIs(*reel, drawn);
    EXPECT_EQ(FirstRowY(*reel), 0.0f);
    const auto& sounds = frames.engine().Service<platform::Audio>().oneShots();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, "reel_stop");
    EXPECT_EQ(sounds[0].channel, platform::AudioChannel::InterfaceSounds);
}

// The stop runs ceil(d) + 1 whole laps of the strip beyond the spin's position before it decelerates
// onto the target: two laps for 0.6 s and 1.0 s, three for 1.5 s.
TEST_F(Spin, StopRunsCeilOfTheDurationPlusOneLaps) {
    struct Case {
        float duration;
        int laps;
    };
    for (const auto& c : {Case{0.6f, 2}, Case{1.0f, 2}, Case{1.5f, 3}}) {
        SCOPED_TRACE(c.duration);
        provider->at = 4;
        auto reel = MakeReel<ProbeReel>(3);
        reel->TryToStartPreResultAnimation();
        frames.Tick(7);
        const auto drawn = provider->Instances("CAB");
        reel->StartReelAnimation(drawn, 0, c.duration);
        frames.Tick(1);  // the stop's timer: from here the tween alone moves the reel
        ASSERT_TRUE(reel->IsTransitioningToResult());
        auto passed = CountInstantiated(reel);
        frames.Advance(c.duration + 0.05);
        ASSERT_FALSE(reel->IsTransitioningToResult());

        const double n = static_cast<double>(reel->ReelSymbols().size());
        const double from = std::floor(n - reel->Offset()) + n * c.laps;
        EXPECT_EQ(*passed, static_cast<int>(from) - 4);
        ExpectWindowIs(*reel, drawn);
        GameObject::Destroy(reel->gameObject().ref());
        frames.Tick(1);
    }
}

// Nothing drawn on the reel: the eased stop rests half a row off, between two symbols; the skip
// rests aligned.
TEST_F(Spin, EmptyDrawRestsHalfARowOffUnlessSkipped) {
    auto stopped = MakeReel(2);
    stopped->TryToStartPreResultAnimation();
    stopped->StartReelAnimation({}, 0, 0.6f);
    frames.Advance(0.7);
    EXPECT_FALSE(stopped->IsTransitioningToResult());
    EXPECT_EQ(stopped->CurrentSymbolIndex(), 0);
    EXPECT_FLOAT_EQ(FirstRowY(*stopped), 0.5f * kRow.y);

    auto skipped = MakeReel(2);
    skipped->TryToStartPreResultAnimation();
    frames.Tick(3);
    skipped->SkipAnimation({});
    EXPECT_EQ(skipped->CurrentSymbolIndex(), 0);
    EXPECT_EQ(FirstRowY(*skipped), 0.0f);
}

// The skip shows the drawn instances at once, ends the waiting spin and publishes the index.
TEST_F(Spin, SkipShowsTheDrawAtOnce) {
    auto reel = MakeReel(0, 4);
    auto done = Completions(reel);
    provider->at = 5;
    reel->TryToStartPreResultAnimation();
    frames.Tick(5);
    const auto drawn = provider->Instances("DCB");
    reel->SkipAnimation(drawn);

    EXPECT_EQ(*done, std::vector<std::int32_t>{4});
    EXPECT_FALSE(reel->IsPreResultAnimationRunning());
    ExpectWindowIs(*reel, drawn);
    frames.Tick(30);
    ExpectWindowIs(*reel, drawn);
}

// A strip that lacks the drawn instances (a provider breaking its contract) fails with the strip's
// and the draw's names; empty entries add nothing.
TEST_F(Spin, SubsetMissingFromTheStripFailsWithBothListsOfNames) {
    Configure({{"A"}, {"B"}, {.name = "T", .size = 2}});
    provider->spinning = "AB";
    provider->at = -1;
    provider->around = "ATB";
    auto reel = MakeReel(0);
    try {
        reel->StartReelAnimation(provider->Instances("BA"), 0, 0.6f);
        FAIL() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Symbols subset not found in reel symbols set\nA T B \nB A ");
    }
    EXPECT_THROW(reel->SkipAnimation(provider->Instances("B")), std::logic_error);
}

// A reel destroyed while its stop waits out the start delay drops the stop: nothing runs on the
// dead reel and nothing is published.
TEST_F(Spin, DestroyedReelDropsItsPendingStop) {
    testsupport::LogCapture log;
    auto reel = MakeReel(0);
    auto done = Completions(reel);
    reel->TryToStartPreResultAnimation();
    reel->StartReelAnimation(provider->Instances("ABC"), 0.5f, 0.6f);
    frames.Tick(3);
    GameObject::Destroy(reel->gameObject().ref());
    frames.Advance(2);

    EXPECT_FALSE(reel);
    EXPECT_TRUE(done->empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    EXPECT_EQ(frames.engine().timers().Pending(), 0u);
}

// The strip the reel builds next comes from the provider it was switched to.
TEST_F(Spin, OverriddenProviderGivesTheNextStrip) {
    auto reel = MakeReel(0);
    NamedStripProvider freeSpins(*config);
    freeSpins.spinning = "DD";
    freeSpins.around = "DDDDDD";
    reel->OverrideSymbolsProvider(&freeSpins);
    reel->TryToStartPreResultAnimation();
    EXPECT_EQ(freeSpins.stripsBuilt, 1);
    for (const auto& entry : reel->ReelSymbols()) EXPECT_EQ(entry.Symbol()->symbolName, "D");
}

// Over 200 spins with a real draw the views only change hands: every live view is either in the
// window or in exactly one pool (inactive, under the reel), and the pools stay within what one window
// of each symbol needs.
TEST_F(ReelScene, PoolsNeitherLeakNorDoubleUpOverManySpins) {
    Configure({{"A"}, {"B"}, {"C"}, {.name = "T", .size = 2}});
    auto& random = frames.engine().Service<platform::Random>();
    random.SetSource(std::make_shared<platform::SeededRandomSource>(7));
    game::RandomSymbolsProvider draw(config.get(), random);
    for (const auto& symbol : config->Symbols()) {
        game::SymbolDrawWeights weights(symbol->symbolName, 1, true);
        weights.WeightPerReel = {symbol->symbolSize == 2 ? 2 : 5};
        draw.symbolDrawWeights.push_back(weights);
    }
    auto object = GameObject::Create("Reel");
    object->AddComponent<platform::RectTransform>();
    auto reel = object->AddComponent<StandardReel>();
    reel->Init(kRow, view, &draw, config->ReelsSizes(), Symbols(), config->GetMaxSymbolSize());

    std::vector<const game::SlotSymbol*> keys = Symbols();
    keys.push_back(nullptr);
    const auto window = reel->VisibleSymbols().size();
    ASSERT_EQ(window, 6u);
    auto checkAccounts = [&] {
        std::set<game::KVSlotSymbolView*> visible, pooled;
        for (const auto& v : reel->VisibleSymbols()) {
            EXPECT_TRUE(v->gameObject().activeSelf());
            EXPECT_TRUE(visible.insert(v.get()).second) << "shown twice";
        }
        for (const auto* key : keys)
            for (const auto& v : reel->ViewsPool.GetPool(key)) {
                EXPECT_FALSE(v->gameObject().activeSelf());
                EXPECT_FALSE(visible.contains(v.get())) << "pooled while shown";
                EXPECT_TRUE(pooled.insert(v.get()).second) << "pooled twice";
            }
        const auto live = frames.engine().FindObjectsOfType<game::KVSlotSymbolView>(true);
        EXPECT_EQ(live.size(), visible.size() + pooled.size()) << "a view left the reel's accounts";
        EXPECT_LE(live.size(), keys.size() * window);
        for (const auto& v : live) EXPECT_TRUE(v->gameObject().parent()) << "a view outside the reel";
    };
    checkAccounts();

    for (int spin = 0; spin < 200; ++spin) {
        reel->TryToStartPreResultAnimation();
        frames.Tick(4);
        const auto drawn = draw.DrawSymbols()[0].symbols;
        reel->StartReelAnimation(drawn, 0, 0.6f);
        frames.Advance(0.7);
        ASSERT_FALSE(reel->IsTransitioningToResult()) << "spin " << spin;
        std::vector<std::string> shown;
        for (const auto& v : reel->VisibleSymbolViews())
            if (v->GetId()) shown.push_back(*v->GetId());
        std::vector<std::string> expected;
        for (const auto& instance : drawn) expected.push_back(instance.InstanceId());
        ASSERT_EQ(shown, expected) << "spin " << spin;
    }
    checkAccounts();
}
