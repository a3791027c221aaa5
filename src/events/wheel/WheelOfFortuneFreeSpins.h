// The wheels' free spins and the bronze wheel's advert spin. WheelOfFortuneFreeSpinsController says
// whether a free spin is due, on the device's own UTC clock: bronze while spins are left today and
// 3 hours have passed since the last one, or on any later day than the last one; silver from level
// 100 once the last one was on an earlier day. It shows the bronze wheel's label or its countdown to
// the next spin (neither once today's spins are used up) and the silver wheel's label.
// WheelOfFortuneFreeSpinForAd is the bronze wheel's advert button: available (badge on, effect off)
// while the server says the advert spin is there; a tap checks with the server again, plays the
// advert and has the selector spin the bronze wheel for it; unavailable, it tells the time left on
// the server-anchored clock. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "server/rest/WheelOfFortuneWS.h"
#include "ui/ads/AdsResult.h"

namespace game {

class WheelOfFortuneSelector;
class WheelOfFortuneView;

class WheelOfFortuneFreeSpinsController : public Singleton<WheelOfFortuneFreeSpinsController> {
public:
    static constexpr std::int64_t kBronzeSpinWaitMillis = 3 * 3600 * 1000LL;
    static constexpr std::int32_t kSilverWheelLevel = 100;

    platform::Ref<platform::GameObject> bronzeFreeSpinsLabel;
    platform::Ref<platform::GameObject> bronzeTimerPanel;
    platform::Ref<platform::Text> bronzeTimerText;
    platform::Ref<platform::GameObject> silverFreeSpinsLabel;

    bool HasBronzeFreeSpinsAvailable() const;
    bool HasSilverFreeSpinsAvailable() const;

protected:
    void Start() override;

private:
    void ShowBronze();
    void ShowSilver();
    platform::Routine Countdown();
    static std::int64_t Now();

    std::int64_t _targetTime = 0;
    platform::RoutineHandle _countdown;
};

class WheelOfFortuneFreeSpinForAd : public platform::Component {
public:
    static constexpr const char* Placement = "wheel-of-fortune";

    platform::Ref<WheelOfFortuneSelector> wheelSelector;
    platform::Ref<WheelOfFortuneView> bronzeWheel;
    // Switched on while the advert spin is not there.
    platform::Ref<platform::GameObject> buttonEffect;
    // Shown while it is.
    platform::Ref<platform::GameObject> activityBadge;

    // Takes the bronze wheel's state: whether the advert spin is there (false for none).
    bool IsFreeSpinAvailable(const std::optional<WheelOfFortuneWheelUserResponse>& user);
    void OnAdResult(const AdsResult& result);
    bool WaitingForResponse() const { return _waitingForResponse; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();

    platform::Ref<platform::Button> _button;
    bool _waitingForResponse = false;
    std::optional<WheelOfFortuneWheelUserResponse> _user;
};

}  // namespace game
