// Links in a rich text open on a tap through the real hit test: the link under the point where the
// press began, looked up with the camera the text's canvas is drawn through (none for an overlay,
// even when the scene has a main camera). The fixed text metric puts each code point 18 pixels wide
// at font size 36, lines 36 high from the top of the rectangle.
#include "foundation/behaviours/OpenHyperlink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/UiTestScene.h"
#include "platform/services/Browser.h"
#include "platform/toolkit/EventSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace uitest;

namespace {

class Hyperlinks : public ::testing::Test {
protected:
    // "Read " is 5 code points (90 px), the link "terms" the next 5.
    Ref<Text> TextOn(const Ref<Canvas>& canvas) {
        auto o = Panel("Legal", canvas->gameObject().ref(), {100, 100, 600, 100});
        auto text = o->AddComponent<Text>();
        text->SetText("Read <link=\"https://example.test/terms\">terms</link> or <link=\"https://example.test/privacy\">privacy</link>");
        o->AddComponent<game::OpenHyperlink>();
        return text;
    }
    void Tap(Vector2 p) {
        EventSystem::current().Tap(p);
        frames.Tick();
    }
    const std::vector<std::string>& Opened() { return frames.engine().Service<Browser>().openedUrls(); }

    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    const Vector2 onTerms{100 + 90 + 9, 190};
    const Vector2 onPrivacy{100 + 14 * 18 + 9, 190};
    const Vector2 besideLinks{100 + 2 * 18, 190};
};

}  // namespace

TEST_F(Hyperlinks, TapOnALinkOpensItsAddress) {
    GameObject::Create("Main")->AddComponent<Camera>()->SetPosition({300, 200, -10});
    TextOn(CanvasAt("UI", 0));
    Tap(onTerms);
    Tap(besideLinks);
    Tap({100 + 90 + 9, 150});  // below the line
    Tap(onPrivacy);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.test/terms", "https://example.test/privacy"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opening URL: https://example.test/privacy"));  // all a desktop can do
}

TEST_F(Hyperlinks, TheLinkWhereThePressBeganCounts) {
    TextOn(CanvasAt("UI", 0));
    auto& input = EventSystem::current();
    input.Press(onTerms);
    input.MoveTo(onPrivacy);
    input.Release();
    frames.Tick();
    input.Press(besideLinks);
    input.MoveTo(onTerms);
    input.Release();
    frames.Tick();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.test/terms"}));
}

TEST_F(Hyperlinks, CameraCanvasIsReadThroughItsCamera) {
    auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetPosition({3, -2, -10});
    auto canvas = CanvasAt("UI", 0);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    TextOn(canvas);
    Tap(onTerms);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.test/terms"}));
}
