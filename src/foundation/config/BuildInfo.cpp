/*
 * Loads the build description on first use, keeps it in a single cache, and writes the development
 * address overrides into it on Get. The switch and the texts come from ServerConfigManager, whose
 * GetSelectedServerConfiguration calls Get in turn. Because the cached object itself is changed, a
 * reference handed out earlier shows the new addresses too.
 */
#include "foundation/config/BuildInfo.h"

#include <optional>
#include <stdexcept>

#include "foundation/config/ServerConfigManager.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Resources.h"

namespace game {

JSON_RECORD(BuildInfo, versionCode, versionName, restUrl, betsUrl, chatUrl, isDevelopmentEnvironment, buildTime,
            displayName, privacyPolicyUrl, termsOfServiceUrl, supportUrl, studioUrl, facebookUrl, instagramUrl,
            discordUrl, storeReviewUrl, accountManagementUrl, partnerLinkHost, partnerGameUrl)

namespace {
std::optional<BuildInfo>& Cached() {
    static std::optional<BuildInfo> cached;
    return cached;
}
}  // namespace

BuildInfo::BuildInfo(std::int32_t versionCode, std::string versionName, std::string restUrl, std::string betsUrl,
                     std::string chatUrl, bool isDevelopmentEnvironment, std::string buildTime)
    : versionCode(versionCode),
      versionName(std::move(versionName)),
      restUrl(std::move(restUrl)),
      betsUrl(std::move(betsUrl)),
      chatUrl(std::move(chatUrl)),
      isDevelopmentEnvironment(isDevelopmentEnvironment),
      buildTime(std::move(buildTime)) {}

const BuildInfo& BuildInfo::Get() {
    auto& cached = Cached();
    if (!cached) {
        auto text = platform::Engine::Current().Service<platform::Resources>().LoadText("build_info");
        if (!text) throw std::runtime_error("Build description \"build_info\" not found");
        try {
            // Parsing finishes before the cache is assigned, so after a throw the cache is still
            // empty and the next Get tries again.
            cached = JsonSettings::Deserialize<BuildInfo>(*text);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("Build description \"build_info\" is malformed: ") + e.what());
        }
    }
    auto& info = *cached;
    if (info.isDevelopmentEnvironment && ServerConfigManager::OverrideServerUrl()) {
        if (IsAbsoluteUrl(ServerConfigManager::ApiUrlOverride())) info.restUrl = ServerConfigManager::ApiUrlOverride();
        if (IsAbsoluteUrl(ServerConfigManager::BetsUrlOverride())) info.betsUrl = ServerConfigManager::BetsUrlOverride();
        if (IsAbsoluteUrl(ServerConfigManager::ChatUrlOverride())) info.chatUrl = ServerConfigManager::ChatUrlOverride();
    }
    return info;
}

// Destroys the cached object, so a reference obtained from Get must not be used after this call.
void BuildInfo::Reset() { Cached().reset(); }

}  // namespace game
