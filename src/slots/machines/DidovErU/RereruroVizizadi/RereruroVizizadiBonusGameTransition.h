// RereruroVizizadi's swap between the machine and the wheel screen: into the game the machine's
// background slides out to the left while the wheel slides in from the right (each over half the
// transition, eased in-out sine), then the plain fade; out of it, after half the transition, both
// slide back, then the plain fade back. The wheel waits off screen to the right from the start. A
// scene component; main thread.
#pragma once

#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DidovErU/ui/DidovErUBonusGameUI.h"

namespace game {

class RereruroVizizadiBonusGameTransition : public DidovErUBonusGameTransition {
public:
    // Editor values, set before the component starts.
    platform::Ref<platform::RectTransform> gameBackground;
    platform::Ref<platform::RectTransform> bonusGameCanvas;
    platform::Ref<platform::RectTransform> bonusGameWheel;

    // The canvas's width × its horizontal scale.
    float CanvasPixelWidth() const;
    float WheelStartAnchoredPositionX() const { return _bonusWheelStartAnchoredPositionX; }

    // Keeps the wheel's place as laid out and moves the wheel off screen to the right of it; once, on
    // the first call (the start, or the builder's call for a screen that waits inactive).
    void Place();

    platform::Routine StartTransitionToBonusGame() override;
    platform::Routine StartTransitionToStandardGame() override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool _placed = false;
    float _bonusWheelStartAnchoredPositionX = 0;
};

}  // namespace game
