// The build's description of itself, read once from the resource "build_info": version, development
// flag, build time and the three server addresses. In development builds the address overrides of
// ServerConfigManager are applied on every Get (see there).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/JsonFwd.h"

namespace game {

class BuildInfo {
public:
    std::int32_t versionCode = 0;
    std::string versionName;
    std::string restUrl;
    std::string betsUrl;
    std::string chatUrl;
    bool isDevelopmentEnvironment = false;
    std::string buildTime;
    // The product's name as the settings window's version line shows it.
    std::string displayName;
    // The pages the settings window leads to, opened in the browser; an empty one opens nothing.
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string supportUrl;
    std::string studioUrl;
    std::string facebookUrl;
    std::string instagramUrl;
    std::string discordUrl;
    // The store's review page of the game (the rate-us dialog on iOS).
    std::string storeReviewUrl;
    // The account-management web page of the build's environment (Urls::KvAccountManagementURL).
    std::string accountManagementUrl;
    // The partner game's links: its maker's web host, accepted as a link's host beside "zrv", and the
    // partner game's page.
    std::string partnerLinkHost;
    std::string partnerGameUrl;

    BuildInfo() = default;
    BuildInfo(std::int32_t versionCode, std::string versionName, std::string restUrl, std::string betsUrl,
              std::string chatUrl, bool isDevelopmentEnvironment, std::string buildTime);

    // The cached description with the overrides applied. Throws std::runtime_error when "build_info"
    // is missing or malformed.
    static const BuildInfo& Get();
    // Forgets the cached description (a new engine in tests, or a new run).
    static void Reset();
};

JSON_DECLARE(BuildInfo);

}  // namespace game
