// The download view of one downloadable scene on a lobby tile: a loading overlay while nobody knows
// yet whether the scene's content is on the device, then, while a download runs, a panel with the
// megabytes so far ("{0:F2} / {1:F2} MB"), the percentage and a bar. A failed up-to-date check is
// tried again with a fresh check 5 s later, up to kCheckAttempts checks in all; after the last failure
// the scene counts as needing a download, so a tap tries again. Downloads go through the
// AddressableAssetsManager: shown again on a tile whose download was running, or on another tile of
// the same scene, it picks the running download up. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/services/OnDemandContent.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

class SceneLoaderUI : public platform::Component {
public:
    static constexpr double kCheckRetrySeconds = 5;
    static constexpr int kCheckAttempts = 3;

    // Set by the tile's builder.
    platform::Ref<platform::Image> thumbnail;
    platform::Ref<platform::Image> thumbnailShade;
    platform::Ref<platform::GameObject> loadingOverlay;
    platform::Ref<platform::GameObject> downloadPanel;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::Text> percentText;

    // Both pictures, an empty bar and the loading overlay on.
    void Init(const platform::Sprite& picture);
    // Binds the scene, starts its up-to-date check and resumes the view of a download that runs.
    void Initialize(const std::string& sceneReference, const platform::Sprite& picture);
    // The status is known: the overlay goes and the flag is published (the panel goes when up to date).
    void UpdateState(bool upToDate);
    // Starts the bound scene's download and shows its progress until it ends.
    void DownloadScene();
    void UpdateUi(bool showLoading, bool showDownloadPanel);
    void UpdateProgress(double downloadedMegabytes, double totalMegabytes, float fraction);
    // The single manager of downloads.
    static AddressableAssetsManager* Manager() { return AddressableAssetsManager::instance(); }

    bool IsSceneStatusLoaded() const { return _isSceneStatusLoaded; }
    const platform::ReactiveProperty<bool>& IsSceneUpToDate() const { return _isSceneUpToDate; }
    bool IsDownloadInProgress() const { return _isDownloadInProgress; }
    const std::string& sceneReference() const { return _sceneReference; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Follow(std::shared_ptr<const platform::ContentDownload> download);
    platform::Routine FollowDownload(std::shared_ptr<const platform::ContentDownload> download);

    std::string _sceneReference;
    bool _isSceneStatusLoaded = false;
    bool _isDownloadInProgress = false;
    platform::ReactiveProperty<bool> _isSceneUpToDate{false};
    platform::SerialDisposable _check;
    platform::RoutineHandle _follow;
};

}  // namespace game
