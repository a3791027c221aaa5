// The wheel scene's selection: all wheels small side by side; a tap on one drops the others away,
// brings it to the centre at full size and slides the spin button in, the header's back button then
// leading back to the selection (its next tap to the lobby). The screen is covered against input
// while wheels move. It also focuses the bronze wheel by itself for an advert spin, which spins once
// centred. WheelOfFortuneLights blinks every step-th light of a ring, the pattern running along it.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class WheelOfFortuneView;

class WheelOfFortuneSelector : public platform::Component {
public:
    std::vector<platform::Ref<platform::Button>> wheelsButtons;
    std::vector<platform::Ref<WheelOfFortuneView>> wheels;
    std::vector<platform::Vector2> wheelsPositions;
    platform::Ref<platform::CanvasGroup> wheelBronzeLabel;
    platform::Ref<platform::CanvasGroup> wheelSilverLabel;
    platform::Ref<platform::CanvasGroup> wheelGoldLabel;
    platform::Ref<platform::RectTransform> spinButton;
    platform::Ref<platform::CanvasGroup> spinButtonGroup;
    float wheelDownShift = 300;
    float hideWheelDuration = 0.4f;
    float showWheelDuration = 0.5f;
    float fadeAllWheelsDuration = 0.3f;
    float fadeInWheelDuration = 0.3f;
    float fadeLabelDuration = 0.2f;
    platform::AnimationCurve toCenterEase;
    platform::Ref<platform::Image> freeSpinsButtonImage;
    platform::Ref<platform::CanvasGroup> freeSpinsButtonCanvasGroup;

    bool IsSelected() const { return isSelected; }
    const platform::Ref<WheelOfFortuneView>& SelectedWheel() const { return _selectedWheel; }

    void SelectWheel(const platform::Ref<WheelOfFortuneView>& wheel);
    void SelectWheelForFreeSpin(const platform::Ref<WheelOfFortuneView>& wheel, bool adSkipped);
    void Deselect();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Routine StartUp();
    void Focus(const platform::Ref<WheelOfFortuneView>& wheel);
    void ShowAllWheels();
    std::vector<platform::Ref<platform::CanvasGroup>> Labels() const;

    bool isSelected = false;
    platform::Ref<WheelOfFortuneView> _selectedWheel;
    platform::Ref<platform::Button> _freeSpinsButton;
    float _hideButtonPos = 0;
};

class WheelOfFortuneLights : public platform::Component {
public:
    float cycleInterval = 0.5f;
    std::int32_t step = 4;
    platform::Sprite lightOn = "Wheel/light_on";
    platform::Sprite lightOff = "Wheel/light_off";
    std::vector<platform::Ref<platform::Image>> lights;

protected:
    void Start() override;

private:
    platform::Routine Blink();
};

}  // namespace game
