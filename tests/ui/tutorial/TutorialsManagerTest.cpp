// The tutorial coordinator in the interface tests' scene with a test tutorial: what it answers with
// the tutorial unavailable or missing, the skip button's confirmation dialog tapped through the hit
// test, and the start paths.
#include <gtest/gtest.h>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/support/TestTutorial.h"
#include "ui/support/UiFixture.h"
#include "ui/tutorial/TutorialComponent.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/UiBuilders.h"

using namespace game;
using namespace platform;

namespace {

// A stand-alone tutorial whose only state is its availability and the number of times it was
// initialised. The darkening and reward calls do nothing, and it has no timers to offer, so a test
// can make it active without a controller or a mask.
class QuestPassTestTutorial : public IQuestPassTutorialManager {
public:
    bool available = true;
    int initialized = 0;
    bool TutorialAvailable() const override { return available; }
    bool CheckAvailability() override { return available; }
    void Initialize() override { ++initialized; }
    Ref<ScreenDarkeningTimersData> TimersData() const override { return {}; }
    void SetTutorialAvailable(bool a) override { available = a; }
    void FadeOn() override {}
    void FadeOff(bool) override {}
    void ReedemTutorialReward() override {}
    void AssignRewardCanvas(const Ref<Canvas>&) override {}
    void AddObjectToSkip(const Ref<GameObject>&) override {}
    void AddUIEffectToSkip(const Ref<UiEffect>&) override {}
    void AddUIEffectToSkip(const GameObject&) override {}
    void HighlightItem(const GameObject&, bool) override {}
    void DarkenItem(const GameObject&) override {}
    void SetActivePreventingMask(bool) override {}
    void KillAllTweens() override {}
    void SkipTutorial() override {}
    void FinishTutorial() override {}
};

// Places a manager, its skip button and optionally a first-game tutorial on the lobby's canvas.
// The base fixture has loaded the lobby by the time this constructor runs, which is why the scene
// button's parent can be taken as that canvas.
class Tutorials : public uitest::UiFixture {
protected:
    Tutorials() { sceneCanvas = sceneButton->gameObject().parent(); }

    // `available` counts only together with `withTutorial`. Without a tutorial the manager is
    // still given the `tutorial` member, so that member must be empty when this is called, as it
    // is at the start of a test.
    Ref<TutorialsManager> MakeManager(bool withTutorial, bool available) {
        if (withTutorial) {
            tutorial = uitest::MakeTestTutorial(sceneCanvas);
            tutorial->available = available;
        }
        auto skipButton = ui::MakeButton("SkipTutorialButton", sceneCanvas, {200, 80}, {700, 400}, "Skip");
        auto skip = skipButton->gameObject().AddComponent<SkipTutorialButton>();
        skip->button = skipButton;
        skip->canvasGroup = skipButton->gameObject().AddComponent<CanvasGroup>();
        auto object = GameObject::Create("TutorialsManager", sceneCanvas);
        // The manager stays inactive while its references are assigned. Activated earlier, it
        // could start without the tutorial or the skip button and leave both unwired.
        object->SetActive(false);
        auto manager = object->AddComponent<TutorialsManager>();
        manager->gameTutorialManager = tutorial;
        manager->skipTutorialButton = skip;
        manager->notificationsCanvas = GameObject::Create("Notifications", sceneCanvas);
        object->SetActive(true);
        // The manager's startup is complete after this frame, so tests can examine the recorded
        // calls as soon as they get it.
        frames.Tick();
        return manager;
    }
    // Returns the last dialog found, or an empty reference when there is none, which lets a test
    // assert that no dialog opened.
    Ref<DialogWindow> OpenDialog() {
        auto dialogs = frames.engine().FindObjectsOfType<DialogWindow>();
        return dialogs.empty() ? Ref<DialogWindow>() : dialogs.back();
    }

    Ref<GameObject> sceneCanvas;
    Ref<uitest::TestTutorial> tutorial;
};

}  // namespace

TEST_F(Tutorials, WithTheTutorialUnavailableOrMissingNothingIsActiveForwardersDoNothingAndSkipStaysUnwired) {
    for (bool withTutorial : {true, false}) {
        SCOPED_TRACE(withTutorial ? "remote switch off" : "no tutorial manager");
        auto manager = MakeManager(withTutorial, false);
        EXPECT_FALSE(manager->IsAnyTutorialActive());
        EXPECT_FALSE(manager->GameTutorialAvailable());
        EXPECT_FALSE(manager->SkipButtonInited());
        // With no tutorial manager these calls merely have to return without crashing; with an
        // unavailable one, the mask and the recorded calls below show that nothing reached it.
        manager->FadeOn();
        manager->SetActivePreventingMask(true);
        manager->SkipCurrentTutorial();
        if (withTutorial) {
            EXPECT_FALSE(tutorial->darkening->preventingMask->gameObject().activeSelf());
            EXPECT_EQ(tutorial->heard, std::vector<std::string>{}) << "not even Initialize";
        }
        Tap(manager->skipTutorialButton->gameObject());
        EXPECT_FALSE(OpenDialog()) << "the skip button is not wired";
        GameObject::Destroy(manager->gameObject().ref());
        // The skip button and the tutorial are siblings of the manager, not its children, so
        // destroying the manager would leave them on the canvas for the next pass.
        GameObject::Destroy(manager->skipTutorialButton->gameObject().ref());
        if (tutorial) GameObject::Destroy(tutorial->gameObject().ref());
        // The second pass runs without a tutorial and relies on this member being empty.
        tutorial = {};
        frames.Tick();
    }
}

// Would catch a crash when a feature asks for the timers of a tutorial the scene does not carry.
TEST_F(Tutorials, TimersOfAMissingTutorialAreNoneWithAnError) {
    auto manager = MakeManager(false, false);
    // All three getters must return an empty reference; the log is checked for the first-game
    // message.
    EXPECT_FALSE(manager->GameTutorialTimersData());
    EXPECT_FALSE(manager->QuestPassTutorialTimerData());
    EXPECT_FALSE(manager->StickersTutorialTimersData());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No first-game tutorial manager"));
}

TEST_F(Tutorials, SkipAsksFirstPublishesBeforeTheTutorialHearsAndCancelSkipsNothing) {
    auto manager = MakeManager(true, true);
    ASSERT_TRUE(manager->IsAnyTutorialActive());
    // The order matters here: the notifications canvas is exempted before the tutorial
    // initialises, and the skip button is exempted after it.
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"AddObjectToSkip Notifications", "Initialize",
                                                          "AddObjectToSkip SkipTutorialButton"}));
    // The event is written into the tutorial's own list, so one comparison shows whether the
    // publication or the tutorial's SkipTutorial came first.
    manager->OnTutorialSkipped().Subscribe([this](Unit) { tutorial->heard.push_back("OnTutorialSkipped"); });
    tutorial->heard.clear();
    auto skip = manager->skipTutorialButton;
    EXPECT_FLOAT_EQ(skip->canvasGroup->alpha(), 0) << "hidden at once when wired";
    // Wiring has hidden the button, so it is shown before the test taps it.
    manager->SwitchVisibilitySkipTutorialButton(true, true);

    // Cancelling comes first because it must leave everything usable: the second pass taps the
    // same button again and confirms.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "SKIP" : "CANCEL");
        Tap(skip->gameObject());
        auto dialog = OpenDialog();
        ASSERT_TRUE(dialog);
        // The skip button is hidden while its dialog is open; cancelling brings it back.
        EXPECT_FLOAT_EQ(skip->canvasGroup->alpha(), 0);
        EXPECT_EQ(dialog->titleText->text(), I18n::Get("TUTORIAL"));
        EXPECT_EQ(dialog->messageText->text(), I18n::Get("SKIP_TUTORIAL_INFO"));
        EXPECT_EQ(dialog->positiveButtonText->text(), I18n::Get("SKIP"));
        EXPECT_EQ(dialog->negativeButtonText->text(), I18n::Get("CANCEL"));
        // The comparisons above look up both sides by key and would also agree if a lookup merely
        // returned its key. The literal shows that the English text is really there.
        EXPECT_EQ(dialog->titleText->text(), "Tutorial");
        // Gives the dialog time to open before its button is tapped; the second wait lets the
        // answer take effect.
        frames.Advance(1);
        Tap((confirm ? dialog->positiveButton : dialog->negativeButton)->gameObject());
        frames.Advance(1);
        if (!confirm) {
            EXPECT_FLOAT_EQ(skip->canvasGroup->alpha(), 1) << "shown again";
            EXPECT_EQ(tutorial->heard, std::vector<std::string>{});
        }
    }
    // An exact match over both passes: one publication, one skip, and nothing from the cancelled
    // attempt.
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"OnTutorialSkipped", "SkipTutorial"}));
    // TestTutorial merely records SkipTutorial, so it stays the active tutorial until
    // BreakCurrentTutorial removes it.
    EXPECT_TRUE(manager->IsAnyTutorialActive()) << "the tutorial clears itself when done";
    manager->BreakCurrentTutorial();
    EXPECT_FALSE(manager->IsAnyTutorialActive());
}

TEST_F(Tutorials, QuestPassStartReplacesTheActiveTutorialWhenAvailable) {
    auto manager = MakeManager(true, true);
    auto questPass = GameObject::Create("QuestPassTutorial", sceneCanvas)->AddComponent<QuestPassTestTutorial>();
    // Assigned after the manager has started, so the manager must read this field when the quest
    // pass tutorial is requested, not just at startup.
    manager->questPassTutorialManager = questPass;
    questPass->available = false;
    // A start request for an unavailable tutorial must leave the running first-game tutorial in
    // place.
    manager->StartQuestPassTutorialFromQpDialog();
    EXPECT_EQ(manager->CurrentActiveTutorial().get(), tutorial.get());
    manager->SwitchQpTutorialAvailability(true);
    EXPECT_TRUE(manager->QuestPassTutorialAvailable());
    manager->StartQuestPassTutorialFromQpDialog();
    EXPECT_EQ(manager->CurrentActiveTutorial().get(), questPass.get());
    // Exactly one: the refused request did not initialise it, and the accepted one did so once.
    EXPECT_EQ(questPass->initialized, 1);
}

TEST_F(Tutorials, DistinguishWithoutDelayShowsTheTooltipAndTheHandOnTheFirstStep) {
    auto manager = MakeManager(true, true);
    // The marker below is given no templates of its own; the tooltip and hand it shows come from
    // the ones set on the manager.
    manager->tooltipTemplate = Template<Tooltip>::Of<Tooltip>(
        [](const Ref<GameObject>& parent) { return BuildTooltip("TutorialTooltip", parent, {300, 100}, {}); });
    manager->handAnimationTemplate = Template<CanvasGroup>::Of<CanvasGroup>([](const Ref<GameObject>& parent) {
        auto hand = GameObject::Create("Hand", parent);
        ui::Centred(hand, {50, 50});
        return hand->AddComponent<CanvasGroup>();
    });
    auto target = ui::MakeButton("Target", sceneCanvas, {200, 100}, {});
    auto marker = target->gameObject().AddComponent<TutorialComponent>();
    // With a delay of 0 both must exist when the call returns, since no frame runs before the
    // checks. The 2 is the hand's scale, read back from its transform, and "TUTORIAL" is a
    // localisation key that appears as "Tutorial".
    marker->Distinguish("TUTORIAL", 0, 2, TooltipAnchor::UPPER_LEFT, {10, 20});
    ASSERT_TRUE(marker->CurrentTooltip());
    EXPECT_EQ(marker->CurrentTooltip()->gameObject().parent().get(), &target->gameObject());
    EXPECT_EQ(marker->CurrentTooltip()->tooltipsList[0].tooltipText->text(), "Tutorial");
    EXPECT_FALSE(marker->CurrentTooltip()->Blocker());
    ASSERT_TRUE(marker->HandAnimation());
    EXPECT_FLOAT_EQ(marker->HandAnimation()->GetComponent<RectTransform>()->localScale().x, 2);

    marker->HideTooltip();
    marker->StopHandAnimation();
    // Both leave over time, so the references are checked after half a second and not straight
    // after the calls.
    frames.Advance(0.5);
    EXPECT_FALSE(marker->CurrentTooltip()) << "destroyed after its exit";
    EXPECT_FALSE(marker->HandAnimation());
}
