// One repository per skin kind: every asset of the kind with a default asset (the worn id 0) and a
// placeholder (anything the repository does not know), so a view can always draw something. The map
// by id is built on the first lookup and kept; a repeated id keeps its first asset (the loader of
// data/skins/ has already logged and dropped it). Views and pages share one repository object.
// The background repository also loads the full pictures, which live in the on-demand content.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/rewards/SkinCatalog.h"
#include "platform/rx/Observable.h"

namespace game {

// A repository seen through the base asset kind, as the generic skin lookup asks it.
class ISkinAssetsRepository {
public:
    virtual ~ISkinAssetsRepository() = default;
    virtual const SkinAssetData* GetGenericAssetByIdNoFallback(std::optional<std::int32_t> id) const = 0;
};

template <class T>
class SkinAssetsRepository : public ISkinAssetsRepository {
public:
    T defaultAsset;
    T placeholderAsset;
    std::vector<T> skinAssets;

    virtual ~SkinAssetsRepository() = default;

    const T& DefaultAsset() const { return defaultAsset; }
    const T& PlaceholderAsset() const { return placeholderAsset; }
    virtual const std::vector<T>& Skins() const { return skinAssets; }

    // 0 the default; a known id its asset; anything else (absent, unknown, negative) the placeholder.
    virtual const T& GetSkinAssetById(std::optional<std::int32_t> id) const {
        if (id && *id == 0) return defaultAsset;
        if (const T* asset = GetSkinAssetByIdNoFallback(id)) return *asset;
        return placeholderAsset;
    }
    // Exactly this id; none for an absent id or 0.
    virtual const T* GetSkinAssetByIdNoFallback(std::optional<std::int32_t> id) const {
        if (!id || *id == 0) return nullptr;
        if (_skinById.empty())
            for (const auto& asset : skinAssets) _skinById.emplace(asset.id, &asset);
        const auto it = _skinById.find(*id);
        return it == _skinById.end() ? nullptr : it->second;
    }
    // Assets come from the configuration; nothing is replaced at run time.
    virtual void UpdateAssets(const std::vector<T>&) {}

    const SkinAssetData* GetGenericAssetByIdNoFallback(std::optional<std::int32_t> id) const override {
        return GetSkinAssetByIdNoFallback(id);
    }

private:
    mutable std::map<std::int32_t, const T*> _skinById;
};

using FrameAssetsRepository = SkinAssetsRepository<FrameSkinAssetData>;
using TitleSkinAssetsRepository = SkinAssetsRepository<TitleSkinAssetData>;

class BackgroundAssetsRepository : public SkinAssetsRepository<BackgroundSkinAssetData> {
public:
    // One value, on the main thread: the full picture of the skin's asset (the placeholder's for an
    // unknown id); an asset without a picture reference logs
    // "Background skin #{0} not found. Returned default skin" and gives the default's. A failed load
    // is the stream's error.
    platform::Observable<platform::Sprite> LoadBackground(std::optional<std::int32_t> id) const;
};

}  // namespace game
