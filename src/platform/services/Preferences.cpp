#include "platform/services/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/Log.h"

namespace platform {

namespace {

constexpr int kFormatVersion = 1;

// Writes all bytes and flushes them to the disk before the rename makes them the file.
bool WriteDurably(const std::filesystem::path& path, const std::string& content, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        auto n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}

}  // namespace

std::filesystem::path Preferences::DefaultPath() {
    if (const char* set = std::getenv("KV_PREFS_PATH"); set && *set) return set;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "kvclient" / "preferences.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "kvclient" / "preferences.json";
    return "preferences.json";
}

Preferences::Preferences(Engine&) : Preferences(DefaultPath()) {}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() { Save(); }

void Preferences::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object())
            throw std::runtime_error("not a preferences document");
        std::map<std::string, Value> loaded;
        for (auto& [key, entry] : doc["values"].items()) {
            if (!entry.is_object()) throw std::runtime_error("entry '" + key + "' is not an object");
            const auto type = entry.value("t", std::string());
            const auto& v = entry.at("v");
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
        auto aside = file_;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(file_, aside, ec);
        if (!ec) quarantined_ = aside;
        Log::Error("Preferences file " + file_.string() + " is unreadable (" + e.what() + "); " +
                   (ec ? "it could not be moved aside, so nothing will be saved over it"
                       : "it was moved to " + aside.string()));
        if (ec) file_ += ".unsaved";  // never overwrite the file we could not read
        values_.clear();
    }
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

std::int64_t Preferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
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

void Preferences::SetInt(const std::string& key, std::int64_t value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, double value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

bool Preferences::Save() {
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
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    auto temp = file_;
    temp += ".tmp";
    std::string error;
    if (!WriteDurably(temp, text, error)) {
        Log::Error("Preferences could not be written to " + temp.string() + ": " + error);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) {
        Log::Error("Preferences could not replace " + file_.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace platform
