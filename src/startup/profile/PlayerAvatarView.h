// A player's avatar and frame as the views that show other players need it: Bind keeps the ids it was
// given and shows that player's picture (the remote one when the avatar id is -1 and an address is
// given, through AvatarsManager) and frame. A later Bind replaces a download still on its way. The
// profile feature completes the view (built-in avatar sets, frame pictures). Main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/net/Texture.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Image.h"

namespace game {

class PlayerAvatarView : public platform::Component {
public:
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::Image> frameImage;

    void Bind(std::int64_t userId, std::int32_t avatarId, std::int32_t frameId, const std::string& avatarUrl);

    std::optional<std::int64_t> UserId() const { return _userId; }
    std::int32_t AvatarId() const { return _avatarId; }
    std::int32_t FrameId() const { return _frameId; }
    const std::string& AvatarUrl() const { return _avatarUrl; }
    // The picture shown once loaded; none before.
    const std::optional<platform::Texture>& Picture() const { return _picture; }

protected:
    void OnDestroy() override { _load.Dispose(); }

private:
    std::optional<std::int64_t> _userId;
    std::int32_t _avatarId = 0;
    std::int32_t _frameId = 0;
    std::string _avatarUrl;
    std::optional<platform::Texture> _picture;
    platform::Disposable _load;
};

}  // namespace game
