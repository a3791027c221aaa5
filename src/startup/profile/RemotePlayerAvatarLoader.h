// The login-account pictures of players, downloaded once per address and kept for the rest of the run.
// A load waits frame by frame on the cache; the first waiter of an address starts its download, which
// belongs to no waiter and runs to its end even when every waiter has gone, and later waiters only
// wait. A failed download (no reply, an error status, a body beyond MaxPictureBytes, bytes that are no
// PNG or JPEG) is logged and leaves the default player avatar under the address: there is no retry.
// Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/toolkit/Image.h"

namespace game {

struct AvatarCache {
    // The downloaded picture, or the default avatar after a failure; none while downloading.
    std::optional<platform::Sprite> avatar;
    bool isRequestInProgress = false;

    friend bool operator==(const AvatarCache&, const AvatarCache&) = default;
    std::string ToString() const;
};

class RemotePlayerAvatarLoader {
public:
    // A picture reply above this is a failed download; nothing beyond it is read.
    static constexpr std::size_t MaxPictureBytes = std::size_t{4} << 20;

    // Cold: one picture per subscription, at once when cached, else once downloaded; then completion.
    static platform::Observable<platform::Sprite> LoadAvatar(const std::string& avatarUrl);
    static std::optional<platform::Sprite> GetAvatarFromCache(const std::string& avatarUrl);
    // By address, compared exactly.
    static std::map<std::string, AvatarCache>& CachedAvatars();
    // Forgets every address (a new run, tests).
    static void ClearCache();
};

}  // namespace game
