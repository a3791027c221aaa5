// The symbol view of ZazidoDuRuvav's falling reels: destroyed, it shows its destroy effect and shrinks
// its content to nothing over destroyDelay seconds, the time the reel waits; bound again it hides the
// effect and shows at full size. Main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KvSlotDestroyableFallingSymbolView.h"

namespace game {

class KokSlotDestroyableSymbolView : public KvSlotDestroyableFallingSymbolView {
public:
    // Editor values.
    platform::Ref<platform::GameObject> destroyEffectObject;
    platform::Ref<platform::RectTransform> symbolContent;
    float destroyDelay = 2;

    bool ShowAnimatorField() const override { return false; }
    bool ShowDestroyAnimationClipField() const override { return false; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
    float DestroyWithAnimation() override;

private:
    void ResetContent();
};

}  // namespace game
