/*
 * Supplies what the endpoint classes share: the selected environment's addresses, and the header
 * sets with and without a token, filled from the current language, build and session.
 */
#include "server/rest/BaseWS.h"

#include "foundation/AccessToken.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/config/ServerConfigManager.h"
#include "foundation/i18n/I18n.h"

namespace game {

std::string BaseWS::BaseUrl() { return ServerConfigManager::GetSelectedServerConfiguration().restApi; }

std::string BaseWS::RestUrl() { return BaseUrl() + "/rest"; }

HeaderMap BaseWS::GetHeaderWithToken(const std::optional<std::string>& overrideToken) {
    // Only nullopt falls back to the session's token; an override holding an empty string still
    // wins.
    const auto& token = overrideToken ? overrideToken : AccessToken::Current();
    HeaderMap headers;
    headers.Set("Accept", "application/json");
    headers.Set("Content-Type", "application/json");
    headers.Set("Accept-Language", I18n::SelectedLanguageName());
    headers.Set("Client-Version", std::to_string(BuildInfo::Get().versionCode));
    // With no token at all the header is still set, as "Bearer " with nothing after it.
    headers.Set("Authorization", "Bearer " + token.value_or(""));
    return headers;
}

HeaderMap BaseWS::GetHeaderWithoutToken() {
    HeaderMap headers;
    headers.Set("Accept", "application/json");
    headers.Set("Accept-Language", I18n::SelectedLanguageName());
    headers.Set("Content-Type", "application/json");
    headers.Set("Client-Version", std::to_string(BuildInfo::Get().versionCode));
    return headers;
}

}  // namespace game
