/*
 * Downloads the two promotion assets, parses them and keeps them in process-wide slots that the
 * accessors read and the setters replace. Subscribing to LoadAdsData starts the downloads and a
 * frame hook that reports progress until both are done. The hook then stores both results and
 * completes, or passes on an error.
 */
#include "lobby/promotions/AdsAssetsDataSource.h"

#include <memory>
#include <stdexcept>

#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"
#include "platform/services/Resources.h"

namespace game {

namespace {

// Created on first use and empty until a load succeeds or a setter fills it. The accessors return
// references to this same object, so a later load or set shows through them.
std::optional<::game::AdsSliderData>& SliderSlot() {
    static std::optional<::game::AdsSliderData> data;
    return data;
}
std::optional<MainAdsConfiguration>& MainAdsSlot() {
    static std::optional<MainAdsConfiguration> config;
    return config;
}

// The downloaded content when the content server holds the reference, else the one shipped.
template <class T>
T ReadAsset(const std::string& reference) {
    auto& engine = platform::Engine::Current();
    auto text = engine.Service<platform::OnDemandContent>().LoadText(reference);
    if (!text) text = engine.Service<platform::Resources>().LoadText(reference);
    if (!text) throw std::runtime_error("The promotion asset \"" + reference + "\" is missing");
    try {
        return JsonSettings::Deserialize<T>(*text);
    } catch (const std::exception& e) {
        // Rethrown with the reference in the message, since the parser's own error need not say
        // which asset failed.
        throw std::runtime_error("The promotion asset \"" + reference + "\" cannot be read: " + e.what());
    }
}

}  // namespace

platform::Observable<float> AdsAssetsDataSource::LoadAdsData() {
    return platform::Observable<float>::Create([](const platform::Observer<float>& observer) {
        auto& engine = platform::Engine::Current();
        auto& content = engine.Service<platform::OnDemandContent>();
        // Both references' content in one download, as far as progress and outcome go.
        auto slider = content.Download(kAdsSliderDataAssetReference);
        auto main = content.Download(kMainAdsConfigurationAssetReference);
        // Shared because the finish lambda is built before AddFrameHook has returned the id; the
        // id is written into it afterwards.
        auto hook = std::make_shared<std::uint64_t>(0);
        // Marks the load as over, so that the hook and the disposal do their closing work only
        // once between them.
        auto finished = std::make_shared<bool>(false);
        auto* enginePtr = &engine;
        auto finish = [enginePtr, hook, finished] {
            *finished = true;
            enginePtr->RemoveFrameHook(*hook);
        };
        *hook = engine.AddFrameHook(platform::FramePhase::Early, [=] {
            if (*finished) return;
            if (!slider->IsDone() || !main->IsDone()) {
                // The plain mean of the two, whatever their sizes: 0.5 and 1.0 give 0.75.
                observer.OnNext((slider->PercentComplete() + main->PercentComplete()) / 2);
                return;
            }
            // Runs before any final notification, so an observer that disposes in response finds
            // nothing left to remove.
            finish();
            try {
                // Looked at only once both are done; if both failed, the slider's error is the one
                // reported.
                for (const auto& download : {slider, main})
                    if (download->status() == platform::ContentDownload::Status::Failed)
                        throw std::runtime_error("The promotion assets could not be downloaded: " + download->error());
                auto config = ReadAsset<MainAdsConfiguration>(kMainAdsConfigurationAssetReference);
                platform::Log::Info("<color=red>Asset loading: MainAdsConfig</color>");
                auto sliderData = ReadAsset<::game::AdsSliderData>(kAdsSliderDataAssetReference);
                platform::Log::Info("<color=red>Asset loading: AdsSliderData</color>");
                // Stored only after both assets have parsed, so a failure in either leaves the
                // earlier pair in place.
                MainAdsSlot() = std::move(config);
                SliderSlot() = std::move(sliderData);
            } catch (...) {
                platform::Log::Info("<color=red>Asset loading handle completed</color>");
                observer.OnError(std::current_exception());
                return;
            }
            platform::Log::Info("<color=red>Asset loading handle completed</color>");
            // Full progress is sent only now, when the accessors already return the new data.
            observer.OnNext(1.0f);
            observer.OnCompleted();
        });
        // Unsubscribing early removes the hook, so no further progress or result is delivered and
        // the slots stay as they are.
        return platform::Disposable([finished, hook, enginePtr] {
            if (*finished) return;
            *finished = true;
            enginePtr->RemoveFrameHook(*hook);
        });
    });
}

const std::optional<::game::AdsSliderData>& AdsAssetsDataSource::AdsSliderData() { return SliderSlot(); }
const std::optional<MainAdsConfiguration>& AdsAssetsDataSource::MainAdsConfig() { return MainAdsSlot(); }
// Replaces the stored value directly, without a download; an empty optional clears it.
void AdsAssetsDataSource::SetAdsSliderData(std::optional<::game::AdsSliderData> data) { SliderSlot() = std::move(data); }
void AdsAssetsDataSource::SetMainAdsConfig(std::optional<MainAdsConfiguration> config) { MainAdsSlot() = std::move(config); }

}  // namespace game
