// The player's stored preferences: typed values (integer, real, text) by key, kept in one JSON file.
// Writes stay in memory until Save, which replaces the file durably (a temporary file, flushed to
// the disk, renamed over the old one, the folder flushed), so a crash or a power cut leaves either
// the old or the new content. A value the file cannot hold (a float that is infinite or NaN, text or
// a key that is not UTF-8) is refused when set, with an error logged, so it never blocks a save. A file that
// cannot be read as preferences is moved aside (never overwritten) and reported; the store then
// starts empty. Saved again when the engine shuts down. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

class Engine;

class Preferences {
public:
    // The engine's store, at the path given by the KV_PREFS_PATH setting or under the user's data
    // folder.
    explicit Preferences(Engine& engine);
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static std::filesystem::path DefaultPath();

    bool HasKey(const std::string& key) const;
    // A key holding another kind of value reads as the default, as on the phone.
    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const;
    double GetFloat(const std::string& key, double defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // False (the old value kept, an error logged) for a value the file cannot hold.
    bool SetInt(const std::string& key, std::int64_t value);
    bool SetFloat(const std::string& key, double value);
    bool SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file if anything changed. False (and an error logged) when it could not be written;
    // the values stay in memory and the next Save tries again.
    bool Save();

    const std::filesystem::path& path() const { return file_; }
    // Where a corrupt file was moved on load, if it was.
    const std::optional<std::filesystem::path>& quarantined() const { return quarantined_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    std::optional<std::filesystem::path> quarantined_;
    bool dirty_ = false;
};

}  // namespace platform
