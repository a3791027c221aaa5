// The headless image load: picture bytes to a texture of the size their header gives.
#include <gtest/gtest.h>

#include "platform/toolkit/ImageConversion.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Text.h"
#include "support/FrameDriver.h"

using platform::LoadImage;
using platform::Texture2D;

namespace {
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}
}  // namespace

// Catches width and height swapped, a JPEG read from a segment that is no frame, and bytes that are
// no picture (an error page, a cut header, a zero size) taken as one.
TEST(ImageConversion, PngAndJpegHeadersGiveTheSizeAndAnythingElseDoesNotLoad) {
    const auto png = Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0x2c, 0, 0, 0, 200, 8, 6});
    // SOI, an APP0 segment of 4 bytes, then a baseline frame of 120 rows by 300 columns.
    const auto jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 'J', 'F', 0xFF, 0xC0, 0, 11, 8, 0, 120, 1, 0x2c, 3, 1, 0x22, 0});
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        int width, height;
    } cases[] = {{"png", png, true, 300, 200},
                 {"jpeg", jpeg, true, 300, 120},
                 {"html", "<html>404</html>", false, 0, 0},
                 {"cut png", png.substr(0, 20), false, 0, 0},
                 {"zero size", Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 0, 0, 0, 0, 9}),
                  false, 0, 0},
                 {"jpeg without frame", Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0, 2}), false, 0, 0}};
    for (const auto& c : cases) {
        Texture2D texture("t", 200, 200);
        EXPECT_EQ(LoadImage(texture, c.bytes), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(texture.width, c.width) << c.name;
            EXPECT_EQ(texture.height, c.height) << c.name;
        } else {
            EXPECT_EQ(texture.width, 200) << c.name;
        }
    }
}

// Catches a typed tag, or a typed end of the escape, read as markup.
TEST(RichTextEscape, TypedMarkupShowsAsTyped) {
    testsupport::FrameDriver frames;
    auto text = platform::GameObject::Create("Text")->AddComponent<platform::Text>();
    for (const std::string typed : {"<color=red>Bob", "a</noparse><b>x", "<<br>>"}) {
        text->SetText("<b>" + platform::EscapeRichText(typed) + "</b>");
        EXPECT_EQ(text->parsedText(), typed);
    }
}
