// Checks that every layer reading JSON (preferences, machine files, server answers) shares: whether
// text is valid UTF-8 (which the JSON library refuses only when writing), and where in a text its
// parse failed, so a refusal can name the value's path. Header-only over nlohmann's JSON types.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// One step from a document to a value inside it: an object member's key or an array index.
struct JsonStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;
};

// "profile.coins", "items[2].type"; empty for the document itself.
inline std::string JsonPathText(const std::vector<JsonStep>& steps) {
    std::string text;
    for (const auto& step : steps) {
        if (step.isIndex) {
            text += "[" + std::to_string(step.index) + "]";
        } else {
            if (!text.empty()) text += '.';
            text += step.key;
        }
    }
    return text;
}

// Where a parse of the text stops: the path of the value being read when the library gave up (the
// library tells what failed but not where, as for a number beyond a double's range, "1e400", which
// it refuses). For the error path only: it parses the text again, following every value.
template <class Json>
std::vector<JsonStep> WhereParseFails(std::string_view text) {
    struct Level {
        JsonStep step;
        bool isArray = false;
    };
    std::vector<Level> levels;
    auto completed = [&levels] {
        if (!levels.empty() && levels.back().isArray) ++levels.back().step.index;
    };
    typename Json::parser_callback_t follow = [&](int, typename Json::parse_event_t event, Json& parsed) {
        using Event = typename Json::parse_event_t;
        switch (event) {
            case Event::object_start: levels.push_back({}); break;
            case Event::array_start: levels.push_back({JsonStep{{}, 0, true}, true}); break;
            case Event::key:
                if (!levels.empty()) levels.back().step.key = parsed.template get<std::string>();
                break;
            case Event::object_end:
            case Event::array_end:
                if (!levels.empty()) levels.pop_back();
                completed();
                break;
            case Event::value: completed(); break;
        }
        return true;  // a discarded container would hide its end from the callback
    };
    try {
        const Json parsed = Json::parse(text.begin(), text.end(), follow);
        (void)parsed;
    } catch (...) {
        std::vector<JsonStep> steps;
        for (const auto& level : levels) steps.push_back(level.step);
        return steps;
    }
    return {};
}

}  // namespace platform
