/*
 * Wraps the platform's on-demand content service. Downloads are shared through a map from
 * reference to handle, which one method fills and the other prunes. A finished handle leaves the
 * map only when its own reference is asked for again, so RecordedDownloads may count finished
 * ones. The up-to-date check and the picture load bypass the map and go through StartNow.
 */
#include "foundation/content/AddressableAssetsManager.h"

#include "foundation/SingletonScope.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Subject.h"
#include "platform/services/Log.h"

namespace game {

namespace {

// Starts the source now; its answer goes to whoever is subscribed then, and its end (or failure) to
// everyone later too. A failure is logged once, as it arrives.
template <class T>
platform::Observable<T> StartNow(platform::Observable<T> source) {
    // The subject separates starting from listening: the source is subscribed once, here, so
    // further subscribers do not start the work again.
    platform::Subject<T> subject;
    source.Subscribe([subject](const T& value) { subject.OnNext(value); },
                     [subject](std::exception_ptr error) {
                         platform::Log::Exception(error);
                         subject.OnError(error);
                     },
                     [subject] { subject.OnCompleted(); });
    return subject.AsObservable();
}

}  // namespace

AddressableAssetsManager::DownloadHandle AddressableAssetsManager::DownloadAssetDataAsync(const ContentReference& reference) {
    // A reference into the map, so the assignment below records the download. For a new key
    // operator[] first inserts an empty handle, hence the null test.
    auto& recorded = _assetDownloadingHandles[reference];
    if (recorded && !recorded->IsDone()) return recorded;
    recorded = platform::OnDemandContent::current().Download(reference);
    return recorded;
}

AddressableAssetsManager::DownloadHandle AddressableAssetsManager::GetCurrentDownloadAssetOperationHandle(
    const ContentReference& reference) {
    auto it = _assetDownloadingHandles.find(reference);
    if (it == _assetDownloadingHandles.end()) return nullptr;
    if (!it->second || it->second->IsDone()) {
        _assetDownloadingHandles.erase(it);
        return nullptr;
    }
    return it->second;
}

platform::Observable<bool> AddressableAssetsManager::IsAssetUpToDate(const ContentReference& reference) {
    return StartNow(platform::OnDemandContent::current().IsUpToDate(reference));
}

platform::Observable<platform::Sprite> AddressableAssetsManager::DownloadSpriteAsset(const ContentReference& reference) {
    return StartNow(platform::OnDemandContent::current().LoadPicture(reference));
}

void AddressableAssetsManager::ClearAssetBundlesCache() { platform::OnDemandContent::current().ClearCache(); }

void EnsureAddressableAssetsManager() {
    if (AddressableAssetsManager::instanceExists()) return;
    auto root = platform::GameObject::Create("AddressableAssetsManager");
    // The root stays inactive until it carries both components, so it is never active with only
    // one of them.
    root->SetActive(false);
    root->AddComponent<SingletonScope>();
    root->AddComponent<AddressableAssetsManager>();
    root->SetActive(true);
}

}  // namespace game
