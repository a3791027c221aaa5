/*
 * Fetches the treasure map and spins on it, and converts the map state between its shared parts in
 * memory and a plain form by value for JSON. The state is downloaded as text and then parsed into
 * the record, while a spin goes through the shared Post helper.
 */
#include "server/rest/TreasureHuntWS.h"

#include "foundation/json/JsonRecord.h"
#include "platform/net/TextDownload.h"
#include "server/rest/EndpointRecipe.h"

namespace game {

// Level 2, number 5 gives "2, 5"; the comma and space are part of the key.
std::string TreasureMapPosition::ToString() const { return std::to_string(level) + ", " + std::to_string(number); }

JSON_RECORD(TreasureMapPosition, level, number)
JSON_RECORD(TreasureMapField, position, tier, type, rewardResponse, probability)
JSON_RECORD(TreasureMapUser, userId, position, compasses, compassesPremium, nextMapResetTime)
JSON_RECORD(TreasureMapSpinResponse, mapUser, claimedReward, nextTierField)

namespace wire {

// The state as the wire holds it, its parts by value; named like the record, so a failure to read
// names the record.
struct TreasureMapStateResponse {
    TreasureMapUser mapUser;
    std::vector<TreasureMapField> fields;
    std::vector<StoreStateProduct> userProducts;
};
JSON_RECORD(TreasureMapStateResponse, mapUser, fields, userProducts)

}  // namespace wire

void to_json(Json& json, const TreasureMapStateResponse& value) {
    // A null part leaves the default in place, so it is written as a default player or an empty
    // list. The parts are copied, which leaves the shared ones untouched.
    wire::TreasureMapStateResponse out;
    if (value.mapUser) out.mapUser = *value.mapUser;
    if (value.fields) out.fields = *value.fields;
    if (value.userProducts) out.userProducts = *value.userProducts;
    wire::to_json(json, out);
}

void from_json(const Json& json, TreasureMapStateResponse& value) {
    wire::TreasureMapStateResponse in;
    wire::from_json(json, in);
    // Each part gets a new object instead of being overwritten, so states that shared the old
    // parts keep their data. The wire form is read first, so if that throws, the value is
    // unchanged.
    value.mapUser = std::make_shared<TreasureMapUser>(std::move(in.mapUser));
    value.fields = std::make_shared<std::vector<TreasureMapField>>(std::move(in.fields));
    value.userProducts = std::make_shared<std::vector<StoreStateProduct>>(std::move(in.userProducts));
}

platform::Observable<TreasureMapStateResponse> TreasureHuntWS::GetMapState() {
    auto download = platform::DownloadText(RestUrl() + "/treasure-map/state", GetHeaderWithToken().entries());
    // The retry policy wraps the download alone; parsing follows it, so a reply that cannot be
    // read is not fetched again.
    return rest::WithRetry(download, RetryPolicy::Attempts(1)).Select([](const std::string& text) {
        return rest::ReadReply<TreasureMapStateResponse>(text);
    });
}

platform::Observable<TreasureMapSpinResponse> TreasureHuntWS::Spin() {
    return rest::Post<TreasureMapSpinResponse>(RestUrl() + "/treasure-map/spin", std::string(), rest::Token::Yes,
                                               RetryPolicy::None());
}

}  // namespace game
