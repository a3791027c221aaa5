// One wheel of the wheel-of-fortune scene. A spin is free when the wheel's free spin is due (the
// bronze wheel's daily spins, the silver wheel's daily one), the advert spin when the selector marked
// it, else paid in tokens; a player short of tokens gets no request: the store opens and the wheel
// goes back to the selection. The answer turns the wheel onto the prize the server drew (undoing the
// last stop, whole turns, then the prize's segments), merges the player, plays the prize's effect and
// hands the button back, or spins again while auto spin is on (after any level-up celebration).
// A failed spin that does not leave the scene (the time-left dialog of a refused free spin, a free
// spin without a reply) returns the wheel to idle: not spinning, back button usable, spin button
// ready, auto spin over.
// WheelOfFortuneLevelUpEffect shows the celebration when the player's level rises in the scene.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "events/wheel/WheelOfFortuneSceneInit.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "server/rest/WheelOfFortuneWS.h"
#include "ui/levelup/LevelUpEffect.h"

namespace game {

class WheelOfFortuneButtonManger;
class WheelOfFortuneSelector;

class WheelOfFortuneLevelUpEffect : public platform::Component {
public:
    platform::Template<LevelUpEffect> levelUpEffect;
    platform::Ref<platform::GameObject> parent;

    bool IsLevelUpEffectActive() const;

protected:
    void Awake() override;

private:
    platform::Ref<LevelUpEffect> _currentLevelUpEffect;
    bool _firstInvoke = true;
};

class WheelOfFortuneView : public platform::Component {
public:
    static constexpr float SegmentAngle = 22.5f;
    static constexpr const char* AdSpinOnlyBronze = "Free spins for ad is only available for bronze wheel of fortune";

    platform::Ref<platform::RectTransform> wheel;
    platform::Ref<WheelOfFortuneButtonManger> wheelOfFortuneButtonManger;
    platform::Ref<WheelOfFortuneSelector> wheelOfFortuneSelector;
    platform::Ref<platform::ParticleSystem> coinsFx;
    platform::Ref<platform::ParticleSystem> tokensFx;
    WheelOfFortuneSettings settings;
    float spinDuration = 4;
    std::int32_t extraSpins = 3;
    bool _autoSpinEnable = false;
    std::int32_t spinCost = 0;
    platform::AudioClipPtr spinningSound;
    platform::AudioClipPtr winningSound;
    std::int32_t wheelOfFortuneId = 0;
    // Shows the prize at the wheel's mark after each stop.
    platform::Ref<platform::Text> markText;

    bool IsSpinning = false;
    bool IsFreeSpin = false;
    bool IsFreeSpinForAd = false;
    bool IsFSSkipped = false;

    void Spin();
    // The answer as the rotation starts.
    platform::Observable<WheelOfFortuneSpinResult> OnSpinCompleted() const { return _onSpinCompleted.AsObservable(); }

    float LastAngle() const { return _lastAngle; }
    // The degrees of the last turn begun.
    float LastTurn() const { return _lastTurn; }

protected:
    void Awake() override;

private:
    void Request();
    void Rotate(const WheelOfFortuneSpinResult& result);
    platform::Routine RunOutOfTokens();
    platform::Routine SpinCompleted(WheelOfFortuneSpinResult result);
    void OnFreeSpinFailed(std::exception_ptr error);
    void ReturnToIdle();
    bool AutoSpinOn() const;
    bool LevelUpShown() const;
    void SetBackInteractable(bool interactable) const;
    void ResetSpinButton() const;
    void PlaySound(const platform::AudioClipPtr& clip) const;

    platform::Subject<WheelOfFortuneSpinResult> _wwwSub;
    platform::Subject<WheelOfFortuneSpinResult> _onSpinCompleted;
    float _lastAngle = 0;
    float _lastTurn = 0;
    platform::Ref<WheelOfFortuneLevelUpEffect> _levelUpEffect;
    platform::Sequence _wheelSeq;
};

}  // namespace game
