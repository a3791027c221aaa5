// Rozoz27's wild: a symbol view that glows (a light-up pulse over the symbol) while it raises the round
// multiplier. Main thread.
#pragma once

#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "ui/animations/SmallAnimations.h"

namespace game {

class Rozoz27WildSymbolView : public KVSlotSymbolView {
public:
    // The name the wild symbols' "overrideSymbolView" gives, under which its scene offers the template.
    static constexpr const char* TemplateName = "Rozoz27WildSymbolView";

    // Editor value.
    platform::Ref<LightUpAnimation> lightUp;

    // Starts the glow and returns its length in seconds (-1 for an endless glow, 0 without one).
    float StartLightUpAnimation();
    bool IsLit() const { return lightUp && lightUp->IsLightingUp(); }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;
};

}  // namespace game
