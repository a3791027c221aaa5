// The language files shipped in data/: both load without error, and every key the code asks for by
// name is in both (a missing one would show "<KEY>" to the player).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#include <sstream>

#include "foundation/i18n/I18nParser.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> KeysAskedForInCode() {
    std::set<std::string> keys;
    // Each call with what follows its key: Get takes the key alone, GetOr a text after it.
    const std::pair<std::string, std::string> calls[] = {{"I18n::Get(\"", "\")"}, {"I18n::GetOr(\"", "\","}};
    for (auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(KV_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const auto text = ReadAll(entry.path());
        for (const auto& [call, after] : calls)
            for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                const auto start = at + call.size();
                const auto end = text.find('"', start);
                if (end == std::string::npos || text.compare(end, after.size(), after) != 0) continue;
                auto key = text.substr(start, end - start);
                if (!key.empty() && key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos)
                    keys.insert(std::move(key));
            }
    }
    return keys;
}

}  // namespace

TEST(ShippedTranslations, BothLanguagesLoadAndHoldEveryKeyTheCodeUses) {
    const auto keys = KeysAskedForInCode();
    ASSERT_FALSE(keys.empty());
    for (const char* language : {"en", "pl"}) {
        SCOPED_TRACE(language);
        game::TranslationTable table;
        ASSERT_NO_THROW(game::I18nParser::ParseText(
            ReadAll(std::filesystem::path(KV_DATA_DIR) / "I18n" / (std::string(language) + ".txt")), language, table));
        for (const auto& key : keys) EXPECT_TRUE(table.contains(key)) << "missing key " << key;
    }
}
