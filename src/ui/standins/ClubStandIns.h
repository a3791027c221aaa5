// What the tab menus need of the clubs, until the clubs themselves come: the league tier key and the
// club avatar view that the chat tab's button holds. The view keeps what it was given; the clubs will
// give it the picture of the avatar and the frame of the league.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "server/rest/ClubLeagueKey.h"

namespace game {


class ClubAvatarView : public platform::Component {
public:
    // The club picture of the avatar id and, when a league is given, that league's frame.
    void Initialize(std::int32_t avatarId, std::optional<ClubLeagueKey> league) {
        _avatarId = avatarId;
        _league = league;
    }
    std::int32_t AvatarId() const { return _avatarId; }
    const std::optional<ClubLeagueKey>& LeagueKey() const { return _league; }

private:
    std::int32_t _avatarId = 0;
    std::optional<ClubLeagueKey> _league;
};

}  // namespace game
