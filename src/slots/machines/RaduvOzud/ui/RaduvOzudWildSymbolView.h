// A wild lying over RaduvOzud's reels in free spins: the fixed wild over reel 2, row 1 and the extra
// wilds that fly out of it. It grows in and fades in together, pulses with a tilt while an extra wild
// leaves it, flies to its cell with its move sound, and fades out or plays its destroy animation
// before its object is destroyed. Main thread.
#pragma once

#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudDestroyableSymbolView.h"

namespace game {

class RaduvOzudWildSymbolView : public RaduvOzudDestroyableSymbolView {
public:
    // Editor values.
    platform::AudioClipPtr moveSound;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    // The view becomes one symbol cell, invisible (opacity 0) and of scale 0.
    void InitializeAdditionalWild(platform::Vector2 symbolSize);
    // The scale and the opacity tween to end together.
    platform::Tween DoFadeAnim(float end, double duration);
    platform::Tween AnimateEntry(double duration);
    // Fades out, then destroys the view's object.
    platform::Tween DestroyObjectWithFadeAnim(double duration);
    // Scale 0.85 with the tilt over half the time, then back upright at scale 1.
    platform::Tween AnimateWhenApllyingWild(double duration);
    // Plays the move sound; fades in over 0.7 of the time while moving to the local destination.
    platform::Tween SendToDestination(platform::Vector2 destination, double duration);
    // The destroy animation, then the view's object destroyed.
    platform::Routine DestroyObjectWithDestroyAnimation();

    float TiltDegrees() const { return _animationRotationVector.z; }

private:
    platform::Vector3 _animationRotationVector{0, 0, 5};
};

}  // namespace game
