// The pretend balance of the first-game tutorial's machine part: while that part runs the header
// shows a starting balance of the tutorial's own (with no tokens, level 1 and an empty level bar)
// that drops by the bet at each tutorial spin and rises by what the spin won once it has been shown,
// and at the end the player's real balance as it was when the machine opened. The header's own
// binding to the player is held back meanwhile. A scene component; main thread.
#pragma once

#include <cstdint>

#include "lobby/header/TopHeaderPlayerProfile.h"
#include "platform/engine/Component.h"

namespace game {

class GameTutorialFakeCurrency : public platform::Component {
public:
    // Editor values.
    std::int64_t startingValue = 10000;
    platform::Ref<TopHeaderPlayerProfile> headerPlayerProfile;

    // The real balance, shown once the last tutorial spin has ended.
    std::int64_t FeatureWinValue() const { return _featureWinValue; }
    std::int64_t ShownValue() const { return _shown; }

    // Counts the shown balance down by the bet.
    void UpdateFakeTutorialCoinsValueByBetValue(std::int64_t bet);
    // Counts the shown balance up by a spin's win.
    void AddFakeTutorialWinValue(std::int64_t won);
    // Shows the value at once.
    void UpdateFakeTutorialCoinsValue(std::int64_t value);

protected:
    void Start() override;

private:
    std::int64_t _featureWinValue = 0;
    std::int64_t _shown = 0;
    // The machine part runs: the header shows the pretend balance (else it is left alone).
    bool _active = false;
};

}  // namespace game
