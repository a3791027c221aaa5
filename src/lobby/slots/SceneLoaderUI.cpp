/*
 * Tracks two things apart: whether the bound scene is on the device, and whether its download
 * runs. Initialize starts the check, whose answer goes through UpdateState. A download, started
 * here or found running, goes through Follow, whose routine reads the handle once a frame and ends
 * in UpdateState or, on failure, in a forced false. The tile listens to the up-to-date property,
 * so the plain flags are set before it is published.
 */
#include "lobby/slots/SceneLoaderUI.h"

#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"

namespace game {

using namespace platform;

void SceneLoaderUI::Init(const Sprite& picture) {
    if (thumbnail) thumbnail->SetSprite(picture);
    if (thumbnailShade) thumbnailShade->SetSprite(picture);
    if (progressBar) progressBar->SetFillAmount(0);
    UpdateUi(true, false);
}

void SceneLoaderUI::Initialize(const std::string& sceneReference, const Sprite& picture) {
    _sceneReference = sceneReference;
    // Until the check answers or a download succeeds, the tile ignores taps on this scene.
    _isSceneStatusLoaded = false;
    Init(picture);
    auto check = RetryWithDelay(
        Observable<bool>::Defer([sceneReference] { return AddressableAssetsManager::IsAssetUpToDate(sceneReference); }),
        kCheckAttempts, kCheckRetrySeconds);
    auto self = RefAs<SceneLoaderUI>();
    auto answer = [self, sceneReference](bool upToDate) {
        // The tile may have been bound to another scene while the check ran; a late answer for the
        // old one is dropped.
        if (self && self->_sceneReference == sceneReference) self->UpdateState(upToDate);
    };
    // Checks that never answered leave the scene needing a download: a tap then tries again.
    _check.Set(check.Subscribe(answer, [answer](std::exception_ptr) { answer(false); }));
    if (auto* manager = Manager())
        if (auto running = manager->GetCurrentDownloadAssetOperationHandle(sceneReference)) Follow(running);
}

void SceneLoaderUI::UpdateState(bool upToDate) {
    _isSceneStatusLoaded = true;
    if (loadingOverlay) loadingOverlay->SetActive(false);
    // A negative answer leaves the panel alone, because a download already being followed may be
    // showing in it.
    if (upToDate && downloadPanel) downloadPanel->SetActive(false);
    _isSceneUpToDate.SetValue(upToDate);
}

void SceneLoaderUI::DownloadScene() {
    if (_sceneReference.empty()) {
        Log::Warning("Tried to load addressable scene with assignedSceneReference being null");
        return;
    }
    if (auto* manager = Manager()) Follow(manager->DownloadAssetDataAsync(_sceneReference));
}

void SceneLoaderUI::UpdateUi(bool showLoading, bool showDownloadPanel) {
    if (loadingOverlay) loadingOverlay->SetActive(showLoading);
    if (downloadPanel) downloadPanel->SetActive(showDownloadPanel);
}

void SceneLoaderUI::UpdateProgress(double downloadedMegabytes, double totalMegabytes, float fraction) {
    if (progressText)
        progressText->SetText(FormatNumber(downloadedMegabytes, "0.00") + " / " + FormatNumber(totalMegabytes, "0.00") +
                              " MB");
    if (percentText) percentText->SetText(FormatNumber(static_cast<double>(fraction) * 100, "0") + "%");
    // The fill is the part still to come: a fraction of 0.25 gives 0.75.
    if (progressBar) progressBar->SetFillAmount(1 - fraction);
}

void SceneLoaderUI::OnDestroy() { _check.Dispose(); }

void SceneLoaderUI::OnEnable() {
    // A routine stops with its object; the download itself goes on, so its view is picked back up.
    if (_isDownloadInProgress && !_sceneReference.empty())
        if (auto* manager = Manager())
            if (auto running = manager->GetCurrentDownloadAssetOperationHandle(_sceneReference)) Follow(running);
}

void SceneLoaderUI::Follow(std::shared_ptr<const ContentDownload> download) {
    _isDownloadInProgress = true;
    UpdateUi(false, true);
    // Ends the earlier routine, so that two of them never write to the same view.
    StopRoutine(_follow);
    _follow = StartRoutine(FollowDownload(std::move(download)));
}

Routine SceneLoaderUI::FollowDownload(std::shared_ptr<const ContentDownload> download) {
    while (!download->IsDone()) {
        // Megabytes are decimal here: 12,500,000 bytes show as 12.50.
        UpdateProgress(static_cast<double>(download->downloadedBytes()) / 1e6,
                       static_cast<double>(download->totalBytes()) / 1e6, download->PercentComplete());
        co_await NextFrame();
    }
    // Cleared before the result is published, so listeners already see the download as ended.
    _isDownloadInProgress = false;
    if (download->status() == ContentDownload::Status::Succeeded) {
        UpdateState(true);
    } else {
        Log::Error("Failed to download scene\n" + download->error());
        UpdateUi(false, false);
        // The value is normally false already, and setting an equal value notifies nobody; without
        // the forced call the badge hidden at the tap would not come back.
        _isSceneUpToDate.SetValueAndForceNotify(false);  // the tile offers the download again
    }
}

}  // namespace game
