/*
 * Paints a player's avatar and frame into two images, taking the values either from the caller of
 * Bind or from the signed-in player's live profile. Both ways go through UpdatePlayerAvatar and
 * UpdatePlayerFrame: the avatar arrives through a subscription that ends in OnAvatarLoaded, while
 * the frame is looked up directly. The profile listeners and the pending load are held as
 * disposables, which DisposeListeners drops together.
 */
#include "startup/profile/PlayerAvatarView.h"

#include "foundation/GameData.h"
#include "platform/services/Log.h"
#include "startup/profile/SkinsManager.h"

namespace game {

namespace {
// The pointer leads into the live user data and is null without a user or profile, so callers
// fetch it anew for each use instead of keeping it.
const UserProfile* CurrentProfile() {
    const auto& user = GameData::User();
    return user && user->profile ? &*user->profile : nullptr;
}
}  // namespace

// The view's own repository wins over the manager's. The empty one is static so that the returned
// reference stays valid when neither is there.
const AvatarAssetsRepository& PlayerAvatarView::Avatars() const {
    static const AvatarAssetsRepository none;
    if (avatarRepository) return *avatarRepository;
    if (SkinsManager::instanceExists() && SkinsManager::instance()->avatarsRepo) return *SkinsManager::instance()->avatarsRepo;
    return none;
}

const FrameAssetsRepository& PlayerAvatarView::Frames() const {
    static const FrameAssetsRepository none;
    if (frameRepository) return *frameRepository;
    if (SkinsManager::instanceExists() && SkinsManager::instance()->framesRepo) return *SkinsManager::instance()->framesRepo;
    return none;
}

std::vector<std::string> PlayerAvatarView::TextViewLines() const {
    return {"avatar " + (avatarImage ? avatarImage->sprite() : std::string()) + ", frame " +
            (frameImage ? frameImage->sprite() : std::string())};
}

void PlayerAvatarView::Start() {
    if (isCurrentPlayerAvatar) BindCurrentUser();
}

void PlayerAvatarView::Bind(std::int64_t userId, std::int32_t avatarId, std::int32_t frameId, const std::string& avatarUrl) {
    if (isCurrentPlayerAvatar) {
        platform::Log::Error("PlayerAvatarView: a current-player view binds itself and must not be bound");
        return;
    }
    // The signed-in player takes the live route, so the avatar, frame and address passed in are
    // ignored in favour of the profile's own.
    if (const auto& user = GameData::User(); user && user->profile && user->id == userId) {
        BindCurrentUser();
        return;
    }
    // Must come first: a view that last followed the signed-in player would otherwise be repainted
    // by the next change of that profile.
    DisposeListeners();
    UpdatePlayerAvatar(avatarId, avatarUrl);
    UpdatePlayerFrame(frameId);
    _boundUserId = userId;
}

void PlayerAvatarView::BindCurrentUser() {
    const auto& user = GameData::User();
    const auto* profile = CurrentProfile();
    if (!profile || IsAlreadyBoundToThisUser(user->id)) return;
    UpdatePlayerAvatar(profile->defaultProfilePictureId.Value(), profile->avatar);
    UpdatePlayerFrame(profile->frameId.Value());
    SetupCurrentUserFieldListeners();
    _boundUserId = user->id;
}

void PlayerAvatarView::UpdatePlayerAvatar(std::int32_t avatarId, const std::string& avatarUrl) {
    _avatarId = avatarId;
    _avatarLoadingDisposable.Dispose();
    // Set before subscribing, because a picture delivered during Subscribe would otherwise be
    // painted over by the default.
    if (avatarImage) avatarImage->SetSprite(Avatars().DefaultAsset().Avatar());
    auto self = RefAs<PlayerAvatarView>();
    _avatarLoadingDisposable = Avatars().LoadAvatar(avatarId, avatarUrl).Subscribe([self](const platform::Sprite& picture) {
        if (self) self->OnAvatarLoaded(picture);
    });
}

void PlayerAvatarView::OnAvatarLoaded(const platform::Sprite& picture) {
    if (avatarImage) avatarImage->SetSprite(picture);
}

void PlayerAvatarView::UpdatePlayerFrame(std::int32_t frameId) {
    _frameId = frameId;
    if (frameImage) frameImage->SetSprite(Frames().GetSkinAssetById(frameId).Frame());
}

void PlayerAvatarView::SetupCurrentUserFieldListeners() {
    DisposeListeners();
    auto self = RefAs<PlayerAvatarView>();
    const auto* profile = CurrentProfile();
    if (!profile) return;
    _avatarListenerDisposable = profile->defaultProfilePictureId.Subscribe([self](std::int32_t id) {
        // The listener receives only the id, so the address is read from the profile as it stands
        // at that moment, not through the pointer taken when subscribing.
        const auto* live = CurrentProfile();
        if (self && live) self->UpdatePlayerAvatar(id, live->avatar);
    });
    _frameListenerDisposable = profile->frameId.Subscribe([self](std::int32_t id) {
        if (self) self->UpdatePlayerFrame(id);
    });
}

void PlayerAvatarView::DisposeListeners() {
    _avatarListenerDisposable.Dispose();
    _frameListenerDisposable.Dispose();
    _avatarLoadingDisposable.Dispose();
    // Empty handles replace the disposed ones, so a repeated call, such as destruction after a
    // re-bind, has nothing left to end.
    _avatarListenerDisposable = {};
    _frameListenerDisposable = {};
    _avatarLoadingDisposable = {};
}

}  // namespace game
