// Zer81's ways presenter: the common one, except that every wild view of a presented hit first shows
// "X" and the line multiplier of that hit's wild count. Main thread.
#pragma once

#include "slots/machines/Zer81/Zer81Configuration.h"
#include "slots/presentation/presenters/KVSlotMultiwaysLineHitAnimator.h"

namespace game {

class Zer81MultiwaysLineHitAnimator : public KVSlotMultiwaysLineHitAnimator {
public:
    // Editor value; without it the wilds show nothing.
    const Zer81Configuration* config = nullptr;

    void AnimateSymbol(const platform::Ref<KVSlotSymbolView>& symbolView, float animationDuration,
                       const KVSlotLinesHitResult* lineHit) override;
};

}  // namespace game
