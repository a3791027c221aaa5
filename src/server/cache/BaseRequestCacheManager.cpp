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

namespace {

// The first free key of the "<key>_UNREADABLE" family, so that nothing set aside earlier is lost.
std::string AsideKey(platform::Preferences& prefs, const std::string& key) {
    std::string aside = key + "_UNREADABLE";
    for (int n = 2; prefs.HasKey(aside); ++n) aside = key + "_UNREADABLE_" + std::to_string(n);
    return aside;
}

// A number where the text belongs would read as an empty queue and be overwritten by the next
// save; it goes aside, kept as the number it is.
void SetAsideMistypedRequests(platform::Preferences& prefs, const std::string& key) {
    const std::string aside = AsideKey(prefs, key);
    std::string kind;
    if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) {
        prefs.SetInt(aside, prefs.GetInt(key));
        kind = "an integer";
    } else {
        prefs.SetFloat(aside, prefs.GetFloat(key));
        kind = "a real number";
    }
    prefs.DeleteKey(key);
    prefs.Save();
    platform::Log::Error("The stored failed requests under " + key + " could not be read (" + kind +
                         " where the text belongs); kept under " + aside);
}

}  // namespace

std::string LoadStoredRequests(const std::string& key) {
    auto& prefs = Prefs();
    std::string text = prefs.GetString(key, "");
    // Another kind of value reads as the default, whatever the default is; an empty text does not.
    if (text.empty() && prefs.HasKey(key) && prefs.GetString(key, "?") == "?") SetAsideMistypedRequests(prefs, key);
    return text;
}

void StoreRequests(const std::string& key, std::string jsonArray) {
    auto& prefs = Prefs();
    prefs.SetString(key, std::move(jsonArray));
    prefs.Save();
}

std::string QuarantineStoredRequests(const std::string& key, const std::string& text, const std::string& error) {
    auto& prefs = Prefs();
    const std::string aside = AsideKey(prefs, key);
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
