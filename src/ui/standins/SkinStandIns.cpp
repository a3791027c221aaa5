/*
 * Finds background skins in a list held in memory and loads their pictures through a replaceable
 * loader, falling back on the first skin.
 */
#include "ui/standins/SkinStandIns.h"

#include <stdexcept>

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/services/Log.h"

namespace game {

BackgroundAssetsRepository::BackgroundAssetsRepository(std::vector<BackgroundSkinAssetData> skins, PictureLoader loader)
    : skins_(std::move(skins)), loader_(std::move(loader)) {
    if (!loader_) loader_ = [](const std::string& reference) { return AddressableAssetsManager::DownloadSpriteAsset(reference); };
}

// The pointer leads into skins_, so it must not outlive the repository; the first of several equal
// ids wins.
const BackgroundSkinAssetData* BackgroundAssetsRepository::GetSkinAssetById(std::optional<std::int64_t> id) const {
    if (!id) return nullptr;
    for (const auto& skin : skins_)
        if (skin.id == *id) return &skin;
    return nullptr;
}

platform::Observable<platform::Sprite> BackgroundAssetsRepository::LoadBackground(std::optional<std::int64_t> id) const {
    const auto* skin = GetSkinAssetById(id);
    if (!skin) {
        // A missing id leaves the number out: "Background skin # not found".
        platform::Log::Warning("Background skin #" + (id ? std::to_string(*id) : std::string()) +
                               " not found. Returned default skin");
        // Reported through the stream, not thrown from the call; front() on an empty list would be
        // undefined.
        if (skins_.empty())
            return platform::Observable<platform::Sprite>::Throw(
                std::make_exception_ptr(std::runtime_error("No background skins are known")));
        skin = &skins_.front();
    }
    return loader_(skin->background);
}

}  // namespace game
