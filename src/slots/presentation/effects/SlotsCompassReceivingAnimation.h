// The treasure-map compass that flies onto the board when a spin answer says the spin granted one:
// each call creates a compass in the container, plays the sound, and removes the compass once it has
// appeared and flown (the appear and move durations). Two calls give two compasses. One per machine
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
    // Editor values.
    platform::Template<ReceivedCompassView> compassView;
    platform::Ref<platform::RectTransform> container;
    platform::Ref<platform::RectTransform> target;
    platform::AudioClipPtr sound;
    float compassAppearAnimDuration = 0.33f;
    float compassMoveAnimDuration = 0.67f;

    void ShowCompassReceiveAnimation();
};

}  // namespace game
