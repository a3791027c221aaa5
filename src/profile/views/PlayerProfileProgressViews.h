// The displayed player's balances (coins and tokens grouped by thousands on every page) and experience
// (points of the level against the points it needs, each rounded half to even; the level; the bar's
// image covering the part still missing). Required points of 0 or less draw no missing part. Scene
// components of the profile window; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class PlayerProfileCurrencyView : public platform::Component {
public:
    platform::Ref<platform::Text> coinsText;
    platform::Ref<platform::Text> tokensText;
    platform::Ref<platform::Text> coinsTextStats;
    platform::Ref<platform::Text> tokensTextStats;
    platform::Ref<platform::Text> coinsTextSkinsGallery;
    platform::Ref<platform::Text> tokensTextSkinsGallery;

    void UpdateView(std::int64_t coins, std::int64_t tokens);
};

class PlayerProfileExperienceBarView : public platform::Component {
public:
    platform::Ref<platform::Text> experiencePointsText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> experienceBarFillAmountSteer;
    platform::Ref<platform::Text> levelTextStats;
    platform::Ref<platform::Text> levelTextSkinsGallery;

    void UpdateView(double points, double requiredPoints, std::int32_t level);
};

}  // namespace game
