// A club as the server sends it. The player record keeps the player's club whole and never looks
// inside (the club features read it), so the record holds the server's JSON object as it came and
// writes it back unchanged: nothing the server sent is lost on the way through.
#pragma once

#include <string>

#include "foundation/json/JsonFwd.h"

namespace game {

struct Club {
    // The server's object as compact JSON text; "{}" for a club built here.
    std::string json = "{}";

    friend bool operator==(const Club&, const Club&) = default;
};
JSON_DECLARE(Club);

}  // namespace game
