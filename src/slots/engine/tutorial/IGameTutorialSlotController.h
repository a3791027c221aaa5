// The first-game tutorial's slot part as a machine reads it: which scripted spin is being played. The
// tutorial counts its spins from 1 when its slot part starts, up to the fourth and last; a machine
// reads the number while it computes a tutorial round, and tells it of each spin press. Main thread.
#pragma once

#include <cstdint>

namespace game {

class IGameTutorialSlotController {
public:
    virtual ~IGameTutorialSlotController() = default;
    // 1 to 4 while the tutorial's slot part runs.
    virtual std::int32_t SpinNumber() const = 0;
    // The player pressed the spin button for the tutorial's next spin, at that bet.
    virtual void OnSpinStarted(std::int64_t /*bet*/) {}
};

}  // namespace game
