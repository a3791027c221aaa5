// The app-wide JSON settings: every JSON text the game writes or reads (request bodies, server
// answers, socket payloads, stored queues) goes through Serialize and Deserialize, so that no call
// site chooses settings of its own. Any failure, malformed text included, is a JsonException, and a
// failed read yields nothing: there is no half-read record. Texts nested deeper than MaxDepth fail.
// Deserialize<T> needs T's parameterless constructor (see JsonAccess in JsonRecord.h).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "foundation/json/JsonRecord.h"

namespace game {

class JsonSettings {
public:
    JsonSettings() = delete;

    static constexpr std::size_t MaxDepth = 512;

    template <class T>
    static std::string Serialize(const T& value) {
        Json json;
        try {
            WriteJson(json, value);
        } catch (const nlohmann::json::exception& e) {
            ThrowFromLibrary(e);
        }
        return Dump(json);
    }

    template <class T>
    static T Deserialize(std::string_view text) {
        const Json json = Parse(text);
        T value = JsonAccess::Construct<T>();
        try {
            ReadJson(json, value);
        } catch (const nlohmann::json::exception& e) {
            ThrowFromLibrary(e);  // from a hand-written JSON form
        }
        return value;
    }

    static Json Parse(std::string_view text);
    // Fails on text members that are not valid UTF-8.
    static std::string Dump(const Json& json);

    // The names of the converters in effect, in the order they apply (for the developer overlay and logs).
    static std::span<const std::string_view> Converters();

    // Our converters are always in effect; this records that the app-wide defaults were set up, as the
    // REST client does once per process. Calling it again changes nothing.
    static void InitializeDefaults();
    static bool DefaultsInstalled();

private:
    [[noreturn]] static void ThrowFromLibrary(const nlohmann::json::exception& e);
};

}  // namespace game
