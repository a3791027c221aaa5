// The quest-pass tutorial's steps inside the quest pass window. On the first state that offers the
// tour (and only once per window) it asks the coordinator to start it, then points in turn at the
// quest-pass icon, the free and the premium reward rows, the last (repeating) reward, the quests tab,
// a quest tile, the points bar, the weekly and monthly tabs, the quest reset button and the season
// timer. Each step lifts its elements out of the darkening, waits the fade delay, marks them and lays
// transparent tap areas ("HigherLayerButton") over them; a tap goes on. The last tap, or a confirmed
// skip, tells the server the tour is finished (once, no retry) and ends the darkening 0.5 s later.
// A window component; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "questpass/rewards/QuestPassRewardsPage.h"
#include "questpass/window/QuestPassTutorialTargets.h"
#include "ui/buttons/KvButton.h"
#include "ui/tutorial/TutorialComponent.h"

namespace game {

class QuestPassTutorialDialogController : public platform::Component {
public:
    // Before the darkening ends after the finish.
    static constexpr double kFinishFadeOffDelay = 0.5;
    // Added to the rewards' slide before its step goes on.
    static constexpr double kAfterScrollDelay = 0.3;
    static constexpr float kFadeDelayShare = 0.7f;

    // Editor value: the window's elements.
    platform::Ref<QuestPassTutorialTargets> targets;

    // Every state the window receives.
    void InitializeTutorial(const QuestPassState& state);

    std::uint32_t TutorialStep() const { return _tutorialStep; }
    bool TutorialStartedThisSession() const { return _tutorialStartedThisSession; }
    const std::vector<platform::Ref<TutorialComponent>>& MarkersInUse() const { return _markers; }
    const std::vector<platform::Ref<KvButton>>& TapAreasInUse() const { return _tapAreas; }
    // The marker that shows the step's hint.
    platform::Ref<TutorialComponent> HintMarker() const { return _hint; }

protected:
    void OnDestroy() override;

private:
    void SetUpTutorial();
    void FindLevelViews();
    void ShowApropriateHintBasedOnTutorialStep();
    void ProgressTutorialToNextStep();
    platform::Routine Step(std::uint32_t step);
    platform::Routine Finish(bool skip);
    void ClearStep(bool darken);
    void StopScrolling(bool stopped);
    platform::Ref<TutorialComponent> Mark(const platform::Ref<platform::GameObject>& element);
    void TapArea(const platform::Ref<TutorialComponent>& marker, std::function<void()> alsoOnTap = {});
    void Hint(const platform::Ref<TutorialComponent>& marker, const char* key, float hand, TooltipAnchor anchor,
              platform::Vector2 position);
    void Lift(const platform::Ref<platform::GameObject>& element);
    void Darken(const platform::Ref<platform::GameObject>& element);
    platform::Routine ScrollRewardsToTheEnd(float seconds);

    std::uint32_t _tutorialStep = 1;
    bool _tutorialStartedThisSession = false;
    bool _finishing = false;
    bool _ended = false;
    bool _questsTabFollowed = false;
    float _fadeDelay = 0.49f;
    std::vector<platform::Ref<TutorialComponent>> _markers;
    std::vector<platform::Ref<KvButton>> _tapAreas;
    platform::Ref<TutorialComponent> _hint;
    std::vector<platform::Ref<QuestPassLevelViewRegular>> _regularViews;
    platform::Ref<QuestPassLevelViewLast> _lastView;
    platform::RoutineHandle _stepRoutine{};
};

}  // namespace game
