// The two symbol views of VivevArerez. VivevArerezSymbolView carries a badge with its reel's
// multiplier ("x3"), shown while a bonus game has given the reel a multiplier above 1; on a hit the
// badge pulses from its corner to the symbol's centre and back. VivevArerezBonusSymbolView is the
// free-spin symbol: its animation state machine is off until the symbol adds a bonus point, when it
// plays from its default state for the current state's length with the loading sound. Scene
// components; main thread.
#pragma once

#include <cstdint>

#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class VivevArerezSymbolView : public KVSlotSymbolView {
public:
    static constexpr float BadgeFlightDuration = 0.6f;
    static constexpr float HitPulseDuration = 0.2f;
    static constexpr float HitPulseHold = 0.025f;

    // Editor values.
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::RectTransform> multiplierContainer;

    void UpdateMultiplier(std::int32_t multiplier);
    void ChangeMultiplierVisibility(bool visible);
    bool MultiplierVisible() const;
    // The badge arcs from the symbol's centre to its anchor corner, growing from nothing.
    platform::Tween ShowMultiplierAnimated();
    void OnSymbolHit() override;
};

class VivevArerezBonusSymbolView : public KVSlotSymbolView {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> centerPointTransform;
    platform::AudioClipPtr shotSound;
    platform::AudioClipPtr loadingSound;
    // The state the animation restarts from.
    std::string defaultState = "Idle";

    platform::Tween ShowBonusHitAnimation();
    void PlayShotSound();
    platform::Vector3 CenterPoint() const;

protected:
    void Awake() override;
};

}  // namespace game
