/*
 * Hands the load to the user's REST client and returns its stream as is.
 */
#include "profile/skins/PlayerProfileSkinsDataSource.h"

#include "server/rest/RestClient.h"

namespace game {

platform::Observable<SkinsUserSkinStateResponse> PlayerProfileSkinsDataSource::LoadUserSkins() {
    return RestClient::User().LoadUserSkins();
}

}  // namespace game
