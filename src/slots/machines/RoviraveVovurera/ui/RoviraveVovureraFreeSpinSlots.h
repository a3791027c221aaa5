// Up to three marks of free spins collected, on the RoviraveVovurera screen. Nothing in the machine
// feeds it yet; whichever event does calls UpdateAccumulatedFreeSpins. When made it hides every mark
// at once. Main thread.
#pragma once

#include <vector>

#include "platform/engine/Routine.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"

namespace game {

class RoviraveVovureraFreeSpinSlots : public platform::Component {
public:
    static constexpr int MaxMarks = 3;
    static constexpr float GrownScale = 1.7f;
    static constexpr float ResetDuration = 0.5f;

    // Editor values: the marks' pictures (in order) and their shines.
    std::vector<platform::Ref<platform::Image>> _fsImages;
    std::vector<platform::Ref<platform::ShineEffect>> _fsShiny;

    int CurrentAccumulatedFreeSpins() const { return _currentAccumulatedFs; }
    // Shows the marks from the current count up to the new one (at most three); once three show, they
    // grow and fade out and the count starts again from 0.
    platform::Routine UpdateAccumulatedFreeSpins(int count, float duration);
    // Count 0 and every mark hidden, with a 0.5 s fade and shrink when animated.
    void ResetState(bool animated);

protected:
    void Awake() override;

private:
    int _currentAccumulatedFs = 0;
};

}  // namespace game
