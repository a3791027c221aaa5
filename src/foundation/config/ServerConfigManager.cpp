/*
 * Holds the loaded server lists and the run-time overrides in one static State. The lists are read
 * on first need through EnsureLoaded, while GetServerConfig reads them anew. Overrides only rest
 * here: BuildInfo::Get picks them up on its next call and filters them with IsAbsoluteUrl, so
 * storing them changes no address by itself.
 */
#include "foundation/config/ServerConfigManager.h"

#include <cctype>
#include <optional>
#include <stdexcept>

#include "foundation/config/BuildInfo.h"
#include "foundation/json/JsonSettings.h"
#include "platform/engine/Engine.h"
#include "platform/services/Resources.h"

namespace game {

JSON_RECORD(ServerAddresses, local, dev, prod)
JSON_RECORD(ServerConfig, restApi, bets, chat)
JSON_RECORD(SelectedServerConfig, envName, bets, restApi, chat)

namespace {

struct State {
    std::optional<ServerConfig> serverConfig;
    SelectedServerConfig selected;
    bool overrideServerUrl = false;
    std::string apiUrlOverride;
    std::string betsUrlOverride;
    std::string chatUrlOverride;
};

State& S() {
    static State state;
    return state;
}

void LoadResources() {
    auto& s = S();
    auto& resources = platform::Engine::Current().Service<platform::Resources>();
    auto text = resources.LoadText("server_config");
    if (!text) throw std::runtime_error("Server configuration file not found in <i>Resources/server_config.json</i>");
    auto config = JsonSettings::Deserialize<ServerConfig>(*text);
    // The constructor takes bets before restApi, unlike the field order of ServerConfig; all four
    // arguments are strings, so a swap would still compile. This local choice stands unless the
    // optional resource replaces it.
    s.selected = SelectedServerConfig(config.bets.local, config.restApi.local, config.chat.local, "Local");
    if (auto selected = resources.LoadText("selected_server_config"))
        s.selected = JsonSettings::Deserialize<SelectedServerConfig>(*selected);
    // Stored last because EnsureLoaded takes a filled serverConfig as the sign of a finished load;
    // a parse error above leaves a first load to be tried again.
    s.serverConfig = std::move(config);
}

void EnsureLoaded() {
    if (!S().serverConfig) LoadResources();
}

}  // namespace

bool IsAbsoluteUrl(const std::string& text) {
    auto colon = text.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        // The cast matters: std::isalnum is undefined for negative values, which a plain char may
        // hold for non-ASCII bytes.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    auto host = text.substr(colon + 3);
    // The tested part runs to the end of the text, so white space in the path or query is refused
    // as well.
    return !host.empty() && host[0] != '/' && host.find_first_of(" \t\r\n") == std::string::npos;
}

SelectedServerConfig ServerConfigManager::GetSelectedServerConfiguration() {
    // Nothing below reads the loaded lists; this call is what makes a missing server list throw
    // here.
    EnsureLoaded();
    const auto& info = BuildInfo::Get();
    return SelectedServerConfig(info.betsUrl, info.restUrl, info.chatUrl, info.isDevelopmentEnvironment ? "DEV" : "PROD");
}

void ServerConfigManager::UpdateServerOverrides(bool overrideServerUrl, std::string apiUrlOverride,
                                                std::string betsUrlOverride, std::string chatUrlOverride) {
    auto& s = S();
    s.overrideServerUrl = overrideServerUrl;
    s.apiUrlOverride = std::move(apiUrlOverride);
    s.betsUrlOverride = std::move(betsUrlOverride);
    s.chatUrlOverride = std::move(chatUrlOverride);
}

const ServerConfig& ServerConfigManager::GetServerConfig() {
    LoadResources();
    return *S().serverConfig;
}

void ServerConfigManager::SelectConfig(int) {}

bool ServerConfigManager::OverrideServerUrl() { return S().overrideServerUrl; }
const std::string& ServerConfigManager::ApiUrlOverride() { return S().apiUrlOverride; }
const std::string& ServerConfigManager::BetsUrlOverride() { return S().betsUrlOverride; }
const std::string& ServerConfigManager::ChatUrlOverride() { return S().chatUrlOverride; }

const SelectedServerConfig& ServerConfigManager::LoadedSelectedServerConfig() {
    EnsureLoaded();
    return S().selected;
}

// BuildInfo keeps its own cache: override addresses already written there stay until
// BuildInfo::Reset.
void ServerConfigManager::Reset() { S() = State(); }

}  // namespace game
