/*
 * Joins the built-in avatars with the downloaded account picture. GetUserAvatar may start a
 * download, while GetAllAvatarsForCurrentUser looks only in the loader's cache, so the account
 * picture is listed only after an earlier load has succeeded.
 */
#include "startup/profile/AvatarsManager.h"

#include "foundation/GameData.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "startup/profile/RemotePlayerAvatarLoader.h"

namespace game {

void AvatarsManager::ClearCache() { RemotePlayerAvatarLoader::ClearCache(); }

platform::Observable<platform::Sprite> AvatarsManager::GetUserAvatar(std::int32_t avatarId, const std::string& avatarUrl) {
    if (avatarId == -1 && !avatarUrl.empty()) return RemotePlayerAvatarLoader::LoadAvatar(avatarUrl);
    return platform::Observable<platform::Sprite>::Return(DefaultAvatarsManager::GetDefaultPlayerAvatarById(avatarId));
}

std::vector<AvatarAssetData> AvatarsManager::GetAllAvatarsForCurrentUser() {
    auto avatars = DefaultAvatarsManager::GetAllDefaultPlayerAvatars();
    const auto& user = GameData::User();
    // Before sign-in, or without a profile, the address is empty rather than read through a null
    // pointer.
    const std::string address = user && user->profile ? user->profile->avatar : std::string();
    if (auto picture = RemotePlayerAvatarLoader::GetAvatarFromCache(address))
        avatars.insert(avatars.begin(), AvatarAssetData(-1, *picture));
    return avatars;
}

}  // namespace game
