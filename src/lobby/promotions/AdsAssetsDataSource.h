// The two promotion assets, loaded once per run by the start-up chain: the big promotion's pools and
// the lobby slider's banners. Each is on-demand content known by its reference (a data file's name):
// LoadAdsData downloads what the two lack, reporting the download's progress once per frame, then
// reads both files. The loaded assets live for the run (the lobby is built after start-up and again
// after every game). Main thread only.
#pragma once

#include <optional>
#include <string>

#include "lobby/promotions/PromotionsData.h"
#include "platform/rx/Observable.h"

namespace game {

class AdsAssetsDataSource {
public:
    AdsAssetsDataSource() = delete;

    static constexpr const char* kAdsSliderDataAssetReference = "promotions/ads_slider.json";
    static constexpr const char* kMainAdsConfigurationAssetReference = "promotions/main_ads.json";

    // Progress from 0 to 1 while the assets' content downloads, then 1 and completion once both are
    // read. A failed download, a missing file or a file that cannot be read fails the stream (the
    // start-up chain's critical error) and keeps what was loaded before. Disposing stops it.
    static platform::Observable<float> LoadAdsData();

    // None until loaded.
    static const std::optional<::game::AdsSliderData>& AdsSliderData();
    static const std::optional<MainAdsConfiguration>& MainAdsConfig();
    // Tests and the client's development tools set the assets directly; none forgets them.
    static void SetAdsSliderData(std::optional<::game::AdsSliderData> data);
    static void SetMainAdsConfig(std::optional<MainAdsConfiguration> config);
};

}  // namespace game
