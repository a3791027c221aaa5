// The one view every club list shows a club with: the club's picture inside the frame of its league
// tier, clickable. The pictures come through lookups that the clubs library installs when it loads
// its data (picture of an avatar id, frame of a league tier); without them the view shows the
// built-in default picture and no frame. A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/model/ClubLeagueKey.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "ui/buttons/KvButton.h"

namespace game {

class ClubAvatarView : public platform::Component {
public:
    static constexpr const char* kDefaultClubPicture = "club_avatar_default";

    // The club picture of an avatar id (the default picture for an id the data lacks), and the frame
    // of a tier (none for a tier without one).
    using PictureLookup = std::function<platform::Sprite(std::int32_t)>;
    using FrameLookup = std::function<std::optional<platform::Sprite>(const ClubLeagueKey&)>;
    static void InstallLookups(PictureLookup picture, FrameLookup frame);
    // A view built in code: the picture taking the clicks, the frame over it.
    static platform::Ref<ClubAvatarView> Build(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                               platform::Vector2 size, platform::Vector2 offset);

    // Configuration references.
    platform::Ref<platform::Image> avatarFrameImage;
    platform::Ref<platform::Image> avatarImage;
    platform::Ref<KvButton> avatarButton;

    // The picture of the avatar id and, when a tier is given, its frame; without one the frame stays
    // as it was.
    void Initialize(std::int32_t avatarId, std::optional<ClubLeagueKey> league);
    void UpdateAvatar(std::int32_t avatarId);
    void UpdateFrame(const ClubLeagueKey& league);
    // The clicks of avatarButton; never fires without one.
    platform::Observable<platform::Unit> OnAvatarClick() const;

    std::int32_t AvatarId() const { return _avatarId; }
    const std::optional<ClubLeagueKey>& LeagueKey() const { return _league; }

private:
    std::int32_t _avatarId = 0;
    std::optional<ClubLeagueKey> _league;
};

}  // namespace game
