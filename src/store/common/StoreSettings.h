// Settings of the build that the store reads: the advert unit ids. One place, so a deployment changes
// them without touching the code that uses them.
#pragma once

namespace game {

struct StoreSettings {
    // Google's published sample rewarded-advert unit, for development builds.
    static constexpr const char* AdMobTestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";
    // The publisher account's rewarded unit, the same on both phone platforms.
    static constexpr const char* AdMobRewardedUnitId = "ca-app-pub-0000000000000000/0000000000";
};

}  // namespace game
