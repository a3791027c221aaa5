// The wild's view on ZazidoDuRuvav's reels: bound to a drawn wild it comes to the top of its siblings
// unlit (animator off, lit overlay hidden, particles off); the dragon scene lights it up, and it stays
// lit until it is bound again. Main thread.
#pragma once

#include <vector>

#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/ZazidoDuRuvav/ui/KokSlotDestroyableSymbolView.h"

namespace game {

class KOKSlotWildSymbolView : public KokSlotDestroyableSymbolView {
public:
    // Editor values.
    std::vector<platform::Ref<platform::ParticleSystem>> particleSystems;
    platform::Ref<platform::GameObject> wildOn;

    bool ShowAnimatorField() const override { return true; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    using KokSlotDestroyableSymbolView::Init;
    void LightUpAnimation();
    bool IsLit() const { return wildOn && wildOn->activeSelf(); }

private:
    void SetLit(bool lit);
};

}  // namespace game
