// The game's side of on-demand content: it starts and remembers downloads so that a download started
// from one view is found again by another (two tiles of one machine show one download), answers
// whether a reference's content is all on the device, and loads downloadable pictures. A
// single-instance component, kept across scenes. The answers of IsAssetUpToDate and
// DownloadSpriteAsset are not kept: the query or load starts when they are called, and only those
// subscribed when it answers receive the value (a later subscriber gets only the end, or the failure
// again). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "platform/rx/Observable.h"
#include "platform/services/OnDemandContent.h"

namespace game {

// A downloadable content reference; its text is the reference's identifier.
using ContentReference = std::string;

class AddressableAssetsManager : public Singleton<AddressableAssetsManager> {
public:
    using DownloadHandle = std::shared_ptr<const platform::ContentDownload>;

    // The unfinished download recorded for the reference, else a new download recorded in place of
    // any finished one.
    DownloadHandle DownloadAssetDataAsync(const ContentReference& reference);
    // The recorded download while it runs; a finished one is forgotten and none returned.
    DownloadHandle GetCurrentDownloadAssetOperationHandle(const ContentReference& reference);
    // Once, on the main thread: whether nothing is left to download; a failed check is logged and
    // raised.
    static platform::Observable<bool> IsAssetUpToDate(const ContentReference& reference);
    // Once, on the main thread: the loaded picture; a failed load is logged and raised.
    static platform::Observable<platform::Sprite> DownloadSpriteAsset(const ContentReference& reference);
    void ClearAssetBundlesCache();

    std::size_t RecordedDownloads() const { return _assetDownloadingHandles.size(); }

private:
    std::map<std::string, DownloadHandle> _assetDownloadingHandles;
};

// The manager, on a root of its own kept across scenes, unless one already runs.
void EnsureAddressableAssetsManager();

}  // namespace game
