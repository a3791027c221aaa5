/*
 * Fills in the repositories the scene left unset and answers lookups by id across all four, both
 * directly and through the function it installs in SkinCatalog.
 */
#include "startup/profile/SkinsManager.h"

#include "foundation/rewards/SkinCatalog.h"
#include "startup/profile/SkinAssetsLoader.h"

namespace game {

namespace {
// An asset owned by its repository, kept alive by it.
template <class Repository>
std::shared_ptr<const SkinAssetData> Find(const std::shared_ptr<const Repository>& repository, std::int32_t id) {
    if (!repository) return nullptr;
    const SkinAssetData* asset = repository->GetSkinAssetByIdNoFallback(id);
    // Shares ownership of the repository while pointing at the asset, so a held asset keeps its
    // whole repository alive and is never deleted by itself.
    return asset ? std::shared_ptr<const SkinAssetData>(repository, asset) : nullptr;
}
}  // namespace

void SkinsManager::Awake() {
    Singleton::Awake();
    // A second component must not replace the lookup of the live instance.
    if (instance() != this) return;
    if (!avatarsRepo || !framesRepo || !backgroundsRepo || !titlesRepo) {
        const auto shipped = SkinAssetsLoader::LoadRepositories();
        if (!avatarsRepo) avatarsRepo = shipped.avatars;
        if (!framesRepo) framesRepo = shipped.frames;
        if (!backgroundsRepo) backgroundsRepo = shipped.backgrounds;
        if (!titlesRepo) titlesRepo = shipped.titles;
    }
    SkinCatalog::Current().SetLookup([self = RefAs<SkinsManager>()](std::int32_t id) -> std::shared_ptr<const SkinAssetData> {
        // The Ref is tested on each call, and an empty one gives none.
        return self ? self->GetGenericSkinAssetDataById(id) : nullptr;
    });
}

std::shared_ptr<const SkinAssetData> SkinsManager::GetGenericSkinAssetDataById(std::int32_t skinId) const {
    // An id held by two kinds gives the earlier one.
    if (auto asset = Find(avatarsRepo, skinId)) return asset;
    if (auto asset = Find(framesRepo, skinId)) return asset;
    if (auto asset = Find(backgroundsRepo, skinId)) return asset;
    return Find(titlesRepo, skinId);
}

}  // namespace game
