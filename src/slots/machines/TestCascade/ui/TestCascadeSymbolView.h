// The test cascade machine's symbol view: a destroyed symbol fires its "Destroy" state and fades out
// over its destroy clip (0.4 s unless set); bound again from the pool it shows fully.
#pragma once

#include "slots/presentation/symbols/KvSlotDestroyableFallingSymbolView.h"

namespace game {

class TestCascadeSymbolView final : public KvSlotDestroyableFallingSymbolView {
public:
    static constexpr float DefaultDestroyTime = 0.4f;

    void Init(const SlotSymbolInstance& symbolInstance) override;
    using KvSlotDestroyableFallingSymbolView::Init;
    float DestroyWithAnimation() override;
};

}  // namespace game
