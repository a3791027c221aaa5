// Reads a language file "I18n/{language}" into a key-to-text table. One line per text: the key is
// everything before the first "=", exactly; the text is the rest, without carriage returns or line
// feeds, with each backslash-n turned into a line break. A line that is empty (or holds only the
// carriage return of a CRLF file) is skipped; a duplicated key or another line without "=" fails the
// load, keeping the lines before it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

using TranslationTable = std::unordered_map<std::string, std::string>;

// The failure of one line; its text form is "TranslationLineException: <message>".
class TranslationLineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The failure of a whole load: "Failed to parse translation lines for <b>{0}</b> language.
// (Error at <b>{1}</b> line). {2}." with the language, the line number and the line's failure.
class TranslationParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class I18nParser {
public:
    // Parses the text into table for the named language; throws TranslationParseException.
    static void ParseText(std::string_view text, const std::string& language, TranslationTable& table);
    // Loads the resource "I18n/{language}"; when it is missing, logs "Translation file for language
    // `{0}` not found!" and leaves the table as it is.
    static void ParseLines(const std::string& language, TranslationTable& table);
};

}  // namespace game
