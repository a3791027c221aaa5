// The avatar pictures of places without a skin repository: sign-in prefetches the account picture
// through it, the pot-bets game draws its reel of players with it. -1 with an address is the remote
// picture, downloaded once per address; anything else (-1 without an address too) the built-in
// default avatar of the id, at once. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/rewards/SkinCatalog.h"
#include "platform/rx/Observable.h"
#include "platform/toolkit/Image.h"

namespace game {

struct AvatarsManager {
    // One picture, then completion.
    static platform::Observable<platform::Sprite> GetUserAvatar(std::int32_t avatarId, const std::string& avatarUrl);
    // Every built-in player avatar; the signed-in player's account picture first (id -1) once cached.
    static std::vector<AvatarAssetData> GetAllAvatarsForCurrentUser();
    // Forgets the cached pictures (a new run, tests).
    static void ClearCache();
};

}  // namespace game
