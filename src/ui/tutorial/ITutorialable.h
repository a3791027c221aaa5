// What every guided tutorial offers the tutorial coordinator (TutorialsManager): its availability,
// its screen darkening (which each tutorial drives through its own ScreenDarkeningController), its
// reward and its end. TutorialableComponent is a tutorial as a scene component, the form the
// coordinator keeps. The three tutorial managers (first game, quest pass, stickers) implement the
// interfaces below it; a scene may carry any of them, or none. Main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Effects.h"
#include "server/rest/StickersTutorialWS.h"
#include "ui/tutorial/ScreenDarkeningTimersData.h"

namespace game {

class ITutorialable {
public:
    virtual ~ITutorialable() = default;
    virtual bool TutorialAvailable() const = 0;
    virtual void FadeOn() = 0;
    virtual void FadeOff(bool instant) = 0;
    virtual void ReedemTutorialReward() = 0;
    virtual void AssignRewardCanvas(const platform::Ref<platform::Canvas>& rewardCanvas) = 0;
    virtual void AddObjectToSkip(const platform::Ref<platform::GameObject>& element) = 0;
    virtual void AddUIEffectToSkip(const platform::Ref<platform::UiEffect>& effect) = 0;
    virtual void AddUIEffectToSkip(const platform::GameObject& effectsParent) = 0;
    virtual void HighlightItem(const platform::GameObject& element, bool button = true) = 0;
    virtual void DarkenItem(const platform::GameObject& element) = 0;
    virtual void SetActivePreventingMask(bool active) = 0;
    virtual void KillAllTweens() = 0;
    virtual void SkipTutorial() = 0;
    virtual void FinishTutorial() = 0;
};

class TutorialableComponent : public platform::Component, public ITutorialable {};

// The tutorial managers as the coordinator sees them.
class IGuidedTutorialManager : public TutorialableComponent {
public:
    // Whether it may start now (its remote switch and the player's state).
    virtual bool CheckAvailability() = 0;
    virtual void Initialize() = 0;
    virtual platform::Ref<ScreenDarkeningTimersData> TimersData() const = 0;
};

class IGameTutorialManager : public IGuidedTutorialManager {
public:
    virtual bool SlotTutorialDone() const = 0;
    virtual void SetSlotTutorialDone(bool done) = 0;
    virtual bool SlotTutorialBetIncreased() const = 0;
    virtual void SetSlotTutorialBetIncreased(bool increased) = 0;
    virtual void DisableShininess() = 0;
};

class IQuestPassTutorialManager : public IGuidedTutorialManager {
public:
    virtual void SetTutorialAvailable(bool available) = 0;
};

class IStickersTutorialManager : public IGuidedTutorialManager {
public:
    // Asks the server whether the tutorial is available, unless that request is in flight.
    virtual void LoadTutorialAvailability() = 0;
    virtual void TryToGetResults() = 0;
    // The availability request, respectively the results request, is in flight.
    virtual bool CollectingInitialData() const = 0;
    virtual bool CollectingResultData() const = 0;
    // The pack row the availability answer gave (empty before it), and the results once answered.
    virtual const StickersPackListResponse& TutorialStickersPacksResponse() const = 0;
    virtual const std::optional<StickersTutorialResultsResponse>& TutorialResults() const = 0;
    // The album's pack view that opened the tutorial's pack, refreshed when the reward is presented.
    virtual void AssignTutorialStickersPackController(const platform::Ref<platform::Component>& packView) = 0;
};

}  // namespace game
