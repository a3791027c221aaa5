/*
 * Turns JSON text into a Json tree and back, and turns the library's errors into JsonException
 * with the library's tag cut off. Parse scans the nesting depth before it hands the text to the
 * parser, while Dump and the header's templates share the same translation of errors. The one
 * piece of changing state is an atomic flag for the set-up of the defaults, which Parse and Dump
 * do not consult.
 */
#include "foundation/json/JsonSettings.h"

#include <array>
#include <atomic>

#include "platform/json/JsonValues.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 8> kConverters{
    EnumConverter::Name,
    DateTimeConverter::Name,
    ReactiveIntPropertyConverter::Name,
    ReactiveLongPropertyConverter::Name,
    ReactiveStringPropertyConverter::Name,
    ReactiveBoolPropertyConverter::Name,
    ReactiveFloatPropertyConverter::Name,
    ReactiveDoublePropertyConverter::Name,
};

std::atomic<bool> defaultsInstalled{false};

// The library prefixes its texts with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string WithoutLibraryTag(const char* what) {
    // A text without the tag, or without "] " after it, comes back whole.
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        if (const auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// A cheap scan before the parse: brackets outside strings give the depth.
void CheckDepth(std::string_view text) {
    // With MaxDepth at 512, the 512th open bracket still passes and the 513th throws.
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > JsonSettings::MaxDepth)
                    throw JsonException("Malformed JSON: nested deeper than " + std::to_string(JsonSettings::MaxDepth) +
                                        " levels");
                break;
            case ']':
            case '}':
                // A stray closing bracket must not wrap the unsigned depth round to a huge value;
                // the parser rejects such a text afterwards.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
}

}  // namespace

Json JsonSettings::Parse(std::string_view text) {
    CheckDepth(text);
    // out_of_range derives from json::exception, so its handler has to stand first, or the general
    // one would take the error and the path would be lost.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::out_of_range& e) {
        // A number beyond a double's range ("1e400"): the library says what, the path says where.
        JsonException error("Malformed JSON: " + WithoutLibraryTag(e.what()));
        // Prepending puts a step before those already there, so walking from the last step to the
        // first keeps the path in order.
        const auto steps = platform::WhereParseFails<Json>(text);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            if (it->isIndex)
                error.PrependIndex(it->index);
            else
                error.PrependKey(it->key);
        }
        throw error;
    } catch (const nlohmann::json::exception& e) {
        throw JsonException("Malformed JSON: " + WithoutLibraryTag(e.what()));
    }
}

std::string JsonSettings::Dump(const Json& json) {
    try {
        return json.dump();
    } catch (const nlohmann::json::exception& e) {
        throw JsonException("Cannot write JSON: " + WithoutLibraryTag(e.what()));
    }
}

std::span<const std::string_view> JsonSettings::Converters() {
    return kConverters;
}

void JsonSettings::InitializeDefaults() {
    defaultsInstalled.store(true);
}

bool JsonSettings::DefaultsInstalled() {
    return defaultsInstalled.load();
}

void JsonSettings::ThrowFromLibrary(const nlohmann::json::exception& e) {
    throw JsonException(WithoutLibraryTag(e.what()));
}

}  // namespace game
