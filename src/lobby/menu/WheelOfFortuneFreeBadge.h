// The lobby's dot for a free wheel-of-fortune spin, checked every frame against the server-anchored
// clock: a bronze spin is due 3 h after the last one while free spins are left, or on a later day
// than the last one; a silver spin a day after the last one from level 100; an advert spin one
// advert interval (6 h, times the club's wheel skill) after the last one.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace game {

class WheelOfFortuneFreeBadge : public platform::Component {
public:
    static constexpr std::int64_t kBronzeSpinWaitMillis = 3 * 3600 * 1000LL;
    static constexpr std::int64_t kSilverSpinWaitMillis = 24 * 3600 * 1000LL;
    static constexpr std::int32_t kSilverWheelLevel = 100;

    platform::Ref<platform::GameObject> badgeGraphics;

    // Whether a free spin is waiting for the signed-in player now.
    static bool FreeSpinAvailable();

protected:
    void Update() override;
};

}  // namespace game
