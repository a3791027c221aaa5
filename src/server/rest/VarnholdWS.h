// The partner-game integration: linking the partner's account with the token of its link, the
// event's state and a partner quest's reward. None of them retries or logs. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "server/rest/BaseWS.h"

namespace game {

struct VarnholdIntegrationRequest {
    // The partner link's token as the link writes it (never decoded); none for a link without one,
    // posted as null.
    std::optional<std::string> vToken;
};
JSON_DECLARE(VarnholdIntegrationRequest);

// A quest to be done in this game; the server counts its progress and the partner game pays it.
struct VarnholdZrvQuest {
    enum class TimePeriod { ONE_TIME = 0, DAILY = 1 };
    enum class Type { ACCOUNT_INTEGRATION = 0, USER_LEVEL = 1, SPIN = 2, GAME_LOGIN = 3, COMPLETE_QUEST_PASS_QUEST = 4 };

    TimePeriod timePeriod = TimePeriod::ONE_TIME;
    Type type = Type::ACCOUNT_INTEGRATION;
    std::int64_t points = 0;
    std::int64_t requiredPoints = 0;
    std::optional<std::int64_t> expirationTime;  // carried, not shown

    bool IsCompleted() const { return points >= requiredPoints; }
};
JSON_ENUM(VarnholdZrvQuest::TimePeriod, ONE_TIME, DAILY)
JSON_ENUM(VarnholdZrvQuest::Type, ACCOUNT_INTEGRATION, USER_LEVEL, SPIN, GAME_LOGIN, COMPLETE_QUEST_PASS_QUEST)
JSON_DECLARE(VarnholdZrvQuest);

// A quest to be done in the partner game, whose reward is claimed in this one.
struct VarnholdQuest {
    enum class Type { ACCOUNT_INTEGRATION = 0, USER_LEVEL = 1, GAME_LOGIN = 2, KILL_MOBS = 3, KILL_ELITE_MOBS = 4 };
    enum class TimePeriod { ONE_TIME = 0, DAILY = 1 };

    std::int32_t userId = 0;
    std::int32_t questId = 0;
    Type type = Type::ACCOUNT_INTEGRATION;
    std::int64_t requiredPoints = 0;
    TimePeriod timePeriod = TimePeriod::ONE_TIME;
    std::optional<std::int64_t> completedAt;  // milliseconds since 1970-01-01 UTC, once completed
    bool rewardClaimed = false;
    std::optional<std::int64_t> expirationTime;  // carried, not shown
    Reward rewardResponse;

    bool IsClaimable() const { return completedAt.has_value() && !rewardClaimed; }
};
JSON_ENUM(VarnholdQuest::Type, ACCOUNT_INTEGRATION, USER_LEVEL, GAME_LOGIN, KILL_MOBS, KILL_ELITE_MOBS)
JSON_ENUM(VarnholdQuest::TimePeriod, ONE_TIME, DAILY)
JSON_DECLARE(VarnholdQuest);

// The player's link with the partner game and both lists of partner quests, in the server's order.
struct VarnholdEventStateModel {
    bool isIntegrated = false;
    std::vector<VarnholdZrvQuest> varnholdZrvQuests;
    std::vector<VarnholdQuest> varnholdQuests;
};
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
