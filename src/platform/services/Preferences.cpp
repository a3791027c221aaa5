/*
 * Keeps typed values in a map and moves them to and from one JSON document. Construction loads the
 * file, the setters and deletions change only the map and raise dirty_, and Save writes the whole
 * map back when that flag is up. Each value is stored with a type tag, so an integer and a float
 * stay distinct across a reload. A file that fails to load is renamed before anything can be
 * saved, so a later Save cannot replace it.
 */
#include "platform/services/Preferences.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json/JsonValues.h"
#include "platform/services/DurableFile.h"
#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr int kFormatVersion = 1;

// Why the value cannot be stored, or empty when it can: the file is JSON, which holds neither an
// infinite or NaN float nor text that is not UTF-8. Refused when set, so a saved file always loads.
std::string StorageProblem(const std::string& key, const double* real, const std::string* text) {
    // Each check matches a way the JSON step could fail: dump throws on text that is not UTF-8,
    // and JSON has no notation for NaN or infinity. The pointers are null for kinds of value that
    // do not apply, so an integer has only its key checked.
    if (!IsValidUtf8(key)) return "the key is not valid UTF-8";
    if (real && !std::isfinite(*real)) return "the value is not a finite number";
    if (text && !IsValidUtf8(*text)) return "the text is not valid UTF-8";
    return {};
}

// Turns a problem into a logged refusal, true meaning the setter must stop before it touches the
// map. The key is quoted only if it is valid UTF-8, since it may itself be the problem.
bool Refused(const std::string& key, const std::string& problem) {
    if (problem.empty()) return false;
    Log::Error("Preference " + (IsValidUtf8(key) ? "'" + key + "'" : std::string("with an unreadable key")) +
               " not stored: " + problem);
    return true;
}

}  // namespace

std::filesystem::path Preferences::DefaultPath() {
    // A variable that is set but empty counts as unset, here and below, so the search moves on to
    // the next place.
    if (const char* set = std::getenv("KV_PREFS_PATH"); set && *set) return set;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "kvclient" / "preferences.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "kvclient" / "preferences.json";
    // With none of the variables set, the path is relative to the working directory.
    return "preferences.json";
}

Preferences::Preferences(Engine&) : Preferences(DefaultPath()) {}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
    std::error_code ec;
    // With no file the store starts empty and unchanged, so Save writes nothing until a setter
    // runs.
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        nlohmann::json doc;
        try {
            // A number too large for a double, such as 1e999, throws out_of_range without saying
            // which entry holds it. The text is then searched again for the failing place, so that
            // the log can name it.
            doc = nlohmann::json::parse(text);
        } catch (const nlohmann::json::out_of_range&) {
            throw std::runtime_error("the number at " + JsonPathText(WhereParseFails<nlohmann::json>(text)) +
                                     " is out of range");
        }
        if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object())
            throw std::runtime_error("not a preferences document");
        // Entries gather in a local map and reach values_ only once all of them are valid, so one
        // bad entry rejects the whole file and never leaves half of it loaded.
        std::map<std::string, Value> loaded;
        for (auto& [key, entry] : doc["values"].items()) {
            if (!entry.is_object()) throw std::runtime_error("entry '" + key + "' is not an object");
            const auto type = entry.value("t", std::string());
            const auto& v = entry.at("v");
            // The tag and the JSON type must agree: {"t":"int","v":2.5} is rejected, while
            // {"t":"float","v":2} loads as 2.0.
            if (type == "int" && v.is_number_integer())
                loaded[key] = v.get<std::int64_t>();
            else if (type == "float" && v.is_number())
                loaded[key] = v.get<double>();
            else if (type == "string" && v.is_string())
                loaded[key] = v.get<std::string>();
            else
                throw std::runtime_error("entry '" + key + "' has no valid value");
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        // Keep the unreadable file for whoever investigates; never write over it.
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        // The time stamp in the new name keeps apart the files set aside by different runs.
        auto aside = file_;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(file_, aside, ec);
        if (!ec) quarantined_ = aside;
        Log::Error("Preferences file " + file_.string() + " is unreadable (" + e.what() + "); " +
                   (ec ? "it could not be moved aside, so nothing will be saved over it"
                       : "it was moved to " + aside.string()));
        // Later saves go to this other name, and path() reports it too. The change comes after the
        // log line above, which still needs the original name.
        if (ec) file_ += ".unsaved";  // never overwrite the file we could not read
        values_.clear();
    }
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

std::int64_t Preferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type, so a stored 2.0 is not converted here:
    // the caller gets the default although HasKey is true.
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    return defaultValue;
}

double Preferences::GetFloat(const std::string& key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<double>(&it->second)) return *v;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool Preferences::SetInt(const std::string& key, std::int64_t value) {
    if (Refused(key, StorageProblem(key, nullptr, nullptr))) return false;
    // Assigning replaces the old value whatever its type, so a key can change from text to
    // integer.
    values_[key] = value;
    dirty_ = true;
    return true;
}

bool Preferences::SetFloat(const std::string& key, double value) {
    if (Refused(key, StorageProblem(key, &value, nullptr))) return false;
    values_[key] = value;
    dirty_ = true;
    return true;
}

bool Preferences::SetString(const std::string& key, std::string value) {
    if (Refused(key, StorageProblem(key, nullptr, &value))) return false;
    values_[key] = std::move(value);
    dirty_ = true;
    return true;
}

// Deleting an absent key erases nothing and leaves the flag as it was, so it causes no write.
void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

bool Preferences::Save() {
    // Nothing changed counts as success, which also makes the destructor's call free after an
    // explicit Save.
    if (!dirty_) return true;
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<std::int64_t>(&value))
            values[key] = {{"t", "int"}, {"v", *i}};
        else if (auto* f = std::get_if<double>(&value))
            values[key] = {{"t", "float"}, {"v", *f}};
        else
            values[key] = {{"t", "string"}, {"v", std::get<std::string>(value)}};
    }
    nlohmann::json doc = {{"version", kFormatVersion}, {"values", values}};
    std::string text;
    try {
        text = doc.dump(1);
    } catch (const std::exception& e) {  // a text that is not valid UTF-8
        Log::Error(std::string("Preferences could not be encoded: ") + e.what());
        return false;
    }
    std::string error;
    if (!ReplaceFileDurably(file_, text, error)) {
        Log::Error("Preferences could not be saved: " + error);
        return false;
    }
    // Cleared only after the file is replaced; both failure returns above leave it set, so the
    // next call writes again.
    dirty_ = false;
    return true;
}

}  // namespace platform
