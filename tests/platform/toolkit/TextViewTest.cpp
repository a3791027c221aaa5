// The text view shows what a player would see: canvases in drawing order, windows in stacking order
// with their texts and buttons, nothing hidden, and the same text for the same tree.
#include <gtest/gtest.h>

#include "support/UiTestScene.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/TextView.h"
#include "support/FrameDriver.h"

using namespace platform;
using namespace uitest;

namespace {

Ref<Text> Label(const std::string& name, const Ref<GameObject>& parent, const std::string& text) {
    auto t = Panel(name, parent, {0, 0, 10, 10})->AddComponent<Text>();
    t->SetText(text);
    return t;
}

}  // namespace

TEST(TextView, ShowsVisibleWindowsInStackingOrder) {
    testsupport::FrameDriver frames;
    EXPECT_EQ(RenderTextView(), "");

    // Made top canvas first, so only the sorting order can put it last.
    auto loading = CanvasAt("Loading", 100);
    auto screen = Panel("LoadingScreen", loading->gameObject().ref(), {0, 0, 10, 10});
    Label("Version", screen, "1.4.2-dev (142)");

    auto ui = CanvasAt("UI", 0);
    auto windows = Panel("Windows", ui->gameObject().ref(), {0, 0, 10, 10});
    auto settings = Panel("Settings", windows, {0, 0, 10, 10});
    Label("Title", settings, "<b>Settings</b>");
    ButtonAt("Close", settings, {0, 0, 10, 10}, "X");
    ButtonAt("Logout", settings, {0, 0, 10, 10}, "Log out")->SetInteractable(false);
    auto dialog = Panel("Dialog", windows, {0, 0, 10, 10});
    auto body = Panel("Body", dialog, {0, 0, 10, 10});
    Label("Message", body, "Line one\nline two");
    ButtonAt("Neutral", body, {0, 0, 10, 10}, "Ok");

    // Left out: an inactive subtree, a transparent group, an empty text, a picture.
    auto hidden = Panel("Hidden", windows, {0, 0, 10, 10});
    Label("Secret", hidden, "secret");
    hidden->SetActive(false);
    auto faded = Panel("Faded", windows, {0, 0, 10, 10});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);
    Label("Ghost", faded, "ghost");
    Label("Empty", windows, "");
    ImageAt("Picture", windows, {0, 0, 10, 10});

    // A canvas group that only blocks input keeps its controls visible, marked off.
    auto locked = Panel("Locked", windows, {0, 0, 10, 10});
    locked->AddComponent<CanvasGroup>()->SetInteractable(false);
    ButtonAt("Buy", locked, {0, 0, 10, 10}, "Buy");

    const std::string expected =
        "UI (canvas 0)\n"
        "  Windows\n"
        "    Settings\n"
        "      Title \"Settings\"\n"
        "      Close [X]\n"
        "      Logout [Log out] (off)\n"
        "    Dialog/Body\n"
        "      Message \"Line one\n"
        "        line two\"\n"
        "      Neutral [Ok]\n"
        "    Locked/Buy [Buy] (off)\n"
        "Loading (canvas 100)\n"
        "  LoadingScreen/Version \"1.4.2-dev (142)\"\n";
    EXPECT_EQ(RenderTextView(), expected);
    EXPECT_EQ(RenderTextView(), expected);

    // A nested canvas gets its own section, placed by its own order when it overrides the sorting.
    auto popup = CanvasAt("Popup", 200, settings);
    Label("Tip", popup->gameObject().ref(), "Hello");
    const auto withPopup = RenderTextView();
    EXPECT_NE(withPopup.find("Loading (canvas 100)"), std::string::npos);
    EXPECT_EQ(withPopup.substr(withPopup.size() - std::string("Popup (canvas 200)\n  Tip \"Hello\"\n").size()),
              "Popup (canvas 200)\n  Tip \"Hello\"\n");

    loading->gameObject().SetActive(false);
    EXPECT_EQ(RenderTextView().find("Loading"), std::string::npos);
}

namespace {

class Drawn : public Component, public TextViewContent {
public:
    std::vector<std::string> TextViewLines() const override { return {"| A | B |", "| C | D |"}; }
};

}  // namespace

// Would catch what a component draws left off the screen (or folded into a path), and canvases that
// show nothing printed as empty sections.
TEST(TextView, WritesDrawnLinesUnderTheirObjectAndLeavesEmptyCanvasesOut) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    CanvasAt("Empty", 5);
    auto machine = Panel("Machine", ui->gameObject().ref(), {0, 0, 10, 10});
    Panel("Reels", machine, {0, 0, 10, 10})->AddComponent<Drawn>();
    EXPECT_EQ(RenderTextView(), "UI (canvas 0)\n  Machine/Reels\n    | A | B |\n    | C | D |\n");
}

// Would catch an inline picture left off the printed text, so that a coin prize's second line
// prints empty and a token prize reads like a coin prize.
TEST(TextView, WritesInlinePicturesByTheirNames) {
    testsupport::FrameDriver frames;
    auto ui = CanvasAt("UI", 0);
    auto wheel = Panel("Wheel", ui->gameObject().ref(), {0, 0, 10, 10});
    Label("Coins", wheel, "35K\n<sprite name=\"coin\">");
    Label("Tokens", wheel, "<size=100%><sprite name=token></size> 2");
    Label("Asset", wheel, "<sprite=\"icons\" index=3>!");
    EXPECT_EQ(RenderTextView(),
              "UI (canvas 0)\n"
              "  Wheel\n"
              "    Coins \"35K\n"
              "      :coin:\"\n"
              "    Tokens \":token: 2\"\n"
              "    Asset \":icons:!\"\n");
    // The shown text, which measures and places links, keeps no characters for them.
    auto coins = Label("Plain", wheel, "35K\n<sprite name=\"coin\">");
    EXPECT_EQ(coins->parsedText(), "35K\n");
}
