// The coin safe: what it holds and what opening it costs. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"
#include "server/rest/StoreRecords.h"

namespace game {

class SafeWS : public BaseWS {
public:
    // GET "/safe", 3 attempts, 2 s.
    platform::Observable<SafeProductResponse> GetSafeResponse();
};

}  // namespace game
