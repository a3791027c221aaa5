/*
 * Runs a guided tour as a chain of routines. A window state enters through InitializeTutorial,
 * which sets the tour up once; Step then lifts, waits, marks and hints for one step number. It
 * raises _tutorialStep before it lays tap areas, so a tap only clears the step and starts the
 * routine for the stored number. Past the last step, or on a skip, Finish reports to the server
 * and ends the darkening. The coordinator can disappear during a wait, so it is looked up again
 * afterwards, and _finishing blocks new steps once the end has begun.
 */
#include "tutorials/QuestPassTutorialDialogController.h"

#include <algorithm>
#include <cmath>

#include "foundation/ExceptionExtensions.h"
#include "platform/services/Log.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/UiTweens.h"
#include "questpass/quests/QuestPassQuestsPage.h"
#include "questpass/window/QuestPassStateFeed.h"
#include "tutorials/QuestPassTutorialManager.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

TutorialsManager* Coordinator() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }

// False without a coordinator, so the taps and step changes guarded by it do nothing once the
// scene's coordinator is gone.
bool Available() {
    auto* coordinator = Coordinator();
    return coordinator && coordinator->QuestPassTutorialAvailable();
}

// The tour's timings: those of the scene's manager, the defaults where it has none.
struct Timings {
    float screenFadeDurationTime;
    float firstStepDelay;
    float scrollRewardsContainerTime;
    float questTileHint;
};

Timings CurrentTimings() {
    const QuestPassTutorialTimersData defaults;
    Timings out{defaults.screenFadeDurationTime, defaults.firstStepDelay, defaults.scrollRewardsContainerTime,
                defaults.questTileHint};
    auto* coordinator = Coordinator();
    auto timers = coordinator && coordinator->questPassTutorialManager ? coordinator->QuestPassTutorialTimerData()
                                                                        : Ref<ScreenDarkeningTimersData>{};
    if (!timers) return out;
    out.screenFadeDurationTime = timers->screenFadeDurationTime;
    // Timers of the base type override only the fade duration; the tour's own three delays then
    // stay at their defaults.
    if (auto* own = dynamic_cast<QuestPassTutorialTimersData*>(timers.get())) {
        out.firstStepDelay = own->firstStepDelay;
        out.scrollRewardsContainerTime = own->scrollRewardsContainerTime;
        out.questTileHint = own->questTileHint;
    }
    return out;
}

// A null component gives an empty reference, which Lift, Darken and Mark all accept, so callers
// can pass optional view parts straight through.
Ref<GameObject> ObjectOf(const Component* component) {
    return component ? component->gameObject().ref() : Ref<GameObject>{};
}

// The part of a level view a progress bar or gauge belongs to: its own parent, or the bar itself when
// it sits right under the view (lifting the view would lift every reward of it).
Ref<GameObject> BarPart(const Component* bar, const Component* view) {
    if (!bar) return {};
    auto parent = bar->gameObject().parent();
    if (parent && view && parent.get() != &view->gameObject()) return parent;
    return bar->gameObject().ref();
}

}  // namespace

// Runs for each state, but the session flag is set only in SetUpTutorial. A state without the
// offer, or one that comes while another tutorial is active, therefore leaves the tour free to
// start on a later state.
void QuestPassTutorialDialogController::InitializeTutorial(const QuestPassState& state) {
    if (_tutorialStartedThisSession) return;
    auto* coordinator = Coordinator();
    if (!coordinator || !targets) return;
    // Passed on before the early return, so the coordinator also learns that the tour is not
    // offered.
    coordinator->SwitchQpTutorialAvailability(state.tutorialAvailable);
    if (!state.tutorialAvailable) return;
    // Another tutorial holds the screen: this one waits for a later window.
    const auto& manager = coordinator->questPassTutorialManager;
    if (coordinator->IsAnyTutorialActive() && coordinator->CurrentActiveTutorial().get() != manager.get()) return;
    coordinator->StartQuestPassTutorialFromQpDialog();
    // The start call returns nothing used here, so its outcome is read back: the window is touched
    // only if this tour's manager became the active tutorial.
    if (!manager || coordinator->CurrentActiveTutorial().get() != manager.get()) return;
    SetUpTutorial();
}

// Expects a coordinator and targets, both checked by InitializeTutorial. The flag is set first, so
// a further state cannot set the tour up twice.
void QuestPassTutorialDialogController::SetUpTutorial() {
    auto* coordinator = Coordinator();
    _tutorialStartedThisSession = true;
    // The subscription is tied to this component, which is what lets the callback hold a plain
    // this. A skip that comes while the finish is already running is ignored.
    coordinator->OnTutorialSkipped()
        .Subscribe([this](Unit) {
            if (!_finishing) StartRoutine(Finish(true));
        })
        .AddTo(*this);
    _tutorialStep = 1;
    StopScrolling(true);
    coordinator->InitializeSkipTutorialButton();
    Darken(targets->questsTabContent);
    Darken(targets->questResetButton);
    FindLevelViews();
    // A share of the fade, so hints appear before the darkening has fully settled: a duration of
    // 0.7 s gives 0.7 * 0.7 = 0.49 s, the value the field starts with.
    _fadeDelay = CurrentTimings().screenFadeDurationTime * kFadeDelayShare;
    coordinator->DisableShininess();
    ShowApropriateHintBasedOnTutorialStep();
}

void QuestPassTutorialDialogController::FindLevelViews() {
    // The rewards page may lay its levels out after the first state reached the tour.
    if (!targets->rewardsContainer || (!_regularViews.empty() && _lastView)) return;
    _regularViews = targets->rewardsContainer->GetComponentsInChildren<QuestPassLevelViewRegular>();
    auto last = targets->rewardsContainer->GetComponentsInChildren<QuestPassLevelViewLast>();
    _lastView = last.empty() ? Ref<QuestPassLevelViewLast>{} : last.front();
}

void QuestPassTutorialDialogController::ShowApropriateHintBasedOnTutorialStep() {
    if (!Available() || _finishing) return;
    // The handle is kept so that Finish can stop a step that is still waiting.
    _stepRoutine = StartRoutine(Step(_tutorialStep));
}

// Does not change the number itself, since the running step has already raised it. While step 1
// shows its hint _tutorialStep is 2, so the tap clears the icon's marker and starts Step(2).
void QuestPassTutorialDialogController::ProgressTutorialToNextStep() {
    if (!Available() || _finishing) return;
    ClearStep(true);
    ShowApropriateHintBasedOnTutorialStep();
}

// Darkens only elements that carry a marker. Whatever a step lifted without marking it has to be
// darkened by that step's tap callback, or it stays bright.
void QuestPassTutorialDialogController::ClearStep(bool darken) {
    for (const auto& marker : _markers) {
        if (!marker) continue;
        marker->HideTooltip();
        marker->StopHandAnimation();
        if (darken) Darken(marker->gameObject().ref());
        // Removes just the marker and leaves the window's element in place, whereas a tap area
        // below goes with its whole object.
        GameObject::Destroy(*marker);
    }
    for (const auto& area : _tapAreas)
        if (area) GameObject::Destroy(area->gameObject().ref());
    _markers.clear();
    _tapAreas.clear();
    _hint = {};
}

// Tap areas are placed from a rectangle measured once, so scrolling during the tour would move the
// elements out from under them. The slide in step 4 moves the container directly.
void QuestPassTutorialDialogController::StopScrolling(bool stopped) {
    if (targets->rewardsScrollRect) targets->rewardsScrollRect->SetEnabled(!stopped);
    if (targets->questsScrollRect) targets->questsScrollRect->SetEnabled(!stopped);
}

void QuestPassTutorialDialogController::Lift(const Ref<GameObject>& element) {
    if (auto* coordinator = Coordinator(); coordinator && element) coordinator->HighlightItem(*element, true);
}

void QuestPassTutorialDialogController::Darken(const Ref<GameObject>& element) {
    if (auto* coordinator = Coordinator(); coordinator && element) coordinator->DarkenItem(*element);
}

// Registers the marker so that ClearStep can remove it. A missing element gives an empty marker,
// which TapArea and Hint skip.
Ref<TutorialComponent> QuestPassTutorialDialogController::Mark(const Ref<GameObject>& element) {
    if (!element) return {};
    auto marker = element->AddComponent<TutorialComponent>();
    _markers.push_back(marker);
    return marker;
}

void QuestPassTutorialDialogController::TapArea(const Ref<TutorialComponent>& marker, std::function<void()> alsoOnTap) {
    if (!marker || !targets->clickToProgressLayer) return;
    auto rect = marker->GetComponent<RectTransform>();
    if (!rect) return;
    // Measured at the moment of the call, so the element must already be in its final place; step
    // 4 therefore waits for its slide to end first.
    const auto area = rect->WorldRect();
    auto self = RefAs<QuestPassTutorialDialogController>();
    auto button = marker->InitHigherLayerButton(area.center(), area.width, area.height, targets->clickToProgressLayer,
                                                [self, alsoOnTap = std::move(alsoOnTap)] {
                                                    if (!self || !Available() || self->_finishing) return;
                                                    // Runs before the progress call, which clears the
                                                    // step and destroys its tap areas.
                                                    if (alsoOnTap) alsoOnTap();
                                                    self->ProgressTutorialToNextStep();
                                                });
    if (button) _tapAreas.push_back(button);
}

void QuestPassTutorialDialogController::Hint(const Ref<TutorialComponent>& marker, const char* key, float hand,
                                             TooltipAnchor anchor, Vector2 position) {
    if (!marker) return;
    _hint = marker;
    // What Distinguish does without a delay, the tooltip then moved under the tooltips' parent.
    marker->InitTooltip(key, position, anchor, targets->tooltipContainer);
    marker->InitHandAnimation(hand);
}

// Only starts the slide and returns without waiting for it; the caller has to wait out the same
// time itself. Without a container or a last level nothing moves.
Routine QuestPassTutorialDialogController::ScrollRewardsToTheEnd(float seconds) {
    auto container = targets->rewardsContainer ? targets->rewardsContainer->GetComponent<RectTransform>() : Ref<RectTransform>{};
    if (!container || !_lastView) co_return;
    auto last = _lastView->GetComponent<RectTransform>();
    const float w = container->rect().width;
    const float xLast = last ? last->anchoredPosition().x : 0.0f;
    // The grandparent is the window's container, whose width stands for the visible width; if it
    // is missing, the width counts as 0.
    auto frame = gameObject().parent() ? gameObject().parent()->parent() : Ref<GameObject>{};
    auto frameRect = frame ? frame->GetComponent<RectTransform>() : Ref<RectTransform>{};
    const float W = frameRect ? frameRect->rect().width : 0.0f;
    auto target = container->anchoredPosition();
    // With w = 3000, xLast = 2800 and W = 1000 the shift is |3000 - (2800 - 3000) - 1000| = 2200
    // to the left. The absolute value keeps the slide from ever going right.
    target.x -= std::abs(w - (xLast - w) - W);
    MoveAnchoredTo(*container, target, seconds).SetTarget(*container);
}

// Plays one step and ends once its hint is up; the next step is a new routine started by a tap.
// Elements are lifted before the fade wait and marked after it, so the hint comes when the lift
// has had time to show.
Routine QuestPassTutorialDialogController::Step(std::uint32_t step) {
    auto* coordinator = Coordinator();
    if (!coordinator) co_return;
    const auto timers = CurrentTimings();
    // For steps with one element. The number goes up before the tap area exists, so a tap cannot
    // start the same step again.
    auto single = [this](const Ref<GameObject>& element, const char* key, float hand, TooltipAnchor anchor, Vector2 at) {
        auto marker = Mark(element);
        ++_tutorialStep;
        TapArea(marker);
        Hint(marker, key, hand, anchor, at);
    };
    switch (step) {
    case 1: {
        co_await WaitSeconds{timers.firstStepDelay};
        // The pointer taken before the wait may be stale by now, so it is fetched again.
        coordinator = Coordinator();
        if (!coordinator) co_return;
        coordinator->AddSlotTilesToExceptions();
        Lift(targets->questPassIcon);
        co_await WaitSeconds{_fadeDelay};
        single(targets->questPassIcon, "QP_TUTORIAL_1", 1, TooltipAnchor::LOWER_LEFT, {365.6f, 78.9f});
        // Switched visible only once the first hint has been placed, not when the tour is set up.
        if (auto* live = Coordinator()) live->SwitchVisibilitySkipTutorialButton(true, false);
        break;
    }
    case 2: {
        FindLevelViews();
        for (const auto& view : _regularViews) {
            if (!view) continue;
            Lift(ObjectOf(view->freeReward.get()));
            Lift(ObjectOf(view->nodeImage.get()));
            Lift(BarPart(view->progressBar.get(), view.get()));
        }
        co_await WaitSeconds{_fadeDelay};
        // No regular level: the first level view there is.
        Ref<GameObject> pointed;
        if (!_regularViews.empty() && _regularViews.front()) pointed = ObjectOf(_regularViews.front()->freeReward.get());
        else if (_lastView) pointed = ObjectOf(_lastView->rewardView.get());
        // The hint sits on the first reward while the tap area covers the mask, so the two need
        // separate markers.
        auto hint = Mark(pointed);
        if (targets->freeRewardsClickToProgressMask) targets->freeRewardsClickToProgressMask->SetActive(true);
        auto overlay = Mark(targets->freeRewardsClickToProgressMask);
        ++_tutorialStep;
        TapArea(overlay, [this] {
            // Only the first free reward has a marker, so the others are darkened here. The node
            // images and progress bars stay lifted through step 3, whose tap darkens them.
            for (const auto& view : _regularViews)
                if (view) Darken(ObjectOf(view->freeReward.get()));
            if (targets->freeRewardsClickToProgressMask) targets->freeRewardsClickToProgressMask->SetActive(false);
        });
        Hint(hint ? hint : overlay, "QP_TUTORIAL_2", 1.2f, TooltipAnchor::LOWER_LEFT, {358.4f, 109.2f});
        break;
    }
    case 3: {
        for (const auto& view : _regularViews)
            if (view) Lift(ObjectOf(view->premiumReward.get()));
        Lift(targets->activateButton);
        co_await WaitSeconds{_fadeDelay};
        auto button = Mark(targets->activateButton);
        if (targets->premiumRewardsClickToProgressMask) targets->premiumRewardsClickToProgressMask->SetActive(true);
        auto overlay = Mark(targets->premiumRewardsClickToProgressMask);
        ++_tutorialStep;
        // Shared by both tap areas, since a tap on either the button or the mask ends the step. It
        // also darkens the nodes and bars that step 2 lifted.
        auto darkenPremium = [this] {
            for (const auto& view : _regularViews) {
                if (!view) continue;
                Darken(ObjectOf(view->premiumReward.get()));
                Darken(ObjectOf(view->nodeImage.get()));
                Darken(BarPart(view->progressBar.get(), view.get()));
            }
            if (targets->premiumRewardsClickToProgressMask) targets->premiumRewardsClickToProgressMask->SetActive(false);
        };
        TapArea(button, darkenPremium);
        TapArea(overlay, darkenPremium);
        Hint(button ? button : overlay, "QP_TUTORIAL_3", 1, TooltipAnchor::LOWER_LEFT, {401.9f, 72.4f});
        break;
    }
    case 4: {
        FindLevelViews();
        StartRoutine(ScrollRewardsToTheEnd(timers.scrollRewardsContainerTime));
        // Covers the slide, which runs in its own routine, plus 0.3 s, so the reward is at rest
        // before its tap area is measured.
        co_await WaitSeconds{timers.scrollRewardsContainerTime + kAfterScrollDelay};
        if (!_lastView) {
            // Nothing to point at: on to the quests tab.
            ++_tutorialStep;
            // This step has marked nothing, so there is nothing to clear and step 5 starts
            // directly.
            ShowApropriateHintBasedOnTutorialStep();
            co_return;
        }
        const auto gauge = BarPart(_lastView->radialRpProgressBar.get(), _lastView.get());
        const auto reward = ObjectOf(_lastView->rewardView.get());
        const auto node = ObjectOf(_lastView->nodeImage.get());
        Lift(gauge);
        Lift(reward);
        Lift(node);
        co_await WaitSeconds{_fadeDelay};
        auto marker = Mark(reward);
        ++_tutorialStep;
        // The three references are captured by value, because this step's locals are gone by the
        // time of the tap.
        TapArea(marker, [this, gauge, reward, node] {
            Darken(gauge);
            Darken(node);
            Darken(reward);
        });
        Hint(marker, "QP_TUTORIAL_4", 1, TooltipAnchor::LOWER_RIGHT, {-360.7f, 95});
        break;
    }
    case 5: {
        const auto tab = ObjectOf(targets->questsTabButton.get());
        Lift(tab);
        // No tap area is laid here: the tab's own click advances the tour, so the click still
        // reaches the button. The flag prevents a second subscription, which would run the
        // progress twice for one click.
        if (targets->questsTabButton && !_questsTabFollowed) {
            _questsTabFollowed = true;
            targets->questsTabButton->onClick()
                .Subscribe([this](Unit) {
                    if (!Available() || _finishing) return;
                    // Turned off again in step 6, just before the quest tiles are marked, and in
                    // OnDestroy if the window goes first.
                    if (auto* live = Coordinator()) live->SetActivePreventingMask(true);
                    ProgressTutorialToNextStep();
                })
                .AddTo(*this);
        }
        co_await WaitSeconds{_fadeDelay};
        auto marker = Mark(tab);
        ++_tutorialStep;
        Hint(marker, "QP_TUTORIAL_5", 1, TooltipAnchor::UPPER_RIGHT, {-375.9f, -56.8f});
        break;
    }
    case 6: {
        co_await WaitSeconds{timers.questTileHint};
        // Collected after the wait rather than at set-up, so tiles the page has created in the
        // meantime are included.
        std::vector<Ref<QuestPassQuestView>> tiles;
        if (targets->questsContainer) tiles = targets->questsContainer->GetComponentsInChildren<QuestPassQuestView>();
        for (const auto& tile : tiles) Lift(ObjectOf(tile.get()));
        co_await WaitSeconds{_fadeDelay};
        if (auto* live = Coordinator()) live->SetActivePreventingMask(false);
        std::vector<Ref<TutorialComponent>> markers;
        for (const auto& tile : tiles) markers.push_back(Mark(ObjectOf(tile.get())));
        ++_tutorialStep;
        if (markers.empty()) {
            // No quest to point at: on to the points bar.
            ShowApropriateHintBasedOnTutorialStep();
            co_return;
        }
        // Each tile takes the tap, although only one of them shows the hint.
        for (const auto& marker : markers) TapArea(marker);
        // The third tile, or the last when there are fewer.
        Hint(markers[std::min<std::size_t>(2, markers.size() - 1)], "QP_TUTORIAL_6", 1, TooltipAnchor::LOWER_RIGHT,
             {-578.1f, 117.5f});
        break;
    }
    case 7:
        Lift(targets->rpBar);
        co_await WaitSeconds{_fadeDelay};
        single(targets->rpBar, "QP_TUTORIAL_7", 1, TooltipAnchor::LOWER_LEFT, {506.7f, -9.4f});
        break;
    case 8: {
        Lift(targets->weeklyQuestsTab);
        Lift(targets->monthlyQuestsTab);
        co_await WaitSeconds{_fadeDelay};
        auto weekly = Mark(targets->weeklyQuestsTab);
        auto monthly = Mark(targets->monthlyQuestsTab);
        ++_tutorialStep;
        // Either tab advances the tour, and the hint falls back to the monthly one when there is
        // no weekly tab.
        TapArea(monthly);
        TapArea(weekly);
        Hint(weekly ? weekly : monthly, "QP_TUTORIAL_8", 1, TooltipAnchor::LOWER_LEFT, {354.3f, 68.6f});
        break;
    }
    case 9:
        // Darkened on its own during set-up, so it needs its own lift here.
        Lift(targets->questResetButton);
        co_await WaitSeconds{_fadeDelay};
        single(targets->questResetButton, "QP_TUTORIAL_9", 1, TooltipAnchor::UPPER_RIGHT, {-444, -65.9f});
        break;
    case 10:
        Lift(targets->questPassTimer);
        co_await WaitSeconds{_fadeDelay};
        single(targets->questPassTimer, "QP_TUTORIAL_10", 0.6f, TooltipAnchor::UPPER_RIGHT, {-346.6f, -51.71f});
        break;
    // Reached after step 10, which raises the number to 11 before its tap.
    default:
        // This routine is done: the finish must not stop it while it runs.
        _stepRoutine = {};
        StartRoutine(Finish(false));
        break;
    }
}

// Serves both the regular end and a skip. The flag is set before anything else, so late taps and a
// second skip find the tour already ending.
Routine QuestPassTutorialDialogController::Finish(bool skip) {
    if (_finishing) co_return;
    _finishing = true;
    // Without this, a step still in its wait would go on to add markers and a hint after they were
    // cleared below.
    StopRoutine(_stepRoutine);
    if (auto* coordinator = Coordinator()) coordinator->SwitchVisibilitySkipTutorialButton(false, skip);
    // Not waited for: the screen is restored whatever the server answers. Availability is
    // withdrawn only on success, and the callbacks capture nothing, so they do not depend on this
    // window still existing.
    if (auto* source = QuestPassStateFeed::Source())
        source->FinishTutorial().Subscribe(
            [](Unit) {
                if (auto* coordinator = Coordinator()) coordinator->SwitchQpTutorialAvailability(false);
            },
            [](std::exception_ptr error) {
                Log::Error("The quest-pass tutorial's finish was not taken, it is not sent again: " +
                           ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
            });
    // No darkening here, since the whole darkening is about to fade off.
    ClearStep(false);
    co_await WaitSeconds{kFinishFadeOffDelay};
    if (auto* coordinator = Coordinator()) {
        coordinator->FadeOff(false);
        // The number is already one ahead of the step on show. A skip at step 5's hint has 6 and
        // lifts the quests content; a skip at step 6's hint has 7 and, like the regular end with
        // 11, lifts the rewards content.
        if (_tutorialStep > 6) {
            Lift(targets->rewardsTabContent);
        } else {
            Lift(targets->questsTabContent);
            Lift(targets->questResetButton);
        }
    }
    StopScrolling(false);
    if (targets->premiumRewardsClickToProgressMask) targets->premiumRewardsClickToProgressMask->SetActive(false);
    if (targets->freeRewardsClickToProgressMask) targets->freeRewardsClickToProgressMask->SetActive(false);
    co_await WaitSeconds{_fadeDelay};
    auto* coordinator = Coordinator();
    if (!coordinator) co_return;
    // A skipped tour is only broken off; a completed one is first marked as finished, then broken
    // off as well.
    if (!skip) coordinator->FinishCurrentTutorial();
    coordinator->BreakCurrentTutorial();
    // Set last, so a window destroyed during one of the waits above still gets the clean-up in
    // OnDestroy.
    _ended = true;
}

// Does at once what Finish would have spread over its waits. It sends nothing to the server, so
// closing the window before the finish does not report the tour as done.
void QuestPassTutorialDialogController::OnDestroy() {
    // A window gone in the middle of the tour leaves no darkened screen behind.
    if (!_tutorialStartedThisSession || _ended) return;
    auto* coordinator = Coordinator();
    if (!coordinator) return;
    coordinator->SwitchVisibilitySkipTutorialButton(false, true);
    coordinator->FadeOff(true);
    coordinator->SetActivePreventingMask(false);
    coordinator->BreakCurrentTutorial();
}

}  // namespace game
