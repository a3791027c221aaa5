// The coin safe: what it holds and what opening it costs. Main thread only.
#pragma once

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// The safe's members are the store feature's; until it adds them an answer is only checked to be a
// JSON object. The spin answer carries the same record.
struct SafeProductResponse {};
JSON_DECLARE(SafeProductResponse);

class SafeWS : public BaseWS {
public:
    // GET "/safe", 3 attempts, 2 s.
    platform::Observable<SafeProductResponse> GetSafeResponse();
};

}  // namespace game
