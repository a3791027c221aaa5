/*
 * Posts slot spins and fetches the slot list. A spin is serialized, encrypted, sent, parsed and
 * then mirrored into the local user, with analytics counting its failures on the way.
 */
#include "server/rest/JackpotWS.h"

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/crypto/AesEncryptor.h"
#include "foundation/json/JsonRecord.h"
#include "platform/services/Log.h"
#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(SlotSpinPayload::Stats, lh, wmt, hww)
JSON_RECORD(SlotSpinPayload, sid, b, bpc, wc, st, h, mb, s)
JSON_RECORD(SlotSpinResponse, userResponse, levelReward, safe, quest, treasureMapFreeSpinAdded)

namespace {

// The failure path must reach the caller's handler even when the analytics service fails.
void CountFailure(const char* event) {
    try {
        GameAnalytics::LogEvent(event);
    } catch (...) {
        // Logged and swallowed, since an exception leaving here would replace the request's own
        // error.
        platform::Log::Exception(std::current_exception());
    }
}

}  // namespace

platform::Observable<SlotSpinResponse> JackpotWS::SlotSpin(const SlotSpinPayload& spinPayload) {
    // Encrypted once, when the observable is built, so subscribing again sends the same bytes.
    std::string body = AesEncryptor::DoEncryptAes(JsonSettings::Serialize(spinPayload));

    RetryPolicy policy = RetryPolicy::Attempts(1);
    policy.onFailure = [](std::exception_ptr error) {
        platform::Log::Exception(error);
        CountFailure(GameAnalytics::Events::PostSlotResultsErrorRetry);
    };
    // The policy's hook sits inside the retry, whereas DoOnError stands outside it and sees the
    // error that is passed on. It also stands before Parse, so an answer that cannot be parsed is
    // not counted here.
    auto sent = rest::WithRetry(HttpRequestRx::PostBytes(RestUrl() + "/slot/spin", std::move(body),
                                                         rest::Headers(rest::Token::Yes)),
                                policy)
                    .DoOnError([](std::exception_ptr) { CountFailure(GameAnalytics::Events::PostSlotResultsError); });

    return rest::Parse<SlotSpinResponse>(sent).Do([](const SlotSpinResponse& answer) {
        // Without a level reward the previously stored one stays.
        if (!answer.levelReward) return;
        // With no current user the reward is not stored, but the answer still goes on to the
        // subscriber.
        if (const auto& user = GameData::User()) user->LastLevelUpReward = answer.levelReward;
    });
}

platform::Observable<std::vector<SlotInfo>> JackpotWS::GetSlotsList(std::int32_t variant) {
    return rest::Get<std::vector<SlotInfo>>(RestUrl() + "/slot/list?variant=" + rest::PathValue(variant),
                                            rest::Token::Yes, RetryPolicy::Attempts(1));
}

}  // namespace game
