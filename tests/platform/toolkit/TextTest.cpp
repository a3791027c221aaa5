// Rich text: markup is recognised by tag name and removed from the shown text, links are found under
// a screen point with the fixed metric, and measurement is deterministic.
#include <gtest/gtest.h>

#include "support/UiTestScene.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace uitest;

TEST(RichText, MarkupIsLeftOutOfTheShownText) {
    testsupport::FrameDriver frames;
    auto text = GameObject::Create("t")->AddComponent<Text>();
    struct Case {
        const char* raw;
        const char* shown;
    };
    // Only known tag names count as markup, in either letter case. Brackets around anything else,
    // or a tag that never closes, stay in the shown text as typed.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>Bold</b> and <color=#FF0000>red</color>", "Bold and red"},
        {"<#00ff00>green</color><size=120%>big</size>", "greenbig"},
        {"one<br>two", "one\ntwo"},
        {"a < b > c", "a < b > c"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"<B>case</B>", "case"},
        {"unclosed <b", "unclosed <b"},
        {"", ""},
    };
    // One component serves every case, so each SetText must fully replace what the previous string
    // parsed to, down to the empty one at the end.
    for (auto& c : cases) {
        SCOPED_TRACE(c.raw);
        text->SetText(c.raw);
        EXPECT_EQ(text->parsedText(), c.shown);
        EXPECT_EQ(text->text(), c.raw);
    }
    text->SetRichText(false);
    text->SetText("<b>x</b>");
    EXPECT_EQ(text->parsedText(), "<b>x</b>");
}

TEST(RichText, MeasuresWithTheFixedMetric) {
    testsupport::FrameDriver frames;
    auto text = GameObject::Create("t")->AddComponent<Text>();
    text->SetFontSize(20);
    // The width comes from the longest line, 5 characters against the 2 of "hi"; counting the
    // UTF-8 bytes of é would give 6. The break makes two lines of 20, hence the height of 40.
    text->SetText("<b>héllo</b><br>hi");  // é is one code point
    EXPECT_FLOAT_EQ(text->preferredWidth(), 5 * Text::kAdvance * 20);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
}

TEST(RichText, LinksAreFoundUnderTheTouch) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    auto o = Panel("Terms", ui->gameObject().ref(), {100, 100, 400, 40});
    auto text = o->AddComponent<Text>();
    text->SetFontSize(20);  // 10 pixels a character, lines 20 high from the top (y = 140)
    text->SetText("Read <link=\"terms\">the terms</link> and <link=privacy>privacy</link>");
    // An ASSERT, since the next lines index both entries and must not run on a shorter list.
    ASSERT_EQ(text->links().size(), 2u);
    // Start and length count shown characters, not raw ones: "Read " takes 5 and "the terms" 9.
    EXPECT_EQ(text->links()[0], (TextLink{"terms", "the terms", 5, 9}));
    EXPECT_EQ(text->links()[1].id, "privacy");

    struct Case {
        Vector2 point;
        int link;
    };
    // The line starts at x = 100 and spans y 120 to 140. Link 0 covers characters 5 to 13, x 150
    // to 240; " and " fills the gap up to 290, where link 1 begins. The last three points lie
    // below the line, above it and left of it.
    const Case cases[] = {{{155, 130}, 0}, {{235, 130}, 0}, {{245, 130}, -1}, {{305, 130}, 1},
                          {{155, 115}, -1}, {{155, 141}, -1}, {{95, 130}, -1}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(text->FindIntersectingLink(c.point, nullptr), c.link);
    }
    text->SetAlignment(TextAlignment::Right);  // 26 characters: the line starts at 500 - 260
    // Link 0 now begins 5 characters after 240, at x = 290, so 295 falls on its first character.
    EXPECT_EQ(text->FindIntersectingLink({240 + 55, 130}, nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink({155, 130}, nullptr), -1);
    // At size 0 the characters cover no area, so the lookup must still return -1.
    text->SetFontSize(0);
    EXPECT_EQ(text->FindIntersectingLink({155, 130}, nullptr), -1);
}
