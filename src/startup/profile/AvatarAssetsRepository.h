// The avatar skins: a skin repository that also chooses where an avatar's picture comes from, the
// player's login-account picture (id -1 with an address, downloaded once per address) or a built-in
// asset, answered at once. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/rx/Observable.h"

namespace game {

class AvatarAssetsRepository : public SkinAssetsRepository<AvatarAssetData> {
public:
    // -1 with a non-empty address: the remote picture; anything else at once the avatar of
    // GetSkinAssetById (0 the default; unknown ids and -1 without an address the placeholder).
    platform::Observable<platform::Sprite> LoadAvatar(std::int32_t skinId, const std::string& avatarUrl) const;
};

}  // namespace game
