// The treasure-map compass that flies onto the board when a spin answer says the spin granted one.
// Each call creates a compass at the centre of the container and plays the sound; the compass picture
// grows from nothing to 1.3 with an overshoot, then the compass flies to the target on a curve (even
// across, accelerating down) while it shrinks to nothing and fades out over the second half of the
// flight; then it is removed. Two calls give two compasses that fly on their own. One per machine
// scene, found by the slot UI base when it is created; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

// The compass template's component.
class ReceivedCompassView : public platform::Component {
public:
    platform::Ref<platform::RectTransform> compassRectTransform;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    const platform::Ref<platform::RectTransform>& CompassRectTransform() const { return compassRectTransform; }
    const platform::Ref<platform::CanvasGroup>& CanvasGroup() const { return canvasGroup; }
};

class SlotsCompassReceivingAnimation : public platform::Component {
public:
    static constexpr float kAppearScale = 1.3f;

    // Editor values.
    platform::Template<ReceivedCompassView> compassView;
    platform::Ref<platform::RectTransform> container;
    // Expected to be the board's treasure-hunt button.
    platform::Ref<platform::RectTransform> target;
    platform::AudioClipPtr sound;
    float compassAppearAnimDuration = 0.33f;
    float compassMoveAnimDuration = 0.67f;

    void ShowCompassReceiveAnimation();
};

}  // namespace game
