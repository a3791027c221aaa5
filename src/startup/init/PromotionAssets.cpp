/*
 * Forwards to a replaceable loader, and without one answers with a stream that reports 1 and
 * completes, so the caller needs no special case.
 */
#include "startup/init/PromotionAssets.h"

namespace game {

namespace {
// A function-local static exists from its first use, so a loader can be installed even during
// static initialisation.
std::function<platform::Observable<float>()>& Loader() {
    static std::function<platform::Observable<float>()> loader;
    return loader;
}
}  // namespace

platform::Observable<float> PromotionAssets::LoadAdsData() {
    if (Loader()) return Loader()();
    return platform::Observable<float>::Return(1.0f);
}

void PromotionAssets::SetLoader(std::function<platform::Observable<float>()> loader) { Loader() = std::move(loader); }

}  // namespace game
