// The first-game tutorial inside its machine (Classic): four scripted spins on a pretend balance.
// The machine's screen darkens and the spin button is pointed at ("TUTORIAL_TOOLTIP_3"); after the
// first spin the increase-bet button ("TUTORIAL_TOOLTIP_2"), whose tap raises the bet once and
// brings the spin hint back; then "TUTORIAL_TOOLTIP_4" and "TUTORIAL_TOOLTIP_5". The fourth spin is
// the machine's feature; when it has ended the header shows the player's real balance and the back
// button is pointed at ("TUTORIAL_TOOLTIP_6"), and the machine part is done. The machine reads
// SpinNumber when it computes a tutorial round. Without a running game tutorial it does nothing. A
// scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/tutorial/IGameTutorialSlotController.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "ui/tutorial/TutorialComponent.h"

namespace game {

class GameTutorialFakeCurrency;

class GameTutorialSlotController : public platform::Component, public IGameTutorialSlotController {
public:
    static constexpr double kSpinReactionSeconds = 1;
    static constexpr float kFadeDelayShare = 0.6f;
    static constexpr float kSkipButtonDelayShare = 0.4f;
    // The step reached at the reel stop of the last scripted spin.
    static constexpr std::int32_t kLastStep = 5;

    // Editor values.
    platform::Ref<BaseSlotUI> slotUi;
    platform::Ref<platform::GameObject> spinButtonLowerTextContainer;
    platform::Ref<platform::RectTransform> spinButtonUpperTextContainer;
    std::vector<platform::Ref<platform::Button>> betPanelButtonsToDeactivation;
    platform::Ref<platform::GameObject> slotMachinePanel;
    platform::Ref<platform::GameObject> spinButtonPanel;
    platform::Ref<platform::GameObject> betPanel;
    platform::Ref<platform::GameObject> backToMenuButtonPanel;
    platform::Ref<platform::GameObject> increaseBetButtonPanel;

    std::int32_t SpinNumber() const override { return _spinNumber; }
    // The player tapped the spin button: its hint goes, the button darkens, the pretend balance pays.
    void OnSpinStarted(std::int64_t bet) override;

    std::int32_t CurrentTutorialStep() const { return _currentTutorialStep; }
    platform::Ref<TutorialComponent> SpinButtonMarker() const { return _spinButtonMarker; }
    platform::Ref<TutorialComponent> IncreaseBetMarker() const { return _increaseBetMarker; }
    platform::Ref<TutorialComponent> BackButtonMarker() const { return _backButtonMarker; }

protected:
    void Start() override;

private:
    platform::Routine AddLateMarkers(float delay);
    platform::Routine ShowFirstSpinHint(float skipButtonDelay, float highlightDelay);
    void OnSpinFinish();
    platform::Routine AfterSpinReaction();
    void FireAccurateTutorialSpin(std::int32_t step);
    platform::Routine ShowIncreaseBetHint();
    platform::Routine ShowSpinHint(std::string key);
    platform::Routine ShowBackButtonHint();
    void OnBetIncrease();
    void DisableTutorialComponent(const platform::Ref<TutorialComponent>& marker);
    platform::Ref<TutorialComponent> Mark(const platform::Ref<platform::GameObject>& element);

    platform::Ref<TutorialComponent> _machineMarker;
    platform::Ref<TutorialComponent> _spinButtonMarker;
    platform::Ref<TutorialComponent> _betPanelMarker;
    platform::Ref<TutorialComponent> _backButtonMarker;
    platform::Ref<TutorialComponent> _increaseBetMarker;
    platform::Ref<GameTutorialFakeCurrency> _fakeCurrency;
    std::int32_t _currentTutorialStep = 0;
    std::int32_t _spinNumber = 1;
    float _fadeDelay = 0.42f;
    bool _running = false;
};

}  // namespace game
