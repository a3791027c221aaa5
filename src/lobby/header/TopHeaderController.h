// The header strip of the lobby and the other full screens: it follows the signed-in player's coins,
// tokens, level and level progress (each change anywhere in the game shows at once, the balances
// counting to their new value), opens the settings, the player's profile and the store, and shows the
// experience boost: the player's timed boost with its countdown and the global one of the start-up
// information ("EVENT"), set up again when the periodic refresh brings news, when the timed boost
// ends, and in the frame the player's boost expiry changes. While the first-game tutorial's first
// part runs, the tutorial's own balance drives the counters instead. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "lobby/header/ExpBoostView.h"
#include "lobby/header/TopHeaderPlayerProfile.h"
#include "ui/widgets/CountdownTimer.h"

namespace game {

class TopHeaderController : public platform::Component {
public:
    // Set by the header's builder.
    platform::Ref<ExpBoostView> expBoostView;
    platform::Ref<CountdownTimer> expBoostTimer;
    platform::Ref<platform::Button> settingsButton;
    platform::Ref<platform::Button> avatarButton;
    platform::Ref<platform::Button> storeButton;
    platform::Ref<TopHeaderPlayerProfile> headerPlayerProfile;
    // On a machine's screen: stops the machine's auto play before the store opens.
    std::function<void()> stopAutoSpins;

    // A timed boost runs: now (server-anchored) is before the player's boost expiry.
    static bool TimedBoostAvailable();
    // The global boost: a global multiplier above 1.
    static bool GlobalBoostAvailable();

    void SetUpExpBoost(bool animate);

protected:
    void Start() override;
    void Update() override;

private:
    void BindUserValues();
    void OnBoostTick(std::chrono::milliseconds remaining);

    std::int64_t _lastCoinsValue = 0;
    std::int64_t _lastTokensValue = 0;
    std::int64_t _lastExpirationTime = 0;
    bool _started = false;
};

}  // namespace game
