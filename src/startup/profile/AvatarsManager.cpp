#include "startup/profile/AvatarsManager.h"

#include <map>

#include "platform/services/Log.h"
#include "server/rest/HttpRequestRx.h"

namespace game {

namespace {
std::map<std::string, platform::Texture>& Cache() {
    static std::map<std::string, platform::Texture> cache;
    return cache;
}
}  // namespace

const platform::Texture& AvatarsManager::DefaultAvatar() {
    static const platform::Texture picture{};
    return picture;
}

void AvatarsManager::ClearCache() { Cache().clear(); }

platform::Observable<platform::Texture> AvatarsManager::GetUserAvatar(std::int32_t avatarId, const std::string& avatarUrl) {
    if (avatarId != -1 || avatarUrl.empty()) return platform::Observable<platform::Texture>::Return(DefaultAvatar());
    if (auto it = Cache().find(avatarUrl); it != Cache().end())
        return platform::Observable<platform::Texture>::Return(it->second);
    return platform::Observable<platform::Texture>::Create([avatarUrl](const platform::Observer<platform::Texture>& o) {
        return HttpRequestRx::GetTexture(avatarUrl).Subscribe(
            [avatarUrl, o](const HttpRequestRx::TextureResponse& response) {
                Cache()[avatarUrl] = response.Data;
                o.OnNext(response.Data);
                o.OnCompleted();
            },
            [o](std::exception_ptr error) {
                platform::Log::Error("Failed to download the avatar picture: " + platform::Log::Describe(error));
                o.OnNext(DefaultAvatar());
                o.OnCompleted();
            });
    });
}

}  // namespace game
