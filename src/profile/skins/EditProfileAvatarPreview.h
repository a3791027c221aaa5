// The avatar in its frame as the edit-profile window will save it: the avatar and frame pages show
// each choice at once (the text view shows both pictures). Repositories not set with the scene are
// SkinsManager's. A scene component; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/skins/SkinAssetsRepository.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/TextView.h"
#include "startup/profile/AvatarAssetsRepository.h"

namespace game {

class EditProfileAvatarPreview : public platform::Component, public platform::TextViewContent {
public:
    std::shared_ptr<const FrameAssetsRepository> framesRepository;
    std::shared_ptr<const AvatarAssetsRepository> avatarsRepository;
    platform::Ref<platform::Image> framePreview;
    platform::Ref<platform::Image> avatarPreview;

    // Only the first call does anything: shows the frame and the avatar.
    void InitPreview(std::int32_t frameId, std::optional<std::int32_t> avatarId, const std::string& avatarUrl);
    void UpdateFramePreview(std::int32_t frameId);
    // Loads the avatar (-1 when absent; the account picture from the remote cache). A newer choice
    // replaces a load still pending, so a slow picture never overwrites a later choice.
    void UpdateAvatarPreview(std::optional<std::int32_t> avatarId, const std::string& avatarUrl);
    virtual void OnAvatarPreviewLoaded(const platform::Sprite& picture);

    bool PreviewInitialized() const { return _previewInitialized; }

    std::vector<std::string> TextViewLines() const override;

protected:
    void OnDestroy() override { _avatarLoad.Dispose(); }

private:
    std::shared_ptr<const FrameAssetsRepository> Frames() const;
    std::shared_ptr<const AvatarAssetsRepository> Avatars() const;

    bool _previewInitialized = false;
    platform::SerialDisposable _avatarLoad;
};

}  // namespace game
