/*
 * Turns a language resource into table entries line by line. ParseLines fetches the text,
 * ParseText splits it and counts the lines, and ParseLine adds one entry or throws; ParseText
 * rethrows that failure with the language and line number. Entries go straight into the caller's
 * table, so those read before a failure stay.
 */
#include "foundation/i18n/I18nParser.h"

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

namespace game {

namespace {

std::string CleanText(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    // Real line breaks are dropped before the escapes are turned into new ones, which would
    // otherwise be removed as well.
    for (char c : raw)
        if (c != '\r' && c != '\n') text.push_back(c);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end is kept. Backslashes cannot be escaped: two of them and an n
        // give one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void ParseLine(std::string_view line, TranslationTable& table) {
    auto eq = line.find('=');
    if (eq == std::string_view::npos) {
        // A CRLF file's blank line holds a lone carriage return: it is as blank as an empty line.
        if (line.empty() || line == "\r") return;
        throw TranslationLineException("'=' not found");
    }
    // Only the first "=" splits: "a=b=c" gives key "a" and text "b=c".
    std::string key(line.substr(0, eq));
    // emplace would silently keep the old text for a known key, so the duplicate is checked first.
    // Keys already in the caller's table count too.
    if (table.contains(key)) throw TranslationLineException("Found duplicated key '" + key + "'");
    table.emplace(std::move(key), CleanText(line.substr(eq + 1)));
}

}  // namespace

void I18nParser::ParseText(std::string_view text, const std::string& language, TranslationTable& table) {
    std::size_t start = 0;
    int number = 1;
    while (true) {
        auto end = text.find('\n', start);
        auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        try {
            ParseLine(line, table);
        } catch (const TranslationLineException& e) {
            throw TranslationParseException("Failed to parse translation lines for <b>" + language +
                                            "</b> language. (Error at <b>" + std::to_string(number) +
                                            "</b> line). TranslationLineException: " + e.what() + ".");
        }
        // Text ending in a line feed yields one last empty line, which ParseLine skips.
        if (end == std::string_view::npos) break;
        start = end + 1;
        ++number;
    }
}

void I18nParser::ParseLines(const std::string& language, TranslationTable& table) {
    auto text = platform::Engine::Current().Service<platform::Resources>().LoadText("I18n/" + language);
    if (!text) {
        platform::Log::Error("Translation file for language `" + language + "` not found!");
        return;
    }
    ParseText(*text, language, table);
}

}  // namespace game
