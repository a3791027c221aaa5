// DozeZoDiduzar's views. The bonus screen spins its two wheels at once after the "SpinWheel" press
// (pressed by itself after 20 s; the handshake is the wheel screen's) and shows each wheel's first
// spin. The transition hides the machine, then slides the wide background left until its right edge
// meets the screen's, and back. The symbol view shows its background behind premium symbols only.
// The tick clicks as the wheel's nearest segment changes, silent for the first change after the
// scene starts and for changes under minSoundTriggerInterval of unscaled time apart. Scene
// components; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DidovErU/ui/DidovErUBonusGameUI.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"

namespace game {

// `wheel` (the base's) is the free-spins wheel.
class DozeZoDiduzarBonusGameUi : public DidovErUBonusGameUI {
public:
    platform::Ref<DidovErUBonusGameWheel> multipliersWheel;

    const platform::Ref<DidovErUBonusGameWheel>& FreeSpinsWheel() const { return wheel; }
    platform::Routine ShowBonusGameResult(DidovErUBonusGameResult freeSpinsGame, DidovErUBonusGameResult multipliersGame);
};

class DozeZoDiduzarBonusGameTransition : public platform::Component {
public:
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<platform::RectTransform> backgroundCanvas;
    platform::Ref<platform::RectTransform> backgroundContainer;
    platform::Ref<platform::RectTransform> background;
    float transitionDuration = 1;

    platform::Tween StartTransition(bool toBonus) { return toBonus ? ToBonusGameTransition() : ToNormalGameTransition(); }
    platform::Tween ToBonusGameTransition();
    platform::Tween ToNormalGameTransition();
};

class DozeZoDiduzarSymbolView : public KVSlotSymbolView {
public:
    platform::Ref<platform::Image> symbolBackground;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

private:
    void ShowBackground();
};

class DozeZoDiduzarWheelTickSound : public platform::Component {
public:
    platform::AudioClipPtr tickAudioClip;
    platform::Ref<platform::RectTransform> wheelRectTransform;
    float segmentAngularSize = 22.5f;
    float minSoundTriggerInterval = 0.1f;
    bool ignoreFirstTick = true;

    int Ticks() const { return _ticks; }

protected:
    void Update() override;

private:
    int _lastSegmentIndex = 0;
    double _lastTimeSound = 0;
    bool _afterFirstTick = false;
    int _ticks = 0;
};

}  // namespace game
