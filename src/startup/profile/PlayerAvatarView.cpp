#include "startup/profile/PlayerAvatarView.h"

#include "startup/profile/AvatarsManager.h"

namespace game {

void PlayerAvatarView::Bind(std::int64_t userId, std::int32_t avatarId, std::int32_t frameId,
                            const std::string& avatarUrl) {
    _load.Dispose();
    _userId = userId;
    _avatarId = avatarId;
    _frameId = frameId;
    _avatarUrl = avatarUrl;
    _picture.reset();
    const bool remote = avatarId == -1 && !avatarUrl.empty();
    if (avatarImage) avatarImage->SetSprite(remote ? "avatar_remote" : "avatar_" + std::to_string(avatarId));
    if (frameImage) frameImage->SetSprite("avatar_frame_" + std::to_string(frameId));
    auto self = RefAs<PlayerAvatarView>();
    _load = AvatarsManager::GetUserAvatar(avatarId, avatarUrl).Subscribe([self, userId](const platform::Texture& picture) {
        if (self && self->_userId == userId) self->_picture = picture;
    });
}

}  // namespace game
