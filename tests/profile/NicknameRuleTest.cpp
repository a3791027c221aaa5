// The nickname rule of the edit-profile window.
#include <gtest/gtest.h>

#include <string>

#include "foundation/model/NicknameRule.h"
#include "profile/edit/PlayerProfileDataSource.h"

using game::PlayerProfileDataSource;

// Catches a rule that lets spaces, underscores or letters outside A-Z through, or counts the limit
// off by one.
TEST(NicknameRule, WordsOfLettersDigitsAndHyphensJoinedBySingleSpaces) {
    struct Case {
        std::string value;
        bool valid;
    } cases[] = {
        {"Ann-Marie 2", true},
        {"x", true},
        {"ann MARIE-x 77", true},
        {" Ann", false},
        {"Ann ", false},
        {"Ann  Marie", false},
        {"Ann_Marie", false},
        {"Zo\xC3\xAB", false},  // ë
        {"", false},
        {"Ann\tMarie", false},
        {std::string(24, 'a'), true},
        {std::string(25, 'a'), false},
        {"abcdefghij abcdefghij-12", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerProfileDataSource::ValidateNicknameInput(c.value, 24), c.valid) << '"' << c.value << '"';
}

// Catches a pattern run over a pasted text of any size (the matcher's recursion exhausts the stack):
// the length refuses it first.
TEST(NicknameRule, AHugePastedTextIsRefusedByItsLength) {
    std::string pasted;
    for (int i = 0; i < 100'000; ++i) pasted += "ab ";
    pasted += "ab";
    EXPECT_FALSE(PlayerProfileDataSource::ValidateNicknameInput(pasted, 24));
    EXPECT_FALSE(PlayerProfileDataSource::ValidateNicknameInput(std::string(1'000'000, 'a'), 24));
}

// Catches a length counted in bytes: the limit is in UTF-16 code units.
TEST(NicknameRule, LengthCountsUtf16CodeUnits) {
    EXPECT_EQ(game::NicknameRule::Utf16Length("abc"), 3u);
    EXPECT_EQ(game::NicknameRule::Utf16Length("\xC3\xAB"), 1u);          // ë
    EXPECT_EQ(game::NicknameRule::Utf16Length("\xE2\x82\xAC"), 1u);      // €
    EXPECT_EQ(game::NicknameRule::Utf16Length("\xF0\x9F\x98\x80"), 2u);  // an emoji
}
