/*
 * Reads the wheels and spins them. The three public spins differ only in the last path segment and
 * all run through SpinWheel, which also records a level-up prize on the live player. The rest of a
 * spin's answer, including the updated player, is passed on without being applied here.
 */
#include "server/rest/WheelOfFortuneWS.h"

#include "foundation/GameData.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(WheelOfFortunePrizeResponse, id, prizeValue, prizeType)
JSON_RECORD(WheelOfFortuneWheelUserResponse, freeSpinsLeft, freeSpinTimeLeft, adSpinTimeLeft, lastFreeSpinTime,
            lastAdSpinTime)
JSON_RECORD(WheelOfFortuneWheelResponse, id, name, spinCostTokens, wheelUser, prizes)
JSON_RECORD(WheelOfFortuneSpinResult, wheelId, user, levelReward, prize, wheelUser)

namespace {
// The path must be empty or begin with a slash, because nothing is put between it and "wheels".
std::string Wheels(const std::string& path) { return BaseWS::RestUrl() + "/wheel-of-fortune/wheels" + path; }
}  // namespace

platform::Observable<std::vector<WheelOfFortuneWheelResponse>> WheelOfFortuneWS::GetWheelsData() {
    return rest::Get<std::vector<WheelOfFortuneWheelResponse>>(Wheels(""), rest::Token::Yes, RetryPolicy::Attempts(1));
}

platform::Observable<WheelOfFortuneWheelResponse> WheelOfFortuneWS::GetWheelById(std::int64_t wheelId) {
    return rest::Get<WheelOfFortuneWheelResponse>(Wheels("/" + rest::PathValue(wheelId)), rest::Token::Yes,
                                                  RetryPolicy::Attempts(1));
}

platform::Observable<WheelOfFortuneSpinResult> WheelOfFortuneWS::WheelAdSpin(std::int64_t wheelId) {
    return SpinWheel(wheelId, "/adSpin");
}

platform::Observable<WheelOfFortuneSpinResult> WheelOfFortuneWS::WheelFreeSpin(std::int64_t wheelId) {
    return SpinWheel(wheelId, "/freeSpin");
}

platform::Observable<WheelOfFortuneSpinResult> WheelOfFortuneWS::WheelSpin(std::int64_t wheelId) {
    return SpinWheel(wheelId, "/spin");
}

platform::Observable<WheelOfFortuneSpinResult> WheelOfFortuneWS::SpinWheel(std::int64_t wheelId, const char* kind) {
    // With wheelId 2 and kind "/freeSpin" the path ends in "/wheels/2/freeSpin".
    return rest::Post<WheelOfFortuneSpinResult>(Wheels("/" + rest::PathValue(wheelId) + kind), std::string(),
                                                rest::Token::Yes, RetryPolicy::Attempts(1))
        .Do([](const WheelOfFortuneSpinResult& result) {
            // Without this check a spin that raised no level would overwrite the earlier prize
            // with an empty one.
            if (!result.levelReward) return;
            // With no signed-in player the prize is not stored, yet the caller still receives it
            // in the answer.
            if (const auto& user = GameData::User()) user->LastLevelUpReward = result.levelReward;
        });
}

}  // namespace game
