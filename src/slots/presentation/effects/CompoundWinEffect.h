// The big, massive and legendary win overlay that follows a paid spin whose win is large against the
// bet. The slot UI base creates it under its effects container, initialises it with the stage (0 big,
// 1 massive, 2 or more legendary) and the coins won, and waits until the overlay has removed itself.
// This overlay removes itself after its automatic end: the wait before ending, then the closing fade.
// A scene component of the overlay template; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

class CompoundWinEffect : public platform::Component {
public:
    // Editor values.
    float effectEndAnimationDuration = 0.5f;
    float delayBeforeAutomaticallyEffectEnding = 3.0f;

    // Before the overlay's first frame. A negative stage is taken as 0.
    void Init(std::int32_t stageIndex, std::int64_t wonCoins);

    std::int32_t Stage() const { return _stage; }
    std::int64_t WonCoins() const { return _wonCoins; }

protected:
    void Start() override;

private:
    platform::Routine EndAutomatically();

    std::int32_t _stage = 0;
    std::int64_t _wonCoins = 0;
};

}  // namespace game
