// RoviraveVovurera's pay-line presenter: a hit with wilds shows the multiplier picture of its wild
// count on every hit symbol while the symbol plays its hit animation; hit symbols stay where they
// are (they are not lifted into the focus layer). Main thread.
#pragma once

#include "slots/machines/RoviraveVovurera/RoviraveVovureraConfiguration.h"
#include "slots/presentation/presenters/KVSlotNormalLineHitAnimator.h"

namespace game {

class RoviraveVovureraLineHitAnimator : public KVSlotNormalLineHitAnimator {
public:
    // Editor value.
    const RoviraveVovureraConfiguration* config = nullptr;

    void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                       const KVSlotLinesHitResult* lineHit) override;
};

}  // namespace game
