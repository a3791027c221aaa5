// The row of lights on the frame of the sevens machines. A hit of a premium symbol plays the special
// sound and flashes every light for the given number of cycles, each cycle lasting half the hit's
// animation less 0.1 s (at least FlashingAnimation::MinimumCycleDuration, so a short hit still
// flashes); a light still flashing from an earlier hit keeps its flash. Any other hit plays only the
// line-hit sound. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/services/Audio.h"
#include "slots/presentation/presenters/HitInfo.h"
#include "ui/widgets/FlashingAnimation.h"

namespace game {

class SevensSlotsMachineDiodes : public platform::Component {
public:
    // Editor values.
    platform::AudioClipPtr specialLineHitSound;
    std::vector<platform::Ref<FlashingAnimation>> screenDiodes;

    void OnHit(const HitInfo& hitInfo, std::int32_t flashingAnimCyclesCount, const platform::AudioClipPtr& lineHitSound);
    // OnHit on the machine's lights, or only the line-hit sound when the machine has none.
    static void OnHit(const platform::Ref<SevensSlotsMachineDiodes>& diodes, const HitInfo& hitInfo,
                      std::int32_t flashingAnimCyclesCount, const platform::AudioClipPtr& lineHitSound);

    // The lights' cycle for a hit shown that long.
    static float FlashCycleDuration(float hitAnimationDuration);

    // A row of dimmed lights along the top of the parent, for machine scenes built in code.
    static platform::Ref<SevensSlotsMachineDiodes> Build(const platform::Ref<platform::GameObject>& parent,
                                                         std::int32_t lightsCount,
                                                         platform::AudioClipPtr specialLineHitSound);
};

}  // namespace game
