// The provider that signed in last, kept in the preference "last_sign_in_provider_used" by member
// name, so that the next run can try its silent login. Written after each provider success, forgotten
// after a provider failure and when the session ends. Main thread only.
#pragma once

#include <optional>

#include "server/rest/AuthWS.h"

namespace game {

struct LastSignInProvider {
    static constexpr const char* LastProviderPrefsKey = "last_sign_in_provider_used";

    // Nothing when absent, empty, or not a member name of AuthProviderType.
    static std::optional<AuthProviderType> GetLastSignInProvider();
    static void UpdateLastProviderPrefs(AuthProviderType type);
    static void ClearLastProviderPrefs();
};

}  // namespace game
