// The quest-pass tour in the quest pass window against the test's own game server: when it starts,
// each step's hint on its element with its tap areas, the slide to the last reward, the finish
// request, a skip, and a finish the server refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "questpass/rewards/QuestPassRewardsPage.h"
#include "questpass/support/QuestPassFixture.h"
#include "platform/services/RemoteConfigService.h"
#include "tutorials/GuidedTutorialScenes.h"
#include "tutorials/QuestPassTutorialDialogController.h"
#include "tutorials/QuestPassTutorialManager.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using platform::GameObject;
using platform::Ref;
using questpasstest::QuestPassFixture;
using testsupport::Reply;

namespace {

constexpr const char* kFinish = "/rest/quest-pass/tutorial/finish";

class QuestPassTour : public QuestPassFixture {
protected:
    QuestPassTour() {
        InstallQuestPassTutorial();
        auto canvas = GameObject::Create("SceneCanvas");
        ui::Stretch(canvas);
        canvas->AddComponent<platform::Canvas>();
        BuildTutorialsManager(canvas);
        server.On("POST", kFinish, Reply::Ok(""));
    }
    ~QuestPassTour() override { QuestPassTutorialTargets::Attach() = nullptr; }

    // Three levels (two regular, the last apart) and the given quests, the tour due or not.
    std::string TourState(bool due, int quests = 2) {
        std::string list = "[";
        for (int i = 1; i <= quests; ++i) list += (i > 1 ? "," : "") + Quest(i, "");
        list += "]";
        return State("[" + Level(1) + "," + Level(2) + "," + Level(3) + "]", list, false, 0, 0,
                     std::string(R"(,"tutorialAvailable":)") + (due ? "true" : "false"));
    }
    Ref<QuestPassWindow> Open(bool due, int quests = 2) {
        server.On("GET", kState, Reply::Ok(TourState(due, quests)));
        return OpenWindow();
    }
    Ref<QuestPassLevelViewLast> LastView() {
        return Targets().rewardsContainer->GetComponentsInChildren<QuestPassLevelViewLast>().front();
    }
    TutorialsManager& Coordinator() { return *TutorialsManager::instance(); }
    Ref<QuestPassTutorialDialogController> Dialog() { return Find<QuestPassTutorialDialogController>(); }
    QuestPassTutorialTargets& Targets() { return *Dialog()->targets; }
    // The hint's tooltip text, empty while none shows.
    std::string HintText() {
        auto hint = Dialog()->HintMarker();
        if (!hint || !hint->CurrentTooltip()) return "";
        for (const auto& text : hint->CurrentTooltip()->gameObject().GetComponentsInChildren<platform::Text>())
            if (!text->text().empty()) return text->text();
        return "";
    }
    // Waits until the step's hint shows (the step counter passes `step`).
    void UntilStep(std::uint32_t step) {
        TickUntil([&] { return Dialog()->TutorialStep() > step && Dialog()->HintMarker(); }, "the step's hint");
    }
    // Taps the step's first tap area.
    void TapOn() {
        ASSERT_FALSE(Dialog()->TapAreasInUse().empty());
        ASSERT_TRUE(Click(Dialog()->TapAreasInUse().front()));
        frames.Tick();
    }
    void SwitchRemotely(bool enabled) {
        auto& remote = frames.engine().Service<platform::RemoteConfigService>();
        remote.SetServerValues(std::map<std::string, std::string>{{"enable_qp_tutorial", enabled ? "true" : "false"}});
        remote.FetchAndActivateAsync([](bool) {});
        frames.Tick(2);
    }
    static float Brightness(const Ref<GameObject>& object) {
        auto image = object->GetComponent<platform::Image>();
        return image ? image->color().r : 1.0f;
    }
};

}  // namespace

// Catches a tour run against the remote switch, or a window left unscrollable by it.
TEST_F(QuestPassTour, RemoteSwitchOffLeavesTheWindowAsItIs) {
    SwitchRemotely(false);
    Open(true);
    frames.Advance(4);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Dialog()->TutorialStartedThisSession());
    EXPECT_TRUE(Targets().rewardsScrollRect->enabled());
    EXPECT_TRUE(Targets().questsScrollRect->enabled());
    EXPECT_TRUE(Dialog()->MarkersInUse().empty());
}

// Catches a tour started twice by later states, a first hint early, late, on the wrong element or at
// the wrong place, and a tap area that does not cover its element.
TEST_F(QuestPassTour, StartsOnceAndShowsTheFirstHintAfterItsDelays) {
    const double opened = frames.engine().time().time;
    Open(true);
    ASSERT_TRUE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Targets().rewardsScrollRect->enabled());
    Publish(TourState(true));
    Publish(TourState(true));
    TickUntil([&] { return static_cast<bool>(Dialog()->HintMarker()); }, "the first hint");
    // The 2 s and the 0.49 s fade delay from the window's first state.
    EXPECT_NEAR(frames.engine().time().time - opened, 2 + 0.49, 0.2);
    EXPECT_EQ(HintText(), I18n::Get("QP_TUTORIAL_1"));
    EXPECT_EQ(Dialog()->HintMarker()->gameObject().ref(), Targets().questPassIcon);
    auto tooltip = Dialog()->HintMarker()->CurrentTooltip();
    EXPECT_EQ(tooltip->gameObject().parent(), Targets().tooltipContainer);
    const auto at = tooltip->GetComponent<platform::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, 365.6f, 1e-3);
    EXPECT_NEAR(at.y, 78.9f, 1e-3);
    ASSERT_EQ(Dialog()->TapAreasInUse().size(), 1u);
    auto area = Dialog()->TapAreasInUse().front();
    EXPECT_EQ(area->gameObject().name(), "HigherLayerButton");
    EXPECT_EQ(area->gameObject().parent(), Targets().clickToProgressLayer);
    const auto icon = Targets().questPassIcon->GetComponent<platform::RectTransform>()->WorldRect();
    const auto laid = area->GetComponent<platform::RectTransform>()->WorldRect();
    EXPECT_NEAR(laid.center().x, icon.center().x, 1e-3);
    EXPECT_NEAR(laid.width, icon.width, 1e-3);
    EXPECT_EQ(Dialog()->MarkersInUse().size(), 1u) << "a second start marked again";
    frames.Advance(1.2);
    EXPECT_EQ(Coordinator().skipTutorialButton->canvasGroup->alpha(), 1.0f) << "the skip button stays hidden";
    // The rest is dark and takes no tap.
    EXPECT_LT(Brightness(Targets().activateButton), 0.5f);
    EXPECT_FALSE(Targets().questsTabButton->interactable());
}

// Catches a step's hint on the wrong element or with the wrong text, the rewards' slide off its
// formula, the quests tab not going on, a missing finish request or a second one, and a darkening
// that outlasts the finish. Two quest tiles: the quest hint falls on the last.
TEST_F(QuestPassTour, TappingThroughEveryStepFinishesOnce) {
    Open(true, 2);
    UntilStep(1);
    struct Expected {
        const char* key;
        std::function<Ref<GameObject>()> element;
    };
    const std::vector<Expected> steps = {
        {"QP_TUTORIAL_2", [&] { return Targets().rewardsContainer->GetComponentsInChildren<QuestPassLevelViewRegular>().front()->freeReward->gameObject().ref(); }},
        {"QP_TUTORIAL_3", [&] { return Targets().activateButton; }},
        {"QP_TUTORIAL_4", [&] { return LastView()->rewardView->gameObject().ref(); }},
        {"QP_TUTORIAL_5", [&] { return Targets().questsTabButton->gameObject().ref(); }},
        {"QP_TUTORIAL_6", [&] { return Targets().questsContainer->GetComponentsInChildren<QuestPassQuestView>().back()->gameObject().ref(); }},
        {"QP_TUTORIAL_7", [&] { return Targets().rpBar; }},
        {"QP_TUTORIAL_8", [&] { return Targets().weeklyQuestsTab; }},
        {"QP_TUTORIAL_9", [&] { return Targets().questResetButton; }},
        {"QP_TUTORIAL_10", [&] { return Targets().questPassTimer; }},
    };
    auto container = Targets().rewardsContainer->GetComponent<platform::RectTransform>();
    float expectedX = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::uint32_t step = static_cast<std::uint32_t>(i) + 2;
        SCOPED_TRACE(steps[i].key);
        if (step == 4) {
            const float w = container->rect().width;
            const float xLast = LastView()->GetComponent<platform::RectTransform>()->anchoredPosition().x;
            const float W = Dialog()->gameObject().parent()->parent()->GetComponent<platform::RectTransform>()->rect().width;
            expectedX = container->anchoredPosition().x - std::abs(w - (xLast - w) - W);
        }
        if (step == 6) {
            frames.Advance(0.5);  // the tab's lifting ends, and its button takes taps
            ASSERT_TRUE(Click(Targets().questsTabButton));
            frames.Tick();
        } else {
            TapOn();
        }
        UntilStep(step);
        EXPECT_EQ(HintText(), I18n::Get(steps[i].key));
        EXPECT_EQ(Dialog()->HintMarker()->gameObject().ref(), steps[i].element());
        if (step == 4) {
            EXPECT_NEAR(container->anchoredPosition().x, expectedX, 1e-2);
        }
        if (step == 5) {
            EXPECT_TRUE(Dialog()->TapAreasInUse().empty());
        }
        if (step == 6) {
            EXPECT_EQ(Dialog()->TapAreasInUse().size(), 2u);
        }
        if (step == 8) {
            EXPECT_EQ(Dialog()->TapAreasInUse().size(), 2u);
        }
    }
    TapOn();
    TickUntilRequested("POST", kFinish, 1, "the finish");
    EXPECT_TRUE(Coordinator().IsAnyTutorialActive());
    frames.Advance(0.5 + 0.49 + 0.8);
    EXPECT_EQ(RequestsFor("POST", kFinish), 1u);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Coordinator().QuestPassTutorialAvailable());
    EXPECT_GT(Brightness(Targets().activateButton), 0.9f);
    EXPECT_TRUE(Targets().rewardsScrollRect->enabled());
    // The quests tab keeps its going-on action, which does nothing now.
    ASSERT_TRUE(Click(Targets().questsTabButton));
    frames.Advance(1);
    EXPECT_TRUE(Dialog()->MarkersInUse().empty());
}

// Catches a skip that leaves markers or the quests page dark, no finish request on a skip, or a
// tutorial the coordinator still holds afterwards.
TEST_F(QuestPassTour, ASkipDuringTheThirdStepEndsWithTheQuestsPageLifted) {
    Open(true);
    UntilStep(1);
    TapOn();
    UntilStep(2);
    TapOn();
    UntilStep(3);
    Coordinator().SkipCurrentTutorial();
    frames.Tick();
    EXPECT_TRUE(Dialog()->MarkersInUse().empty());
    EXPECT_TRUE(Dialog()->TapAreasInUse().empty());
    TickUntilRequested("POST", kFinish, 1, "the finish");
    frames.Advance(0.5 + 0.49 + 0.8);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_GT(Brightness(Targets().questResetButton), 0.9f);
    for (const auto& image : Targets().questsTabContent->GetComponentsInChildren<platform::Image>(true))
        EXPECT_GT(image->color().r, 0.9f) << image->gameObject().name();
    EXPECT_TRUE(Targets().questsScrollRect->enabled());
    EXPECT_EQ(RequestsFor("POST", kFinish), 1u);
}

// Catches a refused finish sent again, left unlogged, or a tour that starts again in the same run.
TEST_F(QuestPassTour, ARefusedFinishIsLoggedNeverResentAndTheRunsFlagStillClears) {
    server.On("POST", kFinish, Reply::Status(500, R"({"message":"down","hash":"h"})"));
    auto window = Open(true);
    UntilStep(1);
    for (std::uint32_t step = 2; step <= 10; ++step) {
        if (step == 6) {
            frames.Advance(0.5);
            ASSERT_TRUE(Click(Targets().questsTabButton));
        } else {
            TapOn();
        }
        frames.Tick();
        UntilStep(step);
    }
    TapOn();
    frames.Advance(6);
    EXPECT_EQ(RequestsFor("POST", kFinish), 1u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "quest-pass tutorial's finish"));
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
    EXPECT_FALSE(Coordinator().QuestPassTutorialAvailable());
    window->CloseWindow();
    frames.Advance(1);
    Open(true);
    frames.Advance(4);
    EXPECT_FALSE(Coordinator().IsAnyTutorialActive());
}

// Catches a step-2 hint with nowhere to point when the season has no regular level.
TEST_F(QuestPassTour, WithoutARegularLevelTheRewardsHintPointsAtTheLastLevel) {
    server.On("GET", kState,
              Reply::Ok(State("[" + Level(1) + "]", "[]", false, 0, 0, R"(,"tutorialAvailable":true)")));
    OpenWindow();
    UntilStep(1);
    TapOn();
    UntilStep(2);
    EXPECT_EQ(HintText(), I18n::Get("QP_TUTORIAL_2"));
    EXPECT_EQ(Dialog()->HintMarker()->gameObject().ref(), LastView()->rewardView->gameObject().ref());
}
