// RovudoraDirOrezader's own views. The shield: a tappable cover over the picture of what it holds;
// a tap the stage accepts (or the stage's own reveal) disables it and sends the cover shaking off and
// falling away. The chains over a reel the shield stage locks ("Entry" places them, "Exit" breaks
// them, their particles on while they show). The sticky wild, the reel-high wild column and the 3×3
// large wild: each enters ("Entry", its sound) sending its particles to a destination and calling back
// when they arrive, leaves on "Exit", and the column and large wild fade out after a delay. Scene
// components; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/SlotPositionList.h"
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "ui/buttons/KvButton.h"

namespace game {

class RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "RovudoraDirOrezaderShieldSymbolView";
    static constexpr float FallOffY = -3000;
    static constexpr double FallOffDuration = 1.5;

    // Editor values.
    platform::Ref<platform::Image> freeSpinsAmountImage;
    platform::Ref<KvButton> button;
    platform::Ref<platform::RectTransform> particlesSourcePoint;
    float shakeDuration = 1;

    const platform::Ref<platform::RectTransform>& ParticlesSourcePoint() const { return particlesSourcePoint; }
    // A tap asks onShieldClicked; when it answers true the shield disables and falls off.
    void OnShieldClickedSubscribe(std::function<bool()> onShieldClicked);
    void AutoRevealShield();
    void ShieldFallOffAnimation();
    void DisableButton();
    // The picture of what the shield holds, under the cover.
    void ShowUnderneath(const std::string& sprite);
    bool Revealed() const { return _revealed; }

protected:
    void OnDisable() override;

private:
    std::vector<platform::Disposable> _listeners;
    bool _revealed = false;
};

class RovudoraDirOrezaderChain : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> effectParticles;
    platform::Ref<platform::Animator> chainsAnimator;

    void PlaceChains();
    void BreakChains();
    void OnParticles();
    void OffParticles();

protected:
    void OnDisable() override { OffParticles(); }
};

// What the three wild views share: the entry that flies particles to a destination and calls back.
class RovudoraDirOrezaderWildViewBase : public KVSlotSymbolView {
public:
    static constexpr double FadeOutDuration = 0.5;

    // Editor values.
    platform::Ref<platform::Animator> wildAnimator;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::RectTransform> particlesSourcePoint;
    platform::AudioClipPtr hitSound;

    // Sets "Entry", plays the sound at the view's pitch, and sends the particles.
    void EnterWithAnimation(platform::Ref<platform::RectTransform> destination,
                            platform::Ref<KvSlotDirectionalParticles> particles, std::function<void()> onComplete);
    void ExitWithAnimation();
    // The particles from the source point to the destination; onComplete when they arrive.
    void RunParticles();
    // Fades to 0 over FadeOutDuration after the delay, then deactivates at full opacity again.
    void FadeOut(float delay);
    int Entries() const { return _entries; }

protected:
    virtual float EntryPitch() const { return 1.0f; }

private:
    platform::Ref<platform::RectTransform> _destination;
    platform::Ref<KvSlotDirectionalParticles> _particles;
    std::function<void()> _onComplete;
    int _entries = 0;
};

class RovudoraDirOrezaderSlotWildSymbolView : public RovudoraDirOrezaderWildViewBase {
public:
    static constexpr const char* TemplateName = "RovudoraDirOrezaderWildSymbolView";
    SlotPosition PositionOnScreen{-1, -1};

    // Centred on its place, one cell large.
    void InitializeStickyWildSymbol(SlotPosition position, platform::Vector2 symbolSize);
};

class RovudoraDirOrezaderSlotWildColumn : public RovudoraDirOrezaderWildViewBase {
protected:
    float EntryPitch() const override { return 1.5f; }
};

class RovudoraDirOrezaderSlotLargeWildSymbolView : public RovudoraDirOrezaderWildViewBase {
protected:
    float EntryPitch() const override { return 1.4f; }
};

}  // namespace game
