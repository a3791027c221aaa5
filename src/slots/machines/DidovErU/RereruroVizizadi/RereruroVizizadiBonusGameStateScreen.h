// RereruroVizizadi's panel on the wheel screen: the spins left and the summed bet multiplier, each
// change popping its text (up to 1.5 and back over 0.3 s); a multiplier that rises also plays its sound
// and flies the win particles from the segment under the pointer to the panel, while one published
// again plays nothing and a reset to 0 only changes the text. Every frame the particles' start swings
// with the segment passing the pointer. A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/machines/DidovErU/ui/DidovErUBonusGameUI.h"

namespace game {

class RereruroVizizadiBonusGameStateScreen : public platform::Component {
public:
    // Editor values, set before the panel starts.
    platform::Ref<DidovErUBonusGameUI> bonusGameUI;
    platform::Ref<platform::Text> spinsText;
    platform::Ref<platform::Text> multiplierText;
    platform::AudioClipPtr multiplierChangedAudioClip;
    platform::Ref<platform::RectTransform> particlesStartingPoint;
    platform::Ref<platform::RectTransform> particlesStartingPointParent;
    platform::Ref<platform::RectTransform> wheelSegmentsTransform;
    platform::Ref<platform::ParticleSystem> winParticles;

    void OnSpinsCountChanged(std::int64_t spinsLeft);
    void OnMultiplierChanged(std::int64_t multiplier);
    platform::Tween StartChangeTextAnimation(platform::Text& text, std::string value);
    platform::Tween StartFlyingParticlesAnimation();
    void UpdateParticlesStartPointRotation();

    std::int64_t CurrentMultiplier() const { return _currentMultiplier; }
    std::int64_t CurrentFreeSpinsLeft() const { return _currentFreeSpinsLeft; }
    // Particle flights started so far.
    int Flights() const { return _flights; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UpdateParticlesStartPointRotation(); }

private:
    void Subscribe();

    bool _subscribed = false;
    std::int64_t _currentMultiplier = 0;
    std::int64_t _currentFreeSpinsLeft = 0;
    int _flights = 0;
};

}  // namespace game
