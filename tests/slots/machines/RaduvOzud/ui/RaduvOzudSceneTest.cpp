// RaduvOzud's scene against the loopback game server: paid spins let their grid fall in once, cascade
// and end on the server's balance; free spins wait before their extra wilds fly in, pulse the wilds
// a hit runs through up to the fixed cell, keep one fixed wild and one start of the free-spin music
// through retriggers, and leave no wild view behind.
#include <gtest/gtest.h>

#include <set>

#include "../../common/MachineSceneFixture.h"
#include "foundation/sound/SoundController.h"
#include "slots/machines/RaduvOzud/RaduvOzudConfiguration.h"
#include "slots/machines/RaduvOzud/RaduvOzudRoundResult.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudScene.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudSlotUI.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/reels/BaseReel.h"

using namespace game;
using machinescenes::MachineSceneTest;

namespace {

class RaduvOzudPlay : public MachineSceneTest {
protected:
    RaduvOzudPlay() {
        auto managers = platform::GameObject::Create("Managers");
        managers->DontDestroyOnLoad();
        platform::GameObject::Create("Sound", managers)
            ->AddComponent<SoundController>(platform::MakeClip("click"), platform::MakeClip("theme"));
        frames.Tick();
    }

    RaduvOzudSlotUI& Ui() const { return dynamic_cast<RaduvOzudSlotUI&>(*scene->SlotUI); }
    std::size_t FallSounds() { return SoundsPlayed("symbol_fall_1") + SoundsPlayed("symbol_fall_2"); }
    // Every symbol that lands: the created and the moved ones of every group of every pass.
    static std::size_t Landings(const BaseSlotRoundResult& played) {
        const auto& round = dynamic_cast<const RaduvOzudRoundResult&>(played);
        std::size_t landings = 0;
        const auto count = [&](std::span<const FallingSymbolsActionGroup> groups) {
            for (const auto& group : groups)
                for (std::int32_t reel = 0; reel < group.ReelsCount(); ++reel)
                    for (const auto& action : group.GetReelActions(reel))
                        landings += action.ActionType() == FallingSymbolsAction::Type::CREATE ||
                                    action.ActionType() == FallingSymbolsAction::Type::MOVE;
        };
        for (const auto& pass : round.FallingSymbolsRoundResult.Respins()) {
            count(pass.PreHitResultsActions());
            count(pass.AfterHitResultsActions());
        }
        return landings;
    }
    // A spin whose paid round has three scatters: eight free spins.
    static void WinFreeSpins(nlohmann::json& file) { SetWeights(file, "base", "SCATTER", {1000, 1000, 1000, 0, 0}); }
    static bool AnyReelInMotion(const BaseSlotUI& ui) {
        for (const auto& reel : ui.Reels())
            if (reel && reel->IsInMotion()) return true;
        return false;
    }
};

}  // namespace

// Faults caught: a paid spin that never completes or ends on another balance than the server's; a
// paid round whose first fall plays again after the answer (every symbol would land twice).
TEST_F(RaduvOzudPlay, PaidSpinsFallInOnceAndCascadeToTheMergedBalance) {
    Load(RegisterRaduvOzudScene, kRaduvOzudSceneName);
    ASSERT_TRUE(scene);
    for (int spin = 0; spin < 3; ++spin) {
        completed = 0;
        const std::size_t before = FallSounds();
        TapSpinButton();
        ASSERT_TRUE(TickUntilCompleted(1.0 / 10)) << "spin " << spin;
        EXPECT_EQ(Coins(), machinescenes::ServerCoins);
        ASSERT_EQ(full.RoundResult.size(), 1u);
        EXPECT_EQ(FallSounds() - before, Landings(*full.RoundResult.front())) << "spin " << spin;
    }
}

// The free-spin table scatters now and then, so some free spins retrigger. Faults caught: a missing
// sound controller or music ending the spin's presentation (the spin never completed); a retrigger
// starting the free spins again (a second fixed wild, the music started anew); wild views left over
// the reels after the free spins; the base music not back after them.
TEST_F(RaduvOzudPlay, FreeSpinsKeepOneFixedWildAndOneMusicStartThroughRetriggers) {
    Rig(kRaduvOzudConfigFile, [](nlohmann::json& file) {
        WinFreeSpins(file);
        SetWeights(file, "freeSpins", "SCATTER", {8, 8, 8, 0, 0});
    });
    Load(RegisterRaduvOzudScene, kRaduvOzudSceneName);
    ASSERT_TRUE(scene);
    auto& ui = Ui();
    std::set<const RaduvOzudWildSymbolView*> fixedWilds;
    std::size_t mostWildViews = 0;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            if (const auto& fixed = ui.GuarantedWildOnScreen()) fixedWilds.insert(fixed.get());
            mostWildViews = std::max(mostWildViews, frames.engine().FindObjectsOfType<RaduvOzudWildSymbolView>().size());
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 20))
        << "the free spins never completed";

    ASSERT_GT(full.RoundResult.size(), 9u) << "no free spin retriggered";
    EXPECT_EQ(fixedWilds.size(), 1u);
    EXPECT_GT(mostWildViews, 1u) << "no extra wild flew in";
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
    std::size_t bonusMusicStarts = 0;
    for (const auto& track : frames.engine().Service<platform::Audio>().musicStarts())
        bonusMusicStarts += track.clip == "raduvozud_free_spins_music";
    EXPECT_EQ(bonusMusicStarts, 1u);
    const auto& music = frames.engine().Service<platform::Audio>().music();
    ASSERT_TRUE(music);
    EXPECT_NE(music->clip, "raduvozud_free_spins_music");
    frames.Advance(1.0);  // the last fades
    EXPECT_TRUE(frames.engine().FindObjectsOfType<RaduvOzudWildSymbolView>(true).empty());
    EXPECT_FALSE(ui.GuarantedWildOnScreen());
    EXPECT_TRUE(ui.AdditionalWildsOnScreen().empty());
}

// Free spins without extra wilds. Fault caught: the 0.5 s pause before the first pass skipped when
// there is nothing to fly in.
TEST_F(RaduvOzudPlay, AFreeSpinWithoutExtraWildsStillWaitsBeforeItsFirstPass) {
    Rig(kRaduvOzudConfigFile, [](nlohmann::json& file) {
        WinFreeSpins(file);
        file["machine"]["additionalWildsAmount"] = nlohmann::json::parse(R"([{"amount": 0, "weight": 1}])");
    });
    Load(RegisterRaduvOzudScene, kRaduvOzudSceneName);
    ASSERT_TRUE(scene);
    auto& ui = Ui();
    std::vector<double> roundStarts;
    std::vector<double> firstMotion;
    ui.UiEvents().OnEverySpinStarted.Subscribe([&](platform::Unit) {
        if (ui.DuringFreeSpins) roundStarts.push_back(frames.engine().time().time);
    });
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            if (firstMotion.size() < roundStarts.size() && AnyReelInMotion(ui)) firstMotion.push_back(frames.engine().time().time);
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 100));
    ASSERT_EQ(roundStarts.size(), 8u);
    ASSERT_EQ(firstMotion.size(), roundStarts.size());
    for (std::size_t i = 0; i < roundStarts.size(); ++i) {
        EXPECT_GE(firstMotion[i] - roundStarts[i], RaduvOzudSlotUI::FreeSpinWildsDelay - 1e-6) << "free spin " << i;
        EXPECT_LT(firstMotion[i] - roundStarts[i], RaduvOzudSlotUI::FreeSpinWildsDelay + 0.05) << "free spin " << i;
    }
}

// One pay line, along row 1 through the fixed cell; reels 0 and 1 often show coins, and four extra
// wilds fall on the other cells. Faults caught: a hit through the fixed cell that does not pulse the
// fixed wild, or that also pulses the extra wilds it lists after the fixed cell; extra wilds before
// it left still.
TEST_F(RaduvOzudPlay, AHitThroughTheFixedCellPulsesItAndNotTheExtraWildsAfterIt) {
    Rig(kRaduvOzudConfigFile, [](nlohmann::json& file) {
        WinFreeSpins(file);
        file["lines"] = nlohmann::json::parse("[[1, 1, 1, 1, 1]]");
        ClearWeights(file, "freeSpins");
        SetWeights(file, "freeSpins", "COIN", {1, 1, 0, 0, 0});
        SetWeights(file, "freeSpins", "RUNE", {1, 1, 1, 1, 1});
        SetWeights(file, "freeSpins", "AXE", {0, 0, 1, 1, 1});
        file["machine"]["additionalWildsAmount"] = nlohmann::json::parse(R"([{"amount": 4, "weight": 1}])");
    });
    Load(RegisterRaduvOzudScene, kRaduvOzudSceneName);
    ASSERT_TRUE(scene);
    auto& ui = Ui();
    struct Check {
        platform::Ref<RaduvOzudWildSymbolView> view;
        bool pulses;
        double at;
    };
    std::vector<Check> checks;
    const SlotPosition fixed = RaduvOzudConfiguration::GuarantedWildPositionInSymbolsMatrix;
    scene->SlotUI->commonSlotUIConfiguration->lineHitAnimator->OnLineHitObservable().Subscribe([&](const HitInfo& hit) {
        if (!ui.DuringFreeSpins) return;
        const auto& positions = hit.HitPositions();
        const auto through = std::find(positions.begin(), positions.end(), fixed);
        if (through == positions.end()) return;
        const double at = frames.engine().time().time + 0.2;
        checks.push_back({ui.GuarantedWildOnScreen(), true, at});
        for (const auto& [view, cell] : ui.AdditionalWildsOnScreen()) {
            const auto found = std::find(positions.begin(), positions.end(), cell);
            if (found != positions.end()) checks.push_back({view, found < through, at});
        }
    });
    std::size_t pulsed = 0;
    std::size_t stillAfterTheFixedCell = 0;
    TapSpinButton();
    ASSERT_TRUE(frames.TickUntil(
        [&] {
            const double now = frames.engine().time().time;
            for (auto it = checks.begin(); it != checks.end();) {
                if (it->at > now) {
                    ++it;
                    continue;
                }
                if (it->view && it->view->symbolContent) {
                    const bool scaled = it->view->symbolContent->localScale().x > 1.01f;
                    EXPECT_EQ(scaled, it->pulses) << "at " << now;
                    ++(it->pulses ? pulsed : stillAfterTheFixedCell);
                }
                it = checks.erase(it);
            }
            return completed > 0;
        },
        std::chrono::seconds(120), 1.0 / 20));
    EXPECT_GT(pulsed, 0u) << "no hit ran through the fixed cell";
    EXPECT_GT(stillAfterTheFixedCell, 0u) << "no extra wild stood after the fixed cell on a hit";
}
