/*
 * Delivers pictures by address through one shared cache and two kinds of routine. LoadAvatar
 * answers from the cache or starts a WaitForAvatarLoaded for its subscriber; that waiter starts
 * FetchProfilePic when the address has no request in progress, then looks at the cache again each
 * frame. The two routines never call each other back: the cache entry, with its picture and
 * progress flag, is all they share.
 */
#include "startup/profile/RemotePlayerAvatarLoader.h"

#include <memory>
#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/net/HttpClient.h"
#include "platform/toolkit/ImageConversion.h"
#include "platform/toolkit/Sprites.h"
#include "startup/profile/DefaultAvatarsManager.h"

namespace game {

namespace {

// The address is taken by value because the routine outlives the call that started it. Its first
// act is to mark the entry as in progress, which keeps other waiters from starting a second
// download.
platform::Routine FetchProfilePic(std::string url) {
    RemotePlayerAvatarLoader::CachedAvatars()[url] = AvatarCache{std::nullopt, true};
    auto exchange = platform::Engine::Current().Service<platform::HttpClient>().Download(
        url, RemotePlayerAvatarLoader::MaxPictureBytes);
    while (!exchange->IsDone()) co_await platform::NextFrame();
    // Looked up again after the wait: ClearCache may have erased the entry meanwhile, and a
    // reference kept from before would dangle. The lookup creates the entry anew in that case.
    auto& entry = RemotePlayerAvatarLoader::CachedAvatars()[url];
    entry.isRequestInProgress = false;
    platform::Texture2D texture(url, 200, 200);
    if (exchange->Result() == platform::HttpResult::Success && platform::LoadImage(texture, exchange->Body())) {
        // The rectangle uses the texture's size as it is after LoadImage, not the 200 by 200 it
        // was created with.
        entry.avatar = platform::SpriteCatalog::current().Create(
            texture, {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)}, {0.5f, 0.5f});
        co_return;
    }
    entry.avatar = DefaultAvatarsManager::GetDefaultPlayerAvatarById(-1);
    // Success at this point means that the reply came but LoadImage refused its bytes, so the
    // exchange has no error text to give.
    const std::string reason = exchange->Result() == platform::HttpResult::Success ? "not a PNG or JPEG picture"
                                                                                   : exchange->ErrorText();
    ExceptionExtensions::LogException(std::runtime_error("Avatar picture " + url + " failed: " + reason));
}

platform::Routine WaitForAvatarLoaded(std::string url, platform::Observer<platform::Sprite> observer,
                                      std::shared_ptr<bool> cancelled) {
    for (;;) {
        // Tested in each round before the observer is used, so a disposed subscriber receives
        // nothing more. The flag stops this waiter only, not the download.
        if (*cancelled) co_return;
        if (auto picture = RemotePlayerAvatarLoader::GetAvatarFromCache(url)) {
            observer.OnNext(*picture);
            observer.OnCompleted();
            co_return;
        }
        auto& cache = RemotePlayerAvatarLoader::CachedAvatars();
        const auto it = cache.find(url);
        if (it == cache.end() || !it->second.isRequestInProgress)
            platform::Engine::Current().routines().Start(FetchProfilePic(url));
        // A fresh lookup, since the earlier iterator may be end() from before the download added
        // its entry. It lets a download that finished within Start be answered in the same frame.
        if (const auto done = cache.find(url); done != cache.end() && !done->second.isRequestInProgress) {
            observer.OnNext(done->second.avatar.value_or(DefaultAvatarsManager::GetDefaultPlayerAvatarById(-1)));
            observer.OnCompleted();
            co_return;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace

std::string AvatarCache::ToString() const {
    return "AvatarCache{avatar=" + avatar.value_or("null") + ", isRequestInProgress=" +
           (isRequestInProgress ? "true" : "false") + "}";
}

std::map<std::string, AvatarCache>& RemotePlayerAvatarLoader::CachedAvatars() {
    static std::map<std::string, AvatarCache> cache;
    return cache;
}

void RemotePlayerAvatarLoader::ClearCache() { CachedAvatars().clear(); }

// None means either an unknown address or a picture still on its way; callers that must tell them
// apart read the entry itself.
std::optional<platform::Sprite> RemotePlayerAvatarLoader::GetAvatarFromCache(const std::string& avatarUrl) {
    const auto it = CachedAvatars().find(avatarUrl);
    if (it == CachedAvatars().end()) return std::nullopt;
    return it->second.avatar;
}

platform::Observable<platform::Sprite> RemotePlayerAvatarLoader::LoadAvatar(const std::string& avatarUrl) {
    return platform::Observable<platform::Sprite>::Create([avatarUrl](const platform::Observer<platform::Sprite>& o) {
        if (auto picture = GetAvatarFromCache(avatarUrl)) {
            o.OnNext(*picture);
            o.OnCompleted();
            return platform::Disposable();
        }
        // Shared between the waiter and the returned handle, so it stays valid whichever of them
        // goes first.
        auto cancelled = std::make_shared<bool>(false);
        platform::Engine::Current().routines().Start(WaitForAvatarLoaded(avatarUrl, o, cancelled));
        return platform::Disposable([cancelled] { *cancelled = true; });
    });
}

}  // namespace game
