// The tutorial coordinator: knows the scene's tutorial managers (first game, quest pass, stickers;
// any may be missing), makes at most one of them the active tutorial, forwards the darkening and
// highlighting requests to it, owns the skip button, and answers the rest of the game's questions:
// whether a tutorial runs, whether the first-game tutorial is available. Without tutorial managers
// every answer is "no tutorial" and every forwarder does nothing. The active tutorial is set only by
// the three start paths and cleared only by BreakCurrentTutorial. A single-instance scene component;
// its editor values are set before it wakes (the builder makes its object inactive). Main thread.
#pragma once

#include <functional>

#include "foundation/Singleton.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "ui/tutorial/ITutorialable.h"
#include "ui/tutorial/SkipTutorialButton.h"
#include "ui/widgets/Tooltip.h"

namespace game {

class TutorialsManager : public Singleton<TutorialsManager> {
public:
    // Editor values.
    platform::Template<Tooltip> tooltipTemplate;
    // The pointing hand: an opacity group on an object with a rectangle.
    platform::Template<platform::CanvasGroup> handAnimationTemplate;
    platform::Ref<platform::GameObject> notificationsCanvas;
    platform::Ref<IGameTutorialManager> gameTutorialManager;
    platform::Ref<IStickersTutorialManager> stickersTutorialManager;
    platform::Ref<IQuestPassTutorialManager> questPassTutorialManager;
    platform::Ref<SkipTutorialButton> skipTutorialButton;

    bool IsAnyTutorialActive() const { return static_cast<bool>(_currentActiveTutorial); }
    bool GameTutorialAvailable() const { return gameTutorialManager && gameTutorialManager->TutorialAvailable(); }
    bool StickersTutorialAvailable() const {
        return stickersTutorialManager && stickersTutorialManager->TutorialAvailable();
    }
    bool QuestPassTutorialAvailable() const {
        return questPassTutorialManager && questPassTutorialManager->TutorialAvailable();
    }
    // The timings of that tutorial; none, with an error in the log, when its manager is missing.
    platform::Ref<ScreenDarkeningTimersData> GameTutorialTimersData() const;
    platform::Ref<ScreenDarkeningTimersData> StickersTutorialTimersData() const;
    platform::Ref<ScreenDarkeningTimersData> QuestPassTutorialTimerData() const;
    // The first-game tutorial's progress; false, and writes ignored, without its manager.
    bool GameTutorialSlotPartDone() const { return gameTutorialManager && gameTutorialManager->SlotTutorialDone(); }
    void SetGameTutorialSlotPartDone(bool done);
    bool GameTutorialSlotBetIncreased() const {
        return gameTutorialManager && gameTutorialManager->SlotTutorialBetIncreased();
    }
    void SetGameTutorialSlotBetIncreased(bool increased);

    // One event per confirmed skip, published before the tutorial hears it.
    platform::Observable<platform::Unit> OnTutorialSkipped() const { return _onTutorialSkipped.AsObservable(); }

    void StartQuestPassTutorialFromQpDialog();
    platform::Routine StartStickersTutorialFromStickersScene(std::function<void()> onTutorialStart = {});
    platform::Routine TryToGetStickersTutorialResult();
    // The stickers tutorial's pack row and results; empty, and none, without its manager.
    StickersPackListResponse GetTutorialStickersPacks() const;
    std::optional<StickersTutorialResultsResponse> GetTutorialStickersOpeningResult() const;
    void AssignStickersTutorialStickersPackController(const platform::Ref<platform::Component>& packView);
    void SwitchQpTutorialAvailability(bool available);
    void DisableShininess();
    void InitializeSkipTutorialButton();
    void SwitchVisibilitySkipTutorialButton(bool visible, bool instant);
    // Every slot tile of the scene, active or not, keeps its effects out of the darkening: each
    // tile hands its own effect back through AddUIEffectToSkip. The lobby installs the pass.
    std::function<void()> addSlotTilesToExceptions;
    void AddSlotTilesToExceptions();

    // Forwarders to the active tutorial; each does nothing when none is active.
    void AddObjectToSkip(const platform::Ref<platform::GameObject>& element);
    void AddUIEffectToSkip(const platform::Ref<platform::UiEffect>& effect);
    void AddUIEffectToSkip(const platform::GameObject& effectsParent);
    void KillAllTweens();
    void FadeOn();
    void FadeOff(bool instant = true);
    void ReedemTutorialReward();
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>& menuCanvas);
    void HighlightItem(const platform::GameObject& element, bool button = true);
    void DarkenItem(const platform::GameObject& element);
    void SetActivePreventingMask(bool active);
    void FinishCurrentTutorial();
    void SkipCurrentTutorial();
    void BreakCurrentTutorial() { _currentActiveTutorial = {}; }

    // New copies of the templates, at the world origin, as children of the manager.
    platform::Ref<Tooltip> CreateNewTooltip();
    platform::Ref<platform::CanvasGroup> CreateNewHandAnimation();

    platform::Ref<TutorialableComponent> CurrentActiveTutorial() const { return _currentActiveTutorial; }
    bool SkipButtonInited() const { return _skipButtonInited; }

protected:
    void Awake() override;

private:
    void Activate(const platform::Ref<IGuidedTutorialManager>& manager);
    template <class F>
    void Forward(F&& f) {
        if (auto* active = _currentActiveTutorial.get()) f(*active);
    }

    platform::Signal _onTutorialSkipped;
    platform::Ref<TutorialableComponent> _currentActiveTutorial;
    bool _skipButtonInited = false;
};

}  // namespace game
