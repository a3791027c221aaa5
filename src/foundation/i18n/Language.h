// The game's languages. Their member names are ISO codes and travel as text ("en", "pl"): in the
// "language" preference, the Accept-Language header and the push topics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class Language { en = 0, pl = 1 };

inline std::string LanguageName(Language language) { return language == Language::pl ? "pl" : "en"; }

// The language whose name is exactly the text, or nothing.
inline std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "en") return Language::en;
    if (name == "pl") return Language::pl;
    return std::nullopt;
}

}  // namespace game
