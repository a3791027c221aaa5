// The phone's remote-configuration service: the game's defaults, a fetch that activates the server's
// values, and typed reads with their source (before activation the defaults; a key known to neither
// reads "", false, 0). Reads never wait. The desktop reaches no configuration server: its fetch fails
// on the next frame and the defaults stay. Tests script the server's values and hold or release the
// fetch. Completions arrive on the main thread; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Engine;

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
const char* ToString(ValueSource source);

struct ConfigValue {
    std::string stringValue;
    ValueSource source = ValueSource::StaticValue;

    // "true", "1", "yes", "on" (any letter case) and their short forms are true; anything else false.
    bool BooleanValue() const;
    // The whole text as a number, else 0.
    std::int64_t LongValue() const;
    double DoubleValue() const;
};

class RemoteConfigService {
public:
    using Default = std::variant<bool, std::int64_t, double, std::string>;

    explicit RemoteConfigService(Engine& engine) : engine_(engine) {}
    virtual ~RemoteConfigService() = default;

    // Started and not awaited on the phone; here the defaults are in effect at once.
    virtual void SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults);
    // onDone(activated) runs on the main thread on a later frame.
    virtual void FetchAndActivateAsync(std::function<void(bool)> onDone);

    ConfigValue GetValue(const std::string& key) const;
    // Every key with a default or an activated value, in name order.
    std::vector<std::string> Keys() const;

    // The test's script: what the configuration server holds (nothing: the fetch fails), and
    // whether fetches wait for ReleaseFetches instead of finishing on the next frame.
    void SetServerValues(std::optional<std::map<std::string, std::string>> values) { server_ = std::move(values); }
    void HoldFetches(bool hold) { hold_ = hold; }
    void ReleaseFetches();
    int fetchCount() const { return fetches_; }

private:
    void Finish(const std::function<void(bool)>& onDone);

    Engine& engine_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> activated_;
    std::optional<std::map<std::string, std::string>> server_;
    std::vector<std::function<void(bool)>> held_;
    bool hold_ = false;
    int fetches_ = 0;
};

}  // namespace platform
