// The endpoint objects of the game server that have no operations yet: the sticker album's, whose
// operations come with the album. It will hold them, built by the recipe of EndpointRecipe.h, in a
// file of its own like every other endpoint object.
#pragma once

#include "server/rest/BaseWS.h"

namespace game {

class StickersWs : public BaseWS {};

}  // namespace game
