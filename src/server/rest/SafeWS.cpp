/*
 * Reads the coin safe with an authorised GET, repeated at most twice after failures.
 */
#include "server/rest/SafeWS.h"

#include "server/rest/EndpointRecipe.h"

namespace game {

platform::Observable<SafeProductResponse> SafeWS::GetSafeResponse() {
    return rest::Get<SafeProductResponse>(RestUrl() + "/safe", rest::Token::Yes, RetryPolicy::Attempts(3, 2));
}

}  // namespace game
