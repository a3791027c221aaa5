// Base of every endpoint object: the addresses of the selected environment and the two header sets.
// The addresses are read anew at every use, so an address override in a development build takes
// effect with the next call. Header sets are built afresh each time, in this order:
//   with token:    Accept, Content-Type, Accept-Language, Client-Version, Authorization "Bearer <token>"
//   without token: Accept, Accept-Language, Content-Type, Client-Version
// The recipe that turns a row of an endpoint table into an operation is in EndpointRecipe.h.
#pragma once

#include <optional>
#include <string>

#include "server/rest/HttpRequestRx.h"

namespace game {

class BaseWS {
public:
    static std::string BaseUrl();
    // BaseUrl followed by "/rest": the root under which nearly every path lies.
    static std::string RestUrl();

    static HeaderMap GetHeaderWithToken(const std::optional<std::string>& overrideToken = std::nullopt);
    static HeaderMap GetHeaderWithoutToken();
};

}  // namespace game
