// The start-up information: the server's time, the client versions it wants, and the feature dates,
// limits and switches of the running season. Fetched with a GET of the bare base address, without a
// token (it runs before sign-in), twice at most, 2 s apart; by the start-up chain once and by the
// runtime refresh every minute. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "platform/rx/Observable.h"
#include "server/rest/BaseWS.h"

namespace game {

// Times are ms since 1970 UTC. The two partner switches are on unless the answer says otherwise.
struct StartInfo {
    std::int64_t serverTime = 0;
    std::int32_t requiredClientVersion = 0;
    std::int32_t recommendedAndroidVersion = 0;
    std::int32_t recommendedIOSVersion = 0;
    std::string warningMessage;
    std::string infoMessage;
    bool clubTournamentStarted = false;
    std::optional<std::int64_t> clubTournamentStartTime;
    std::optional<std::int64_t> clubTournamentEndTime;
    std::optional<std::int64_t> clubTournamentSeason;
    std::optional<std::int64_t> eventRandomRewardStartTime;
    std::optional<std::int64_t> eventRandomRewardEndTime;
    std::optional<std::int32_t> spinBoxMaxRewardDraws;
    std::optional<std::int32_t> spinBoxMinSpinsToDrawReward;
    std::optional<std::int64_t> spinBoxId;
    std::optional<std::int64_t> miniBoxId;
    std::optional<double> globalExpMultiplier;
    bool varnholdIntegrationFeatureFlag = true;
    bool varnholdSystemEnabled = true;
};
JSON_DECLARE(StartInfo);

class InitialInfoWS : public BaseWS {
public:
    // GET of the base address itself, without a token; 2 attempts, 2 s apart, each failure logged.
    platform::Observable<StartInfo> GetInitialInfo();
};

}  // namespace game
