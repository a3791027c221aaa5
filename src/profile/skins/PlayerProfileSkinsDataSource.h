// The signed-in player's skin state for the edit-profile window: every skin of the four kinds with
// whether the player may wear it now. A single instance without state. Main thread only.
#pragma once

#include "foundation/Singleton.h"
#include "platform/rx/Observable.h"
#include "server/skins/SkinModel.h"

namespace game {

class PlayerProfileSkinsDataSource : public Singleton<PlayerProfileSkinsDataSource> {
public:
    // GET "/skins", one attempt; the answer passed on unchanged, a failure on the stream's error.
    static platform::Observable<SkinsUserSkinStateResponse> LoadUserSkins();
};

}  // namespace game
