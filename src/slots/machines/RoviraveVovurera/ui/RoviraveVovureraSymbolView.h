// RoviraveVovurera's symbol view: the symbol with a sticky background (shown while the symbol is
// sticky in a bonus game), a frame that flashes on a hit, the wild multiplier's picture, and for the
// special symbols (free-spins symbols and wilds) a shine and a hue, saturation and value filter on
// the background (saturation 0.252 for a free-spins symbol, -0.5 otherwise). Its hit animations play
// the frame's flash over the asked duration. Main thread.
#pragma once

#include <string>

#include "platform/toolkit/HsvAdjustmentEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class RoviraveVovureraSymbolView : public KVSlotSymbolView {
public:
    static constexpr float FreeSpinsSaturation = 0.252f;
    static constexpr float DefaultSaturation = -0.5f;

    // Editor values.
    platform::Ref<platform::Image> stickySymbolBackgroundImage;
    platform::Ref<platform::Image> frameBackgroundImage;
    platform::Ref<platform::Image> multiplierImage;
    platform::Ref<platform::ShineEffect> symbolShiny;
    platform::Ref<platform::HsvAdjustmentEffect> backgroundFsHsvModifier;

    bool IsSticky() const { return _isSticky; }
    // Whether the shine and the filter are on.
    bool IsSpecial() const { return _isSpecial; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    void StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;
    void StartBaseScatterAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;
    bool ShowMaxScaleAnimValue() const override { return false; }

    void SetSticky(bool sticky);
    // The frame: opaque over a quarter of the duration, held for half, faded over the last quarter.
    void AnimateHit(float duration);
    // The same rhythm for the picture, put into the multiplier image first.
    void AnimateMultiplierImage(const std::string& sprite, float duration);

private:
    void SetUp(const SlotSymbol* symbol);
    static void Flash(platform::Image& image, float duration);

    bool _isSticky = false;
    bool _isSpecial = false;
};

}  // namespace game
