// The base of the symbol views of cascade machines: the falling reel asks the view to play its destroy
// animation and pools it once the returned duration has passed. Each machine's view plays its own
// destroy animation. Main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class KvSlotDestroyableFallingSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* DestroyState = "Destroy";

    // Editor value.
    std::optional<platform::AnimationClip> destroyAnimationClip;

    bool ShowAnimatorField() const override { return true; }
    virtual bool ShowDestroyAnimationClipField() const { return true; }
    // Starts the destroy animation; its duration in seconds.
    virtual float DestroyWithAnimation() = 0;

protected:
    static inline const std::int32_t DestroyAnimTrigger = platform::Animator::StringToHash(DestroyState);
};

}  // namespace game
