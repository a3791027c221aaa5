// The lobby promotions' assets that start-up loads behind the loading screen: a stream of progress
// values from 0 to 1 that completes when everything is in, or fails. Until the promotions feature
// brings its own loader, nothing needs downloading: the stream reports 1 and completes. The feature
// (or a test) installs its loader with SetLoader. Main thread only.
#pragma once

#include <functional>

#include "platform/rx/Observable.h"

namespace game {

struct PromotionAssets {
    static platform::Observable<float> LoadAdsData();
    // An empty loader brings back the built-in one.
    static void SetLoader(std::function<platform::Observable<float>()> loader);
};

}  // namespace game
