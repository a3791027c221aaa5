/*
 * Picks the source of an avatar picture and gives both kinds the same stream form, so callers need
 * not know which they got.
 */
#include "startup/profile/AvatarAssetsRepository.h"

#include "startup/profile/RemotePlayerAvatarLoader.h"

namespace game {

platform::Observable<platform::Sprite> AvatarAssetsRepository::LoadAvatar(std::int32_t skinId,
                                                                         const std::string& avatarUrl) const {
    // Both conditions count: id 5 with an address still shows built-in skin 5.
    if (skinId == -1 && !avatarUrl.empty()) return RemotePlayerAvatarLoader::LoadAvatar(avatarUrl);
    return platform::Observable<platform::Sprite>::Return(GetSkinAssetById(skinId).Avatar());
}

}  // namespace game
