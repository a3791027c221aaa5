// The symbol view of RaduvOzud's falling reels: its content scales in the hit pulses (up and back in
// halves, or up, hold and back in thirds for scatters) and shrinks away over half its destroy clip
// when a hit destroys it; bound again it shows at full size in its "Idle" state. Main thread.
#pragma once

#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KvSlotDestroyableFallingSymbolView.h"

namespace game {

class RaduvOzudDestroyableSymbolView : public KvSlotDestroyableFallingSymbolView {
public:
    static constexpr const char* IdleState = "Idle";

    // Editor value: the rectangle that scales in the animations.
    platform::Ref<platform::RectTransform> symbolContent;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    void StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;
    void StartBaseScatterAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;
    // 0 without an animator; else the destroy clip's length (0 without one).
    float DestroyWithAnimation() override;

private:
    void ResetContent();
    void Pulse(float up, float hold, float down, std::function<void()> onAnimationCompleted);
};

}  // namespace game
