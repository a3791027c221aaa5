// The game tutorial's machine steps on Classic as the client places them (the header over the
// machine, the tutorial's steps after it) against the loopback server, on the test clock: the four
// scripted spins with their hints and pretend balance, the back-button hint at the end, and Classic
// untouched without a tutorial.
#include <gtest/gtest.h>

#include "foundation/i18n/I18n.h"
#include "foundation/remote/RemoteConfig.h"
#include "lobby/header/TopHeaderBuilder.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "slots/machines/Classic/ClassicSlotRoundResult.h"
#include "slots/machines/Classic/ui/ClassicScene.h"
#include "slots/machines/common/MachineSceneFixture.h"
#include "slots/presentation/board/KVSlotBetScreen.h"
#include "slots/presentation/board/KVSlotBetScreenButton.h"
#include "tutorials/GameTutorialFakeCurrency.h"
#include "tutorials/GameTutorialManager.h"
#include "tutorials/GameTutorialScenes.h"
#include "tutorials/GameTutorialSlotController.h"
#include "ui/tutorial/TutorialsManager.h"

using namespace game;
using platform::Ref;

namespace {

void RegisterTutorialClassic(platform::SceneManager& scenes) {
    scenes.Register(kClassicSceneName, [] {
        BuildClassicScene();
        for (auto& machine : platform::Engine::Current().FindObjectsOfType<SlotMachineScene>())
            BuildTopHeader(machine->Board.root->parent(), true);
        AddGameTutorialSlot();
    });
}

std::string Names(const SlotGrid& grid) {
    std::string out;
    for (const auto& reel : grid) {
        if (!out.empty()) out += "|";
        for (const auto& instance : reel) out += instance.Symbol()->symbolName.substr(0, 2);
    }
    return out;
}

bool Says(const Ref<TutorialComponent>& marker, const char* key) {
    if (!marker || !marker->CurrentTooltip() || !marker->CurrentTooltip()->gameObject().activeInHierarchy()) return false;
    for (const auto& variant : marker->CurrentTooltip()->tooltipsList)
        if (variant.tooltipText && variant.tooltipText->gameObject().activeInHierarchy() &&
            variant.tooltipText->text() == I18n::Get(key))
            return true;
    return false;
}

class GameTutorialSlot : public machinescenes::MachineSceneTest {
protected:
    void Enter(bool tutorialAvailable) {
        GameData::User()->misc->tutorialAvailable = tutorialAvailable;
        // The remote switch at its built-in default (on).
        platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        InstallGameTutorial();
        // The player comes from the lobby, where the tutorial was set up.
        GameTutorialProgress::current().initialized = true;
        Load(RegisterTutorialClassic, kClassicSceneName);
        ASSERT_TRUE(scene);
        auto controllers = frames.engine().FindObjectsOfType<GameTutorialSlotController>();
        ASSERT_EQ(controllers.size(), 1u);
        controller = controllers.front();
        currency = controller->gameObject().GetComponent<GameTutorialFakeCurrency>();
        scene->SlotUI->UiEvents().OnReelsStopTriggered.Subscribe([this](platform::Unit) { stoppedAt = Now(); });
    }
    double Now() { return frames.engine().time().time; }
    void AdvanceTo(double t) { frames.Advance(t - Now()); }
    std::size_t SpinReports() {
        std::size_t n = 0;
        for (const auto& request : server.Requests()) n += request.path == "/rest/slot/spin";
        return n;
    }
    // Taps the spin button and plays the spin to its end.
    void Spin() {
        const int before = completed;
        TapSpinButton();
        ASSERT_TRUE(frames.TickUntil([&] { return completed > before; }, std::chrono::seconds(60), 1.0 / 30));
    }

    Ref<GameTutorialSlotController> controller;
    Ref<GameTutorialFakeCurrency> currency;
    double stoppedAt = -1;
};

// Would catch a hint at the wrong moment or with the wrong text, a screen other than its script, a
// spin four that is not the feature, a pretend balance that does not pay the bet, does not add the
// win or is not replaced by the real one, a back-button hint before the last spin, or a tutorial spin reported to the server.
TEST_F(GameTutorialSlot, FourScriptedSpinsWithTheirHintsEndAtTheBackButton) {
    Enter(true);
    const double start = Now();
    EXPECT_EQ(currency->ShownValue(), 10000);
    AdvanceTo(start + 0.28 + 1.7 - 0.1);
    EXPECT_FALSE(Says(controller->SpinButtonMarker(), "TUTORIAL_TOOLTIP_3"));
    AdvanceTo(start + 0.28 + 1.7 + 0.1);
    EXPECT_TRUE(Says(controller->SpinButtonMarker(), "TUTORIAL_TOOLTIP_3"));
    frames.Advance(1.5);  // the darkening has lifted the spin button

    const char* scripts[] = {"LECHPL|BECHLE|PLCHBA", "BEPLLE|BECHPL|BELECH", "LEPLBE|BAPLLE|CHPLBE", "SESESE|SESESE|SESESE"};
    const char* nextHint[] = {"TUTORIAL_TOOLTIP_2", "TUTORIAL_TOOLTIP_4", "TUTORIAL_TOOLTIP_5"};
    std::int64_t shown = 10000;
    for (int spin = 1; spin <= 4; ++spin) {
        SCOPED_TRACE(spin);
        const std::int64_t bet = scene->Controller().Bet;
        EXPECT_EQ(bet, spin == 1 ? 100 : 200);
        const double tapped = Now();
        TapSpinButton();
        shown -= bet;
        EXPECT_EQ(currency->ShownValue(), shown) << "the tap pays the bet from the pretend balance";
        ASSERT_TRUE(frames.TickUntil([&] { return stoppedAt >= tapped; }, std::chrono::seconds(60), 1.0 / 60));
        const double stopped = stoppedAt;
        auto hinted = spin == 1 ? controller->IncreaseBetMarker() : controller->SpinButtonMarker();
        if (spin < 4) {
            AdvanceTo(stopped + 1 - 0.05);
            EXPECT_FALSE(Says(hinted, nextHint[spin - 1]));
            AdvanceTo(stopped + 1 + 0.42 + 0.1);
            EXPECT_TRUE(Says(hinted, nextHint[spin - 1]));
        }
        ASSERT_TRUE(frames.TickUntil([&] { return completed == spin; }, std::chrono::seconds(60), 1.0 / 30));
        const auto& round = dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult.at(0));
        EXPECT_EQ(Names(round.FirstDraw), scripts[spin - 1]);
        EXPECT_EQ(round.FeatureResult.has_value(), spin == 4);
        if (spin == 4) break;
        EXPECT_GT(full.WonCoins, 0) << "every scripted spin wins";
        shown += full.WonCoins;
        EXPECT_EQ(currency->ShownValue(), shown) << "the spin's win goes into the pretend balance";
        EXPECT_FALSE(controller->BackButtonMarker() && controller->BackButtonMarker()->CurrentTooltip())
            << "a round end before the last spin shows no back-button hint";
        if (spin == 1) {
            auto increase = scene->Board.betScreen->IncreaseBetButton();
            platform::EventSystem::current().Tap(increase->GetComponent<platform::RectTransform>()->WorldRect().center());
            frames.Tick();
            EXPECT_EQ(scene->Controller().Bet, 200);
            EXPECT_TRUE(TutorialsManager::instance()->GameTutorialSlotBetIncreased());
            EXPECT_FALSE(increase->button->IsInteractable()) << "the bet is raised once";
            frames.Advance(0.42 + 0.1);
            EXPECT_TRUE(Says(controller->SpinButtonMarker(), "TUTORIAL_TOOLTIP_3"));
        }
        frames.Advance(0.6);
        EXPECT_EQ(currency->headerPlayerProfile->coinsText->text(), platform::FormatNumber(shown, "#,##0"))
            << "the header counts up to the pretend balance";
    }
    EXPECT_EQ(controller->CurrentTutorialStep(), 5);
    EXPECT_EQ(currency->ShownValue(), machinescenes::StartCoins) << "the real balance after the last spin";
    frames.Advance(0.42 + 0.1);
    EXPECT_TRUE(Says(controller->BackButtonMarker(), "TUTORIAL_TOOLTIP_6"));
    EXPECT_TRUE(TutorialsManager::instance()->GameTutorialSlotPartDone());
    EXPECT_EQ(SpinReports(), 0u);
    EXPECT_EQ(Coins(), machinescenes::StartCoins) << "tutorial spins neither charge nor pay";

    // A further spin: its reel stop is past the last step, and its spin number has no script.
    logs.Clear();
    scene->Controller().OnSpinButtonClicked();
    ASSERT_TRUE(frames.TickUntil([&] { return completed == 5; }, std::chrono::seconds(60), 1.0 / 30));
    frames.Advance(1.1);
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "Tutorial step out of range!"));
    scene->Controller().OnSpinButtonClicked();
    ASSERT_TRUE(frames.TickUntil([&] { return completed == 6; }, std::chrono::seconds(60), 1.0 / 30));
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "no scripted screen for spin 5"));
    EXPECT_FALSE(dynamic_cast<const ClassicSlotRoundResult&>(*full.RoundResult.at(0)).FeatureResult);
    EXPECT_EQ(SpinReports(), 0u);
}

// Would catch a player past the tutorial given markers, a pretend balance or an unreported spin.
TEST_F(GameTutorialSlot, WithoutTheTutorialClassicPlaysAsItDoes) {
    Enter(false);
    frames.Advance(3);
    EXPECT_TRUE(frames.engine().FindObjectsOfType<TutorialComponent>(true).empty());
    Spin();
    EXPECT_EQ(SpinReports(), 1u);
    EXPECT_EQ(Coins(), machinescenes::ServerCoins);
}

}  // namespace
