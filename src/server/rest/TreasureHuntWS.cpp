#include "server/rest/TreasureHuntWS.h"

#include "platform/net/TextDownload.h"
#include "server/rest/EndpointRecipe.h"

namespace game {

JSON_RECORD(TreasureMapStateResponse)
JSON_RECORD(TreasureMapSpinResponse)

platform::Observable<TreasureMapStateResponse> TreasureHuntWS::GetMapState() {
    auto download = platform::DownloadText(RestUrl() + "/treasure-map/state", GetHeaderWithToken().entries());
    return rest::WithRetry(download, RetryPolicy::Attempts(1)).Select([](const std::string& text) {
        return rest::ReadReply<TreasureMapStateResponse>(text);
    });
}

platform::Observable<TreasureMapSpinResponse> TreasureHuntWS::Spin() {
    return rest::Post<TreasureMapSpinResponse>(RestUrl() + "/treasure-map/spin", std::string(), rest::Token::Yes,
                                               RetryPolicy::None());
}

}  // namespace game
