/*
 * Leads the player through a fixed row of spins on Classic with a pretend balance. Start places
 * markers, subscribes to the machine's events and darkens the screen; from then on
 * _currentTutorialStep decides what an event does. A reel stop moves the step on and
 * FireAccurateTutorialSpin shows its hint, the bet hint hands over to OnBetIncrease, and the last
 * round points the way back and marks the machine part done. Start sets _running only when the
 * tutorial is available, and OnSpinStarted, OnSpinFinish and OnBetIncrease return at once without
 * it.
 */
#include "tutorials/GameTutorialSlotController.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "slots/presentation/board/KVSlotBetScreenButton.h"
#include "tutorials/GameTutorialFakeCurrency.h"
#include "tutorials/GameTutorialTimersData.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

TutorialsManager* Coordinator() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }

constexpr Vector2 kSpinTooltip{-331.9f, 96.6f};
constexpr Vector2 kIncreaseBetTooltip{-278.1f, 74.4f};
constexpr Vector2 kBackButtonTooltip{304.9f, -96.4f};

}  // namespace

Ref<TutorialComponent> GameTutorialSlotController::Mark(const Ref<GameObject>& element) {
    // An empty element gives an empty marker, which the users test for. A marker already on the
    // element is reused, so marking twice does not stack components.
    if (!element) return {};
    auto marker = element->GetComponent<TutorialComponent>();
    return marker ? marker : element->AddComponent<TutorialComponent>();
}

void GameTutorialSlotController::Start() {
    auto* coordinator = Coordinator();
    if (!coordinator || !coordinator->GameTutorialAvailable()) return;
    _running = true;
    _machineMarker = Mark(slotMachinePanel);
    _spinButtonMarker = Mark(spinButtonPanel);
    coordinator->SwitchVisibilitySkipTutorialButton(false, true);

    const auto timers = CurrentGameTutorialTimings();
    StartRoutine(AddLateMarkers(timers.lateSlotTutorialComponentsInitDelayTime));
    _fadeDelay = timers.screenFadeDurationTime * kFadeDelayShare;
    coordinator->DisableShininess();
    if (spinButtonLowerTextContainer) spinButtonLowerTextContainer->SetActive(false);
    if (spinButtonUpperTextContainer) spinButtonUpperTextContainer->SetAnchoredPosition({0, 0});

    coordinator->SetGameTutorialSlotBetIncreased(false);
    if (increaseBetButtonPanel)
        if (auto increase = increaseBetButtonPanel->GetComponent<KVSlotBetScreenButton>())
            increase->OnCLick().Subscribe([this](Unit) { OnBetIncrease(); }).AddTo(*this);

    if (slotUi) {
        slotUi->UiEvents().OnReelsStopTriggered.AsObservable().Subscribe([this](Unit) { OnSpinFinish(); }).AddTo(*this);
        slotUi->UiEvents()
            .OnRoundCompleted.AsObservable()
            .Subscribe([this](const BaseSlotUI::RoundCompletedEvent&) {
                // Rounds before the last step are ignored. OnSpinFinish sets that step at the reel
                // stop, so this test depends on the reel stop being reported first.
                if (_currentTutorialStep == kLastStep) StartRoutine(ShowBackButtonHint());
            })
            .AddTo(*this);
        slotUi->UiEvents()
            .OnSpinCompleted.AsObservable()
            .Subscribe([this](const BaseSlotUI::SpinCompletedEvent& spin) {
                // Tested at event time because Start looks the currency up further down, after
                // this subscription.
                if (!_fakeCurrency) return;
                // The last spin ends on the player's real balance; the earlier ones pay their wins
                // into the pretend one, as a paid spin's answer would.
                if (_currentTutorialStep == kLastStep)
                    _fakeCurrency->UpdateFakeTutorialCoinsValue(_fakeCurrency->FeatureWinValue());
                else
                    _fakeCurrency->AddFakeTutorialWinValue(spin.first);
            })
            .AddTo(*this);
    }
    coordinator->FadeOn();
    auto currencies = Engine::Current().FindObjectsOfType<GameTutorialFakeCurrency>();
    if (!currencies.empty()) _fakeCurrency = currencies.front();
    StartRoutine(ShowFirstSpinHint(timers.screenFadeDurationTime * kSkipButtonDelayShare, timers.spinButtonHighlightDelayTime));
}

Routine GameTutorialSlotController::AddLateMarkers(float delay) {
    // Until this delay is over the bet and back markers are empty, which is why the hints test
    // them before use.
    co_await WaitSeconds{delay};
    _betPanelMarker = Mark(betPanel);
    _increaseBetMarker = Mark(increaseBetButtonPanel);
    _backButtonMarker = Mark(backToMenuButtonPanel);
}

Routine GameTutorialSlotController::ShowFirstSpinHint(float skipButtonDelay, float highlightDelay) {
    co_await WaitSeconds{skipButtonDelay};
    if (auto* coordinator = Coordinator()) coordinator->SwitchVisibilitySkipTutorialButton(true, false);
    if (_spinButtonMarker)
        _spinButtonMarker->Distinguish("TUTORIAL_TOOLTIP_3", highlightDelay, 1, TooltipAnchor::LOWER_RIGHT, kSpinTooltip);
}

// Takes a hint off an element and darkens it again. Empty markers are accepted, so callers need
// not know whether the late ones have been placed yet.
void GameTutorialSlotController::DisableTutorialComponent(const Ref<TutorialComponent>& marker) {
    if (!marker) return;
    marker->DeinitButton();
    marker->HideTooltip();
    marker->StopHandAnimation();
    if (auto* coordinator = Coordinator()) coordinator->DarkenItem(marker->gameObject());
    marker->SetEnabled(false);
}

void GameTutorialSlotController::OnSpinStarted(std::int64_t bet) {
    if (!_running) return;
    DisableTutorialComponent(_spinButtonMarker);
    if (auto* coordinator = Coordinator(); coordinator && spinButtonPanel) coordinator->DarkenItem(*spinButtonPanel);
    // Takes the bet off the pretend balance at the start of the spin; the OnSpinCompleted handler
    // adds the win later.
    if (_fakeCurrency) _fakeCurrency->UpdateFakeTutorialCoinsValueByBetValue(bet);
}

void GameTutorialSlotController::OnSpinFinish() {
    if (!_running) return;
    // The last spin has no hint after it, so the step changes at once instead of after the
    // reaction delay. The completion handlers compare the step with kLastStep and could otherwise
    // run too early to see it.
    if (_currentTutorialStep == kLastStep - 1) {
        _currentTutorialStep = kLastStep;
        return;
    }
    StartRoutine(AfterSpinReaction());
}

Routine GameTutorialSlotController::AfterSpinReaction() {
    co_await WaitSeconds{kSpinReactionSeconds};
    ++_currentTutorialStep;
    FireAccurateTutorialSpin(_currentTutorialStep);
    ++_spinNumber;
}

void GameTutorialSlotController::FireAccurateTutorialSpin(std::int32_t step) {
    // A spin ending at step 0 gives 1 and the bet hint, which moves the step to 2; the raised bet
    // then fires case 2, and the next two spins give 3 and 4. Other values are only logged.
    switch (step) {
        case 1: StartRoutine(ShowIncreaseBetHint()); break;
        case 2: StartRoutine(ShowSpinHint("TUTORIAL_TOOLTIP_3")); break;
        case 3: StartRoutine(ShowSpinHint("TUTORIAL_TOOLTIP_4")); break;
        case 4: StartRoutine(ShowSpinHint("TUTORIAL_TOOLTIP_5")); break;
        default: Log::Error("Tutorial step out of range!"); break;
    }
}

Routine GameTutorialSlotController::ShowIncreaseBetHint() {
    DisableTutorialComponent(_machineMarker);
    if (auto* coordinator = Coordinator(); coordinator && betPanel) coordinator->HighlightItem(*betPanel, false);
    co_await WaitSeconds{_fadeDelay};
    if (_increaseBetMarker) {
        _increaseBetMarker->SetEnabled(true);
        _increaseBetMarker->InitTooltip("TUTORIAL_TOOLTIP_2", kIncreaseBetTooltip, TooltipAnchor::LOWER_RIGHT);
        _increaseBetMarker->InitHandAnimation(0.6f);
        _increaseBetMarker->InitButton();
    }
    // Moves the step from 1 to 2 without showing a hint, because OnBetIncrease fires the step as
    // it stands.
    ++_currentTutorialStep;
}

Routine GameTutorialSlotController::ShowSpinHint(std::string key) {
    if (auto* coordinator = Coordinator(); coordinator && spinButtonPanel) coordinator->HighlightItem(*spinButtonPanel, false);
    co_await WaitSeconds{_fadeDelay};
    if (!_spinButtonMarker) co_return;
    // OnSpinStarted disabled this marker for the previous spin, so it has to be enabled before it
    // can carry a new hint.
    _spinButtonMarker->SetEnabled(true);
    _spinButtonMarker->Distinguish(key, 0, 1, TooltipAnchor::LOWER_RIGHT, kSpinTooltip);
    _spinButtonMarker->InitButton();
}

Routine GameTutorialSlotController::ShowBackButtonHint() {
    auto* coordinator = Coordinator();
    if (coordinator && backToMenuButtonPanel) coordinator->HighlightItem(*backToMenuButtonPanel, true);
    DisableTutorialComponent(_machineMarker);
    co_await WaitSeconds{_fadeDelay};
    if (_backButtonMarker) {
        _backButtonMarker->SetEnabled(true);
        _backButtonMarker->Distinguish("TUTORIAL_TOOLTIP_6", 0, 0.5f, TooltipAnchor::UPPER_LEFT, kBackButtonTooltip);
    }
    // Set even when there is no back button marker: the lobby controller checks in its Start
    // whether the machine part is done, and then shows the closing hint instead of the first-visit
    // one.
    if (auto* live = Coordinator()) live->SetGameTutorialSlotPartDone(true);
}

void GameTutorialSlotController::OnBetIncrease() {
    if (!_running) return;
    auto* coordinator = Coordinator();
    if (!coordinator) return;
    coordinator->SetGameTutorialSlotBetIncreased(true);
    // ShowIncreaseBetHint disabled this marker and darkened the machine; both are reversed here
    // before the next spin is hinted.
    if (_machineMarker) _machineMarker->SetEnabled(true);
    if (slotMachinePanel) coordinator->HighlightItem(*slotMachinePanel, false);
    DisableTutorialComponent(_increaseBetMarker);
    DisableTutorialComponent(_betPanelMarker);
    FireAccurateTutorialSpin(_currentTutorialStep);
    // Locks the bet buttons after one increase, since another tap on the increase button would
    // come back here and fire the current step again.
    for (const auto& button : betPanelButtonsToDeactivation) {
        if (!button) continue;
        button->SetInteractable(false);
        button->SetEnabled(false);
    }
}

}  // namespace game
