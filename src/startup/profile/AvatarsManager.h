// The player pictures that sign-in waits for: a remote avatar is downloaded once per address and kept
// for the run; a failed download is logged and gives the default picture, so a caller always gets one
// picture. Built-in avatars (any id but -1) give the default picture until the profile feature brings
// its sets. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/Texture.h"
#include "platform/rx/Observable.h"

namespace game {

struct AvatarsManager {
    // One picture, then completion.
    static platform::Observable<platform::Texture> GetUserAvatar(std::int32_t avatarId, const std::string& avatarUrl);
    static const platform::Texture& DefaultAvatar();
    // Forgets the cached pictures (a new run, tests).
    static void ClearCache();
};

}  // namespace game
