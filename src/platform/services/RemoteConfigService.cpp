/*
 * Holds configuration as text in separate maps for defaults, activated values and the scripted
 * server. A fetch only queues work on the main thread; Finish later copies the server's map over
 * the activated one and reports the result. Lookups prefer activated values to defaults, and text
 * becomes a bool or number only when a ConfigValue is asked for one.
 */
#include "platform/services/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which bytes above
    // 127 can be in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string TextOf(const RemoteConfigService::Default& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            char text[32];
            // Seventeen significant digits let a double survive the trip through text: 0.1 is
            // stored as 0.10000000000000001 and reads back as the same value.
            std::snprintf(text, sizeof text, "%.17g", d);
            return text;
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

const char* ToString(ValueSource source) {
    switch (source) {
        case ValueSource::DefaultValue:
            return "DefaultValue";
        case ValueSource::RemoteValue:
            return "RemoteValue";
        case ValueSource::StaticValue:
            break;
    }
    return "StaticValue";
}

bool ConfigValue::BooleanValue() const {
    const std::string text = Lower(stringValue);
    return text == "true" || text == "t" || text == "1" || text == "yes" || text == "y" || text == "on";
}

std::int64_t ConfigValue::LongValue() const {
    if (stringValue.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(stringValue.c_str(), &end, 10);
    // The number must reach the end of the text and fit the type: "12" gives 12, while "12px" and
    // a value out of range give 0. errno is cleared beforehand because strtoll never resets it.
    if (errno != 0 || *end != '\0') return 0;
    return value;
}

double ConfigValue::DoubleValue() const {
    if (stringValue.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(stringValue.c_str(), &end);
    if (errno != 0 || *end != '\0') return 0;
    return value;
}

void RemoteConfigService::SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults) {
    // Each call replaces the whole set of defaults, and for a repeated key the last entry wins.
    // Activated values are untouched.
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_.insert_or_assign(key, TextOf(value));
}

void RemoteConfigService::FetchAndActivateAsync(std::function<void(bool)> onDone) {
    ++fetches_;
    // The hold is decided when the fetch starts: turning it off later does not finish fetches
    // already held, which wait for ReleaseFetches.
    if (hold_) {
        held_.push_back(std::move(onDone));
        return;
    }
    // The queued task captures this, so the service must still exist when it runs.
    engine_.mainThread().Post([this, onDone = std::move(onDone)] { Finish(onDone); });
}

void RemoteConfigService::ReleaseFetches() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& onDone : held) engine_.mainThread().Post([this, onDone = std::move(onDone)] { Finish(onDone); });
}

void RemoteConfigService::Finish(const std::function<void(bool)>& onDone) {
    const bool activated = server_.has_value();
    // Replaces the whole map, so a key the server has dropped falls back to its default. Without
    // server values, those activated earlier stay in force and onDone gets false.
    if (activated) activated_ = *server_;
    if (onDone) onDone(activated);
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = activated_.find(key); it != activated_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

std::vector<std::string> RemoteConfigService::Keys() const {
    // The set merges keys present in both maps and supplies the name order.
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults_) keys.insert(key);
    for (const auto& [key, value] : activated_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

}  // namespace platform
