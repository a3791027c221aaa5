#include "server/rest/LootBoxesWS.h"

#include "server/rest/EndpointRecipe.h"
#include "server/rest/PathValue.h"

namespace game {

JSON_RECORD(LootBoxResponse)
JSON_RECORD(LootBoxEqResponse)
JSON_RECORD(LootBoxOpenBoxResponse)
JSON_RECORD(LootBoxObtainResponse)

platform::Observable<LootBoxResponse> LootBoxesWS::GetBoxData(std::int64_t boxId) {
    return rest::Get<LootBoxResponse>(RestUrl() + "/loot-boxes/" + rest::PathValue(boxId), rest::Token::Yes,
                                      RetryPolicy::None());
}

platform::Observable<std::vector<LootBoxEqResponse>> LootBoxesWS::GetBoxesData() {
    return rest::Get<std::vector<LootBoxEqResponse>>(RestUrl() + "/loot-boxes", rest::Token::Yes,
                                                     RetryPolicy::NoLimit(2));
}

platform::Observable<LootBoxOpenBoxResponse> LootBoxesWS::OpenBox(std::int64_t boxId) {
    return rest::Post<LootBoxOpenBoxResponse>(RestUrl() + "/loot-boxes/" + rest::PathValue(boxId) + "/open",
                                              std::string(), rest::Token::Yes, RetryPolicy::Attempts(2));
}

platform::Observable<LootBoxObtainResponse> LootBoxesWS::ObtainSpinBox(bool adSkippedByCoupon) {
    return rest::Post<LootBoxObtainResponse>(
        RestUrl() + "/loot-boxes/spinbox/obtain?useAdCoupon=" + rest::PathValue(adSkippedByCoupon), std::string(),
        rest::Token::Yes, RetryPolicy::NoLimit(2));
}

}  // namespace game
