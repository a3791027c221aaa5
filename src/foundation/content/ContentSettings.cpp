/*
 * Picks the content server's address and hands it to the content service; a failure to find one is
 * logged, not thrown.
 */
#include "foundation/content/ContentSettings.h"

#include <cstdlib>

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/BuildInfo.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/OnDemandContent.h"

namespace game {

std::string ContentSettings::ContentServerUrl() {
    // A variable that is set but empty counts as unset.
    if (const char* set = std::getenv(ServerSetting); set && *set) return set;
    try {
        // Get applies the development overrides first, so this fallback follows an overridden REST
        // address.
        return BuildInfo::Get().restUrl;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

void ContentSettings::UseContentServer() {
    const auto url = ContentServerUrl();
    if (url.empty()) {
        platform::Log::Warning("No content server: the content shipped with the program is used");
        return;
    }
    const auto cache = platform::OnDemandContent::DefaultCacheFolder();
    platform::Log::Info("Content from " + url + ", cached in " + cache.string());
    platform::OnDemandContent::current().SetContentServer(url, cache);
}

}  // namespace game
