// The four skin repositories of the run and the asset of a skin of any kind by id, which rewards and
// stickers that grant a skin show. When it wakes it installs its lookup in the foundation's
// SkinCatalog; repositories not set up with the scene are loaded from data/skins/. A single-instance
// component kept with the persistent root; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/Singleton.h"
#include "foundation/skins/SkinAssetsRepository.h"
#include "startup/profile/AvatarAssetsRepository.h"

namespace game {

class SkinsManager : public Singleton<SkinsManager> {
public:
    std::shared_ptr<const AvatarAssetsRepository> avatarsRepo;
    std::shared_ptr<const FrameAssetsRepository> framesRepo;
    std::shared_ptr<const BackgroundAssetsRepository> backgroundsRepo;
    std::shared_ptr<const TitleSkinAssetsRepository> titlesRepo;

    // The avatar, frame, background and title repositories asked in that order, without fallbacks:
    // none when no kind holds the id (0 included).
    std::shared_ptr<const SkinAssetData> GetGenericSkinAssetDataById(std::int32_t skinId) const;

protected:
    void Awake() override;
};

}  // namespace game
