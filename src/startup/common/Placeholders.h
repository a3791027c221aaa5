// Fills the numbered placeholders of a translated text: "{0}" takes the first argument, "{1}" the
// second, and so on. A placeholder without an argument stays as written, so a translation that
// names one too many shows it instead of failing.
#pragma once

#include <string>
#include <vector>

namespace game {

inline std::string FormatPlaceholders(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const auto close = text.find('}', i);
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const auto digits = text.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const auto index = std::stoul(digits);
                    if (index < args.size()) {
                        out += args[index];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace game
