/*
 * Turns a provider into its enum member name and back around one preference; nothing is cached, so
 * a lookup reads the preferences again.
 */
#include "startup/auth/LastSignInProvider.h"

#include "foundation/json/JsonEnum.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }

std::string NameOf(AuthProviderType type) { return std::string(EnumToName(type).value_or("")); }
}  // namespace

std::optional<AuthProviderType> LastSignInProvider::GetLastSignInProvider() {
    const auto value = Prefs().GetString(LastProviderPrefsKey, "");
    platform::Log::Info("[ProviderSignInFlow] Last sign in provider: " + value);
    return EnumFromName<AuthProviderType>(value);
}

void LastSignInProvider::UpdateLastProviderPrefs(AuthProviderType type) {
    platform::Log::Info("[ProviderSignInFlow] Setting last provider to '" + NameOf(type) + "'");
    // The name is stored, not the number, so reordering the enum leaves saved values readable,
    // while a renamed member makes the old value read back as nothing.
    Prefs().SetString(LastProviderPrefsKey, NameOf(type));
    Prefs().Save();
}

void LastSignInProvider::ClearLastProviderPrefs() {
    platform::Log::Info("[ProviderSignInFlow] Clearing last provider");
    Prefs().DeleteKey(LastProviderPrefsKey);
    Prefs().Save();
}

}  // namespace game
