// The server environment in use. The addresses every call uses come from the build description
// (GetSelectedServerConfiguration); the server list "server_config" must exist in every build and is
// loaded and kept, as is the optional "selected_server_config", but they decide nothing.
// Development builds may replace the three addresses at run time: UpdateServerOverrides stores the
// switch and the texts, and BuildInfo::Get applies each override that is an absolute address. The
// shipped address is not remembered, so turning the switch off keeps the last address until restart.
#pragma once

#include <string>

#include "foundation/json/JsonFwd.h"

namespace game {

struct ServerAddresses {
    std::string local;
    std::string dev;
    std::string prod;
};

struct ServerConfig {
    ServerAddresses restApi;
    ServerAddresses bets;
    ServerAddresses chat;
};

struct SelectedServerConfig {
    std::string envName;
    std::string bets;
    std::string restApi;
    std::string chat;

    SelectedServerConfig() = default;
    SelectedServerConfig(std::string bets, std::string restApi, std::string chat, std::string envName)
        : envName(std::move(envName)), bets(std::move(bets)), restApi(std::move(restApi)), chat(std::move(chat)) {}
};

JSON_DECLARE(ServerAddresses);
JSON_DECLARE(ServerConfig);
JSON_DECLARE(SelectedServerConfig);

class ServerConfigManager {
public:
    // "DEV" for a development build, else "PROD", with the build description's three addresses.
    // Throws std::runtime_error "Server configuration file not found in <i>Resources/server_config.json</i>"
    // when the server list is missing.
    static SelectedServerConfig GetSelectedServerConfiguration();
    static void UpdateServerOverrides(bool overrideServerUrl, std::string apiUrlOverride, std::string betsUrlOverride,
                                      std::string chatUrlOverride);
    static const ServerConfig& GetServerConfig();
    static void SelectConfig(int configId);

    static bool OverrideServerUrl();
    static const std::string& ApiUrlOverride();
    static const std::string& BetsUrlOverride();
    static const std::string& ChatUrlOverride();
    static const SelectedServerConfig& LoadedSelectedServerConfig();

    // Forgets the loaded lists and the overrides (a new engine in tests, or a new run).
    static void Reset();
};

// Whether the text is an absolute address (a scheme, then "://" and a host).
bool IsAbsoluteUrl(const std::string& text);

}  // namespace game
