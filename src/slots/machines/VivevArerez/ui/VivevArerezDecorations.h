// VivevArerez's small decorations. The gears turn a further singleRotationAddition degrees whenever
// the reels stop, neighbours against each other. The tail stretches and shows behind a falling bonus
// symbol by its downward speed. The appear sounds play the n-th clip for the n-th reel of a spin that
// stops showing a symbol of the trigger payout type (one clip per reel), unless the bonus game has
// reached its last checkpoint; a reel past the clip list plays nothing. Scene components; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

class BaseSlotUI;
class VivevArerezSlotUI;

class VivevArerezGearsController : public platform::Component {
public:
    std::vector<platform::Ref<platform::RectTransform>> gears;
    BaseSlotUI* slotUI = nullptr;
    float animationDuration = 0.8f;
    float singleRotationAddition = 45;

    void StartGearsAnimation();

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    platform::Disposable _subscription;
};

class VivevArerezBonusSymbolTail : public platform::Component {
public:
    platform::Ref<platform::Image> tailImage;
    float maxScale = 1.5f;
    float speedAtMaxScale = 3000;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    float _previousPosition = 0;
};

class VivevArerezBonusSymbolAppearSound : public platform::Component {
public:
    VivevArerezSlotUI* slotUI = nullptr;
    std::vector<platform::AudioClipPtr> appearSounds;
    SlotSymbol::KVPayoutType payoutTypeTrigger = SlotSymbol::KVPayoutType::FREE_SPINS;

    void OnReelStopped(std::int32_t reel);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<platform::Disposable> _reels;
    std::int32_t _symbolsOnScreen = 0;
};

}  // namespace game
