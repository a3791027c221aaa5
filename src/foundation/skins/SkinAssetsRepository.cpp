/*
 * Resolves a background skin id to its asset and downloads the picture that asset refers to,
 * falling back to the default asset's picture.
 */
#include "foundation/skins/SkinAssetsRepository.h"

#include <string>

#include "foundation/content/AddressableAssetsManager.h"
#include "platform/services/Log.h"

namespace game {

platform::Observable<platform::Sprite> BackgroundAssetsRepository::LoadBackground(std::optional<std::int32_t> id) const {
    // An unknown id yields the placeholder, not null, so the empty reference alone decides the
    // fallback.
    const auto& asset = GetSkinAssetById(id);
    if (!asset.BackgroundAssetReference().empty())
        return AddressableAssetsManager::DownloadSpriteAsset(asset.BackgroundAssetReference());
    platform::Log::Warning("Background skin #" + (id ? std::to_string(*id) : std::string()) +
                           " not found. Returned default skin");
    return AddressableAssetsManager::DownloadSpriteAsset(defaultAsset.BackgroundAssetReference());
}

}  // namespace game
