/*
 * Keeps a frame picture and an avatar picture in step with the choices made on the edit-profile
 * pages. The frame is set directly from its repository, while the avatar comes through a
 * subscription held in _avatarLoad and reaches the image in OnAvatarPreviewLoaded. InitPreview
 * gives the first pictures, and later choices go straight to the two Update methods.
 */
#include "profile/skins/EditProfileAvatarPreview.h"

#include "startup/profile/SkinsManager.h"

namespace game {

std::vector<std::string> EditProfileAvatarPreview::TextViewLines() const {
    return {"avatar " + (avatarPreview ? avatarPreview->sprite() : std::string()) + ", frame " +
            (framePreview ? framePreview->sprite() : std::string())};
}

// Looked up again on each call, so a repository set later is still picked up. Null when there is
// neither one nor a SkinsManager, which the caller has to check.
std::shared_ptr<const FrameAssetsRepository> EditProfileAvatarPreview::Frames() const {
    if (framesRepository) return framesRepository;
    return SkinsManager::instanceExists() ? SkinsManager::instance()->framesRepo : nullptr;
}

std::shared_ptr<const AvatarAssetsRepository> EditProfileAvatarPreview::Avatars() const {
    if (avatarsRepository) return avatarsRepository;
    return SkinsManager::instanceExists() ? SkinsManager::instance()->avatarsRepo : nullptr;
}

void EditProfileAvatarPreview::InitPreview(std::int32_t frameId, std::optional<std::int32_t> avatarId,
                                           const std::string& avatarUrl) {
    if (_previewInitialized) return;
    _previewInitialized = true;
    UpdateFramePreview(frameId);
    UpdateAvatarPreview(avatarId, avatarUrl);
}

void EditProfileAvatarPreview::UpdateFramePreview(std::int32_t frameId) {
    auto frames = Frames();
    if (frames && framePreview) framePreview->SetSprite(frames->GetSkinAssetById(frameId).Frame());
}

void EditProfileAvatarPreview::UpdateAvatarPreview(std::optional<std::int32_t> avatarId, const std::string& avatarUrl) {
    auto avatars = Avatars();
    if (!avatars) return;
    auto self = RefAs<EditProfileAvatarPreview>();
    // The callback checks self because a picture may arrive after the component is gone.
    _avatarLoad.Set(avatars->LoadAvatar(avatarId.value_or(-1), avatarUrl).Subscribe([self](const platform::Sprite& picture) {
        if (self) self->OnAvatarPreviewLoaded(picture);
    }));
}

void EditProfileAvatarPreview::OnAvatarPreviewLoaded(const platform::Sprite& picture) {
    if (avatarPreview) avatarPreview->SetSprite(picture);
}

}  // namespace game
