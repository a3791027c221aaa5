// The partner-game integration: linking the partner's account with the token of its link, the
// event's state and a partner quest's reward. None of them retries or logs. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"

namespace game {

struct VarnholdIntegrationRequest {
    std::string vToken;  // the partner link's token
};
JSON_DECLARE(VarnholdIntegrationRequest);

// The event's members are the partner feature's; until it adds them an answer is only checked to be
// a JSON object.
struct VarnholdEventStateModel {};
JSON_DECLARE(VarnholdEventStateModel);

class VarnholdWS : public BaseWS {
public:
    // POST "/varnhold-integration" of the request, no policy; the reply's body is ignored.
    platform::Observable<platform::Unit> CompleteIntegration(const VarnholdIntegrationRequest& request);
    // GET "/varnhold-integration", no policy.
    platform::Observable<VarnholdEventStateModel> GetState();
    // POST "/varnhold-integration/quest/{questId}/claim", no policy.
    platform::Observable<CollectRewardResponse> CollectQuestReward(std::int32_t questId);
};

}  // namespace game
