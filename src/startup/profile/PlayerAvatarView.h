// A player's avatar in its frame, as every list of players draws it. Bind shows a player: a built-in
// avatar at once, or the default avatar while the player's account picture (id -1 with an address)
// downloads; a new load ends the view's pending one, so a re-bound view never shows the old player's
// picture. A current-player view (isCurrentPlayerAvatar, or Bind with the signed-in player's id)
// follows the live profile's avatar and frame; a current-player view refuses Bind with an error.
// Repositories not set with the scene are SkinsManager's. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/TextView.h"
#include "startup/profile/AvatarAssetsRepository.h"

namespace game {

class PlayerAvatarView : public platform::Component, public platform::TextViewContent {
public:
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Image> frameImage;
    std::shared_ptr<const AvatarAssetsRepository> avatarRepository;
    std::shared_ptr<const FrameAssetsRepository> frameRepository;
    bool isCurrentPlayerAvatar = false;

    void Bind(std::int64_t userId, std::int32_t avatarId, std::int32_t frameId, const std::string& avatarUrl);
    void BindCurrentUser();
    bool IsAlreadyBoundToThisUser(std::int64_t userId) const { return _boundUserId == userId; }

    // -1 when bound to nobody.
    std::int64_t BoundUserId() const { return _boundUserId; }
    std::int32_t AvatarId() const { return _avatarId; }
    std::int32_t FrameId() const { return _frameId; }
    // "avatar <picture>, frame <picture>", as the screen's text shows the view.
    std::vector<std::string> TextViewLines() const override;

protected:
    void Start() override;
    void OnDestroy() override { DisposeListeners(); }

private:
    void UpdatePlayerAvatar(std::int32_t avatarId, const std::string& avatarUrl);
    void UpdatePlayerFrame(std::int32_t frameId);
    void OnAvatarLoaded(const platform::Sprite& picture);
    void SetupCurrentUserFieldListeners();
    void DisposeListeners();
    const AvatarAssetsRepository& Avatars() const;
    const FrameAssetsRepository& Frames() const;

    std::int64_t _boundUserId = -1;
    std::int32_t _avatarId = 0;
    std::int32_t _frameId = 0;
    platform::Disposable _avatarListenerDisposable;
    platform::Disposable _frameListenerDisposable;
    platform::Disposable _avatarLoadingDisposable;
};

}  // namespace game
