// ZuDeruvuzaDarezi's screens around the reels: the row of lights of the collected wilds (one per wild
// the next stage requires, as a middle block of the row's lights, filled from the block's right end
// leftwards), the picture of the gnome's size (one picture per size, particles at full size), and the
// two-part gate that closes over the machine's screen while the gnome takes its full size. Scene
// components; game time; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/FlashingAnimation.h"

namespace game {

class SlotZuDeruvuzaDareziCollectedWildsScreenDiode : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> rectTransform;
    // Lit at opacity 1, off at 0.
    platform::Ref<platform::Image> lightImage;
    platform::Ref<FlashingAnimation> flashingAnimation;

    platform::Tween LightUp(float duration);
    platform::Tween TurnOff(float duration, float delay = 0);
    void TurnOffWithoutAnimation();
    void ShowFlashingAnim(std::int32_t cycles, float duration);
    float Light() const { return lightImage ? lightImage->color().a : 0; }
};

class SlotZuDeruvuzaDareziCollectedWildsScreen : public platform::Component {
public:
    static constexpr const char* TooManyCheckpointsError = "You are trying to set more checkpoints than it's possible!";

    // Editor values.
    platform::Template<SlotZuDeruvuzaDareziCollectedWildsScreenDiode> diode;
    platform::Ref<platform::RectTransform> diodesContainer;

    // m lights, start of them active.
    void Init(std::int32_t lights, std::int32_t start);
    // At once; more than the lights logs the error above and changes nothing.
    void SetStartCheckpointsCount(std::int32_t count);
    // Lights leave or join the block, shrinking or growing over the duration.
    void ChangeCheckpointsCount(std::int32_t count, float duration);
    // The next light of the block comes on, from its right end; nothing once the block is full.
    void Increment(float duration);
    void ShowFlashingAnimation(std::int32_t cycles, float duration);
    // The active lights go off one after another, duration apart; the lit count becomes 0.
    void ResetScreen(float duration);

    std::int32_t CurrentCheckpointsCount() const { return _currentCheckpointsCount; }
    std::int32_t LitCount() const { return _lit; }
    std::int32_t MaxCount() const { return static_cast<std::int32_t>(_diodes.size()); }
    const std::vector<platform::Ref<SlotZuDeruvuzaDareziCollectedWildsScreenDiode>>& Diodes() const { return _diodes; }
    // Whether the light is part of the active block.
    bool IsActive(std::size_t index) const;

private:
    std::vector<platform::Ref<SlotZuDeruvuzaDareziCollectedWildsScreenDiode>> _diodes;
    std::int32_t _currentCheckpointsCount = 0;
    std::int32_t _lit = 0;
};

class ZuDeruvuzaDareziGnomeSymbolSizeScreen : public platform::Component {
public:
    static constexpr std::size_t MaxRepresentations = 5;

    // Editor values.
    platform::Ref<platform::Image> screen;
    platform::Ref<platform::ParticleSystem> maxSizeParticles;
    platform::Ref<platform::CanvasGroup> particlesCanvasGroup;
    float maxUpdateAnimScaleValue = 1.2f;
    platform::AudioClipPtr incrementationSound;
    // The pictures of sizes 1 to 5.
    std::vector<std::string> gnomeSymbolSizeRepresentations;

    // The editor's trim to five pictures.
    void OnValidate();
    // Sizes below 2 are ignored.
    void UpdateScreen(std::int32_t size, bool isMax, float duration);
    // Back to the first picture, one picture each step.
    void ResetScreen(float step);
    std::int32_t ShownSize() const { return _size; }

private:
    std::string Picture(std::int32_t entry) const;
    void SetPicture(const std::string& picture);

    std::int32_t _size = 0;
};

class SlotZuDeruvuzaDareziMachineScreenGate : public platform::Component {
public:
    enum class GateState { OPEN = 0, CLOSE = 1 };

    // Editor values.
    platform::Ref<platform::RectTransform> gateLeft;
    platform::Ref<platform::RectTransform> gateRight;
    platform::AudioClipPtr gateOpenSound;
    platform::AudioClipPtr gateCloseSound;

    platform::Tween CloseGate(float duration);
    platform::Tween OpenGate(float duration);
    GateState State() const { return _state; }
    float Width() const { return _width; }

protected:
    // Open: the halves beside the screen.
    void Start() override;

private:
    platform::Tween MoveHalves(float left, float right, float duration);

    float _width = 0;
    GateState _state = GateState::OPEN;
};

}  // namespace game
