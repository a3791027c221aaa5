/*
 * Invites a user to the player's club, whose id is read at the call, not at the subscription.
 */
#include "clubs/services/ClubServices.h"

#include "foundation/GameData.h"

namespace game {

platform::Observable<platform::Unit> ManageClubService::InviteUser(std::int64_t userId) const {
    const auto& user = GameData::User();
    const std::int64_t clubId = user && user->profile && user->profile->club ? user->profile->club->id : 0;
    return _ws->InviteUser(clubId, userId);
}

}  // namespace game
