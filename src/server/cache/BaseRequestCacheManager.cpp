#include "server/cache/BaseRequestCacheManager.h"

#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"

namespace game::detail {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
}  // namespace

std::optional<std::int64_t> SignedInPlayerId() {
    const auto& user = GameData::User();
    if (!user) return std::nullopt;
    return user->id;
}

std::string RequestCacheKey(const std::string& stem, std::int64_t playerId) { return stem + "_" + std::to_string(playerId); }

std::string LoadStoredRequests(const std::string& key) { return Prefs().GetString(key, ""); }

void StoreRequests(const std::string& key, std::string jsonArray) {
    auto& prefs = Prefs();
    prefs.SetString(key, std::move(jsonArray));
    prefs.Save();
}

std::string QuarantineStoredRequests(const std::string& key, const std::string& text, const std::string& error) {
    auto& prefs = Prefs();
    std::string aside = key + "_UNREADABLE";
    for (int n = 2; prefs.HasKey(aside); ++n) aside = key + "_UNREADABLE_" + std::to_string(n);
    prefs.SetString(aside, text);
    prefs.DeleteKey(key);
    prefs.Save();
    platform::Log::Error("The stored failed requests under " + key + " could not be read (" + error + "); kept under " +
                         aside);
    return aside;
}

void LogLoadedRequests(const std::string& objectName, std::size_t count) {
    platform::Log::Info("<b>$" + objectName + ": </b> Loaded <i>" + std::to_string(count) + "</i> failed requests.");
}

}  // namespace game::detail
