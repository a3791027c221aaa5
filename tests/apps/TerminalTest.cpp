// The client's terminal front end: its command lines, and taps that go through the hit test as a
// finger's would, driven by the test clock.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/client/Terminal.h"
#include "platform/toolkit/Controls.h"
#include "slots/machines/TestCascade/ui/TestCascadeScene.h"
#include "slots/machines/common/MachineSceneFixture.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "support/FrameDriver.h"
#include "support/UiTestScene.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/buttons/KvButton.h"
#include "ui/windows/BaseWindowScript.h"
#include "ui/windows/InputManager.h"

namespace {

using client::Command;

TEST(TerminalCommands, ParsesEachCommandAndRefusesTheRest) {
    struct Case {
        const char* line;
        Command::Kind kind;
        const char* name;
        double seconds;
    };
    const Case cases[] = {
        {"tap Spin", Command::Kind::Tap, "Spin", 0},
        {"  tap   Play as guest \r", Command::Kind::Tap, "Play as guest", 0},
        {"hold Spin 2", Command::Kind::Hold, "Spin", 2},
        {"hold Play as guest 0.5", Command::Kind::Hold, "Play as guest", 0.5},
        {"hold Spin", Command::Kind::Invalid, "", 0},
        {"double-tap Screen", Command::Kind::DoubleTap, "Screen", 0},
        {"double-tap", Command::Kind::Invalid, "", 0},
        {"hold 2", Command::Kind::Invalid, "", 0},
        {"hold Spin -1", Command::Kind::Invalid, "", 0},
        {"wait 2.5", Command::Kind::Wait, "", 2.5},
        {"wait 0", Command::Kind::Wait, "", 0},
        {"look", Command::Kind::Look, "", 0},
        {"quit", Command::Kind::Quit, "", 0},
        {"", Command::Kind::None, "", 0},
        {"   # a comment", Command::Kind::None, "", 0},
        {"tap", Command::Kind::Invalid, "", 0},
        {"wait", Command::Kind::Invalid, "", 0},
        {"wait -1", Command::Kind::Invalid, "", 0},
        {"wait 2s", Command::Kind::Invalid, "", 0},
        {"wait nan", Command::Kind::Invalid, "", 0},
        {"look around", Command::Kind::Invalid, "", 0},
        {"spin", Command::Kind::Invalid, "", 0},
    };
    for (const auto& c : cases) {
        auto command = client::ParseCommand(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_EQ(command.name, c.name) << c.line;
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.error.empty(), c.kind != Command::Kind::Invalid) << c.line;
    }
}

// Would catch the name taking a number, or a negative distance or time accepted the wrong way.
TEST(TerminalCommands, DragTakesANameTwoDistancesAndSeconds) {
    auto drag = client::ParseCommand("drag Promo slider -300 0 0.5");
    EXPECT_EQ(drag.kind, Command::Kind::Drag);
    EXPECT_EQ(drag.name, "Promo slider");
    EXPECT_DOUBLE_EQ(drag.dx, -300);
    EXPECT_DOUBLE_EQ(drag.dy, 0);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    for (const char* line : {"drag", "drag List 10 20", "drag 10 20 1", "drag List 10 x 1", "drag List 10 20 -1"})
        EXPECT_EQ(client::ParseCommand(line).kind, Command::Kind::Invalid) << line;
}

class TerminalTest : public ::testing::Test {
protected:
    TerminalTest() {
        auto canvas = uitest::CanvasAt("UI", 0)->gameObject().ref();
        play = uitest::ButtonAt("PlayButton", canvas, {100, 100, 200, 80}, "Play");
        clicks = uitest::CountClicks(play);
        cover = uitest::ImageAt("Cover", uitest::CanvasAt("Covers", 10)->gameObject().ref(), {0, 0, 1000, 1000});
        frames.Tick();
    }

    // Steps the terminal after each frame until it is no longer running.
    client::Terminal::State Run(client::Terminal& terminal, double seconds) {
        for (double t = 0; t < seconds; t += testsupport::FrameDriver::kDefaultDelta) {
            frames.Tick();
            if (auto state = terminal.Step(); state != client::Terminal::State::Running) return state;
        }
        return client::Terminal::State::Running;
    }

    testsupport::FrameDriver frames;
    platform::Ref<platform::Button> play;
    platform::Ref<platform::Image> cover;
    std::shared_ptr<int> clicks;
    std::ostringstream out;
};

// Would catch a covered button pressed through its cover, or a tap by label or name refused.
TEST_F(TerminalTest, ATapGoesThroughTheHitTestAndPressesByLabelOrName) {
    client::Terminal terminal(frames.engine(), out, false, 5);
    terminal.AddLine("tap Play");
    EXPECT_EQ(Run(terminal, 0.5), client::Terminal::State::Running);
    EXPECT_EQ(*clicks, 0) << "a covered button was pressed";
    EXPECT_NE(out.str().find("! tap Play: the button is covered by Cover"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Cover"), std::string::npos) << "the screen was not printed";

    cover->gameObject().SetActive(false);
    terminal.AddLine("tap Play");
    terminal.AddLine("tap PlayButton");
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 1), client::Terminal::State::Finished);
    EXPECT_EQ(*clicks, 2);
    EXPECT_NE(out.str().find("> tap Play\n"), std::string::npos);
}

TEST_F(TerminalTest, AScriptFailsOnATapItCannotMakeWhileAPersonIsOnlyTold) {
    for (bool strict : {true, false}) {
        out.str("");
        client::Terminal terminal(frames.engine(), out, strict, 1);
        terminal.AddLine("tap Play");
        terminal.AddLine("tap Nothing");
        terminal.AddLine("wait 0.5");
        terminal.EndInput();
        EXPECT_EQ(Run(terminal, 10), strict ? client::Terminal::State::Failed : client::Terminal::State::Finished);
        EXPECT_NE(out.str().find("! tap Play: the button is covered by Cover"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("Nothing: no such button") != std::string::npos, !strict) << out.str();
    }
    cover->gameObject().SetActive(false);
    play->SetInteractable(false);
    client::Terminal terminal(frames.engine(), out, true, 1);
    terminal.AddLine("tap Play");
    EXPECT_EQ(Run(terminal, 3), client::Terminal::State::Failed);
    EXPECT_NE(out.str().find("the button is disabled"), std::string::npos) << out.str();
    EXPECT_EQ(*clicks, 0);
}

// Would catch the text cut at its first blank, a field found under its cover, or no field named.
TEST_F(TerminalTest, TypeFillsTheNamedFieldWithTheRestOfTheLine) {
    auto typed = client::ParseCommand("type CodeInput ab  CD");
    EXPECT_EQ(typed.kind, Command::Kind::Type);
    EXPECT_EQ(typed.name, "CodeInput");
    EXPECT_EQ(typed.text, "ab  CD");
    for (const char* line : {"type", "type CodeInput"})
        EXPECT_EQ(client::ParseCommand(line).kind, Command::Kind::Invalid) << line;

    auto panel = uitest::ImageAt("CodeInput", play->gameObject().parent()->ref(), {400, 100, 300, 80});
    auto field = panel->gameObject().AddComponent<platform::InputField>();
    frames.Tick();
    client::Terminal terminal(frames.engine(), out, true, 1);
    terminal.AddLine("type codeinput ABC");
    EXPECT_EQ(Run(terminal, 3), client::Terminal::State::Failed);
    EXPECT_NE(out.str().find("! type codeinput: the text field is covered by Cover"), std::string::npos) << out.str();
    EXPECT_EQ(field->text(), "");

    cover->gameObject().SetActive(false);
    client::Terminal second(frames.engine(), out, true, 1);
    second.AddLine("type codeinput ABC");
    second.EndInput();
    EXPECT_EQ(Run(second, 1), client::Terminal::State::Finished);
    EXPECT_EQ(field->text(), "ABC");
    EXPECT_NE(std::string(client::kHelpText).find("type NAME TEXT"), std::string::npos);
}

// Would catch an option with blanks cut short, an index taken as a text or a text as an index, an
// unknown option chosen anyway or refused without the options, and an unknown list not named.
TEST_F(TerminalTest, ChoosePicksAnOptionByItsTextOrIndexAndRefusesWhatIsNotThere) {
    auto chosen = client::ParseCommand("choose RoleDropdown Deputy leader");
    EXPECT_EQ(chosen.kind, Command::Kind::Choose);
    EXPECT_EQ(chosen.name, "RoleDropdown");
    EXPECT_EQ(chosen.text, "Deputy leader");
    EXPECT_EQ(client::ParseCommand("choose RoleDropdown").kind, Command::Kind::Invalid);
    EXPECT_NE(std::string(client::kHelpText).find("choose NAME OPTION"), std::string::npos);

    cover->gameObject().SetActive(false);
    auto panel = uitest::ImageAt("RoleDropdown", play->gameObject().parent()->ref(), {400, 100, 300, 80});
    auto list = panel->gameObject().AddComponent<platform::Dropdown>();
    list->AddOptions({"Leader", "Deputy leader", "2"});
    std::vector<int> changes;
    list->onValueChanged().Subscribe([&](int index) { changes.push_back(index); }).AddTo(*list);
    frames.Tick();
    client::Terminal terminal(frames.engine(), out, false, 1);
    for (const char* line : {"choose roledropdown deputy LEADER", "choose RoleDropdown 0", "choose RoleDropdown 2",
                             "choose RoleDropdown Member", "choose RoleDropdown 7", "choose NoSuchList Leader"})
        terminal.AddLine(line);
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 5), client::Terminal::State::Finished);
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2})) << "a text first, then an index";
    EXPECT_NE(out.str().find("! choose RoleDropdown: no option \"Member\" (options: 0 Leader, 1 Deputy leader, 2 2)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("no option \"7\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("! choose NoSuchList: no such drop-down list on the screen"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("<2> (Leader | Deputy leader | 2)"), std::string::npos) << "the list on the screen\n" << out.str();
}

// A hold is a press through the hit test, kept down as long as asked and released over the button:
// long enough, it is a long press and no click; shorter, a click.
TEST_F(TerminalTest, HoldPressesTheButtonForThatLongAndReleasesOverIt) {
    cover->gameObject().SetActive(false);
    auto object = uitest::Panel("Spin", play->gameObject().parent(), {400, 100, 200, 80});
    object->AddComponent<platform::Image>();
    auto listener = object->AddComponent<game::ButtonLongPressListener>();
    auto spin = object->AddComponent<game::KvButton>();
    auto spinClicks = uitest::CountClicks(spin);
    int longPresses = 0;
    listener->OnLongPress().Subscribe([&](platform::Unit) { ++longPresses; });
    frames.Tick();

    client::Terminal terminal(frames.engine(), out, true, 1);
    terminal.AddLine("hold Spin 2");
    terminal.AddLine("hold Spin 0.5");
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 1.8), client::Terminal::State::Running);
    EXPECT_EQ(longPresses, 1);
    EXPECT_TRUE(listener->IsHolding) << "still held at 1.8 s";
    EXPECT_EQ(Run(terminal, 2), client::Terminal::State::Finished);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(*spinClicks, 1) << "the long press's release is no click; the short hold's is";
    EXPECT_NE(out.str().find("> hold Spin 2\n"), std::string::npos);
}

// A drag presses the object through the hit test, moves in even steps over its time and releases:
// a scroll view's content follows it; a covered object is refused.
TEST_F(TerminalTest, DragMovesThePointerInEvenStepsFromThePressedObject) {
    auto view = uitest::Panel("List", play->gameObject().parent(), {400, 100, 200, 100});
    view->AddComponent<platform::Image>();
    auto scroll = view->AddComponent<platform::ScrollRect>();
    auto content = uitest::Place(platform::GameObject::Create("Rows", view), {0, -300, 200, 400});
    scroll->SetContent(content);
    frames.Tick();

    client::Terminal refused(frames.engine(), out, true, 1);
    refused.AddLine("drag List 0 100 0.5");
    EXPECT_EQ(Run(refused, 3), client::Terminal::State::Failed);
    EXPECT_NE(out.str().find("! drag List: the object is covered by Cover"), std::string::npos) << out.str();

    cover->gameObject().SetActive(false);
    client::Terminal terminal(frames.engine(), out, true, 1);
    terminal.AddLine("drag List 0 100 0.5");
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 0.25), client::Terminal::State::Running);
    EXPECT_TRUE(platform::EventSystem::current().pointerHeld());
    EXPECT_NEAR(content->anchoredPosition().y, -300 + 100 * 0.25 / 0.5, 100.0 / 30 * 2) << "about halfway";
    EXPECT_EQ(Run(terminal, 1), client::Terminal::State::Finished);
    EXPECT_FALSE(platform::EventSystem::current().pointerHeld());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -200);
    EXPECT_NE(out.str().find("> drag List 0 100 0.5\n"), std::string::npos);
}

// A drop presses the piece, moves onto the target's centre in held steps and releases there; a target
// or a piece that is not on the screen is refused and nothing is pressed.
TEST_F(TerminalTest, DropReleasesThePieceOnTheTargetsCentreOrSaysWhatIsMissing) {
    cover->gameObject().SetActive(false);
    auto piece = uitest::ImageAt("Token_100", play->gameObject().parent(), {400, 100, 100, 60});
    auto target = uitest::ImageAt("RedArea", play->gameObject().parent(), {600, 400, 300, 100});
    frames.Tick();
    for (const char* line : {"drop Token_100 Nowhere", "drop Token_7 RedArea"}) {
        client::Terminal refused(frames.engine(), out, true, 1);
        refused.AddLine(line);
        EXPECT_EQ(Run(refused, 3), client::Terminal::State::Failed) << line;
        EXPECT_FALSE(platform::EventSystem::current().pointerHeld());
    }
    EXPECT_NE(out.str().find("! drop Token_100: nothing of that name on the screen to drop onto"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("! drop Token_7: "), std::string::npos) << out.str();

    client::Terminal terminal(frames.engine(), out, true, 1);
    terminal.AddLine("drop Token_100 RedArea");
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 0.1), client::Terminal::State::Running);
    EXPECT_TRUE(platform::EventSystem::current().pointerHeld()) << "the press is held while it moves";
    EXPECT_EQ(Run(terminal, 1), client::Terminal::State::Finished);
    EXPECT_FALSE(platform::EventSystem::current().pointerHeld());
    const auto at = platform::EventSystem::current().pointerPosition();
    EXPECT_FLOAT_EQ(at.x, 750);
    EXPECT_FLOAT_EQ(at.y, 450);
    EXPECT_NE(out.str().find("> drop Token_100 RedArea\n"), std::string::npos);
    EXPECT_EQ(client::ParseCommand("drop Token_100").kind, Command::Kind::Invalid);
    EXPECT_EQ(client::ParseCommand("drop").kind, Command::Kind::Invalid);
}

// Would catch a button below its list's visible part refused (or pressed through the list's mask)
// instead of scrolled to, or a list that cannot scroll to it left unnamed.
TEST_F(TerminalTest, ATapScrollsItsButtonIntoTheListsViewOrNamesTheList) {
    cover->gameObject().SetActive(false);
    auto view = uitest::Panel("Offers", play->gameObject().parent(), {400, 100, 200, 100});
    view->AddComponent<platform::Image>();
    view->AddComponent<platform::RectMask2D>();
    auto scroll = view->AddComponent<platform::ScrollRect>();
    auto content = uitest::Place(platform::GameObject::Create("Rows", view), {0, -300, 200, 400});
    scroll->SetContent(content);
    auto last = uitest::ButtonAt("LastPack", content->gameObject().ref(), {0, 0, 200, 50}, "$4.99");
    auto lastClicks = uitest::CountClicks(last);
    frames.Tick();

    for (bool vertical : {false, true}) {
        scroll->SetVertical(vertical);
        out.str("");
        client::Terminal terminal(frames.engine(), out, true, 1);
        terminal.AddLine("tap $4.99", "shop.txt:2");
        terminal.EndInput();
        EXPECT_EQ(Run(terminal, 1), vertical ? client::Terminal::State::Finished : client::Terminal::State::Failed);
        EXPECT_EQ(*lastClicks, vertical ? 1 : 0);
        if (vertical)
            EXPECT_NE(out.str().find("> tap $4.99\n  (scrolled the list Offers to it)"), std::string::npos) << out.str();
        else
            EXPECT_NE(out.str().find("! shop.txt:2: tap $4.99: the button is in the list Offers, which cannot scroll to show it"),
                      std::string::npos)
                << out.str();
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "scrolled to its end, as far as a drag goes";
}

TEST_F(TerminalTest, WaitLetsTimePassAndQuitStopsAtOnce) {
    client::Terminal terminal(frames.engine(), out, true);
    terminal.AddLine("wait 2");
    terminal.AddLine("quit");
    terminal.AddLine("tap Play");
    EXPECT_EQ(Run(terminal, 1.5), client::Terminal::State::Running);
    EXPECT_EQ(Run(terminal, 1), client::Terminal::State::Finished);
    EXPECT_EQ(out.str().find("> tap"), std::string::npos);
}

}  // namespace

namespace {

// Would catch names matched with their case, a "Button" name not reachable by its stem, and
// suggestions that are far off or repeated.
TEST(TerminalNames, MatchIgnoringCaseAndSuggestTheNearest) {
    EXPECT_TRUE(client::NameMatches("spin", "Spin"));
    EXPECT_TRUE(client::NameMatches("back", "BackButton"));
    EXPECT_TRUE(client::NameMatches("BACKBUTTON", "BackButton"));
    EXPECT_FALSE(client::NameMatches("Button", "Button2"));
    EXPECT_FALSE(client::NameMatches("", ""));
    EXPECT_FALSE(client::NameMatches("Spi", "Spin"));

    const std::vector<std::string> names{"Spin", "spin", "Auto", "Bet", "Lobby", "Settings"};
    EXPECT_EQ(client::NearestNames("Spni", names), std::vector<std::string>{"Spin"});
    EXPECT_EQ(client::NearestNames("setings", names), std::vector<std::string>{"Settings"});
    EXPECT_TRUE(client::NearestNames("Quests", names).empty());
    // The name typed is the one that failed: never offered back, in any case or as its stem.
    EXPECT_EQ(client::NearestNames("Back", {"Back", "back", "BackButton", "Bakc"}), std::vector<std::string>{"Bakc"});
}

// Would catch markup shown raw on a terminal or in a file, or plain angle brackets eaten.
TEST(TerminalRichText, BecomesTerminalStylesOrIsLeftOut) {
    struct Case {
        const char* text;
        const char* plain;
        const char* styled;
    };
    const Case cases[] = {
        {"<color=green>RESULT WON: 5</color>", "RESULT WON: 5", "\x1b[32mRESULT WON: 5\x1b[0m"},
        {"<b>bold</b> and <i>it</i>", "bold and it", "\x1b[1mbold\x1b[0m and \x1b[3mit\x1b[0m"},
        {"<color=#FF0000>red <b>bold</b></color>", "red bold", "\x1b[91mred \x1b[1mbold\x1b[0m\x1b[91m\x1b[0m"},
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<unknown>tag", "<unknown>tag", "<unknown>tag"},
        {"one<br>two", "one\ntwo", "one\ntwo"},
        {"<color=nonsense>x</color>", "x", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client::RichTextForTerminal(c.text, false), c.plain) << c.text;
        EXPECT_EQ(client::RichTextForTerminal(c.text, true), c.styled) << c.text;
    }
}

// Would catch a screen printed at every frame of a burst of changes instead of once it settles.
TEST_F(TerminalTest, AScreenIsPrintedOnceItHasSettled) {
    client::Terminal terminal(frames.engine(), out, true);
    auto label = play->gameObject().GetComponentsInChildren<platform::Text>().front();
    for (int i = 0; i < 30; ++i) {
        label->SetText("Play " + std::to_string(i));
        frames.Tick();
        terminal.Step();
    }
    Run(terminal, 1);
    const auto text = out.str();
    std::size_t screens = 0;
    for (auto at = text.find("---- frame"); at != std::string::npos; at = text.find("---- frame", at + 1)) ++screens;
    EXPECT_EQ(screens, 1u) << text;
    EXPECT_NE(text.find("[Play 29]"), std::string::npos) << text;
}

// Would catch a window with a ticking countdown printed anew every second, or a changed figure that
// is no countdown (a balance, a bet) taken for one and left unprinted.
TEST_F(TerminalTest, ATickingCountdownPrintsNoNewScreenButOtherFiguresDo) {
    client::Terminal terminal(frames.engine(), out, true);
    auto label = play->gameObject().GetComponentsInChildren<platform::Text>().front();
    const auto screens = [&] {
        const auto text = out.str();
        std::size_t n = 0;
        for (auto at = text.find("---- frame"); at != std::string::npos; at = text.find("---- frame", at + 1)) ++n;
        return n;
    };
    label->SetText("Free in 59min 59s");
    Run(terminal, 1);
    ASSERT_EQ(screens(), 1u) << out.str();
    for (const char* tick : {"Free in 59min 58s", "Free in 59min 02s", "Free in 3min 40s"}) {
        label->SetText(tick);
        Run(terminal, 1);
        EXPECT_EQ(screens(), 1u) << tick << "\n" << out.str();
    }
    for (const char* change : {"150,000", "Bet 200", "x5", "Avatar 2"}) {
        label->SetText(change);
        const auto before = screens();
        Run(terminal, 1);
        EXPECT_EQ(screens(), before + 1) << change << "\n" << out.str();
    }
}

// Would catch a window printed again for a change beneath it that nobody sees, and a window's closing
// that leaves the changed screen under it unprinted.
TEST_F(TerminalTest, AChangeUnderAWindowPrintsOnlyOnceTheWindowCloses) {
    client::Terminal terminal(frames.engine(), out, true);
    auto label = play->gameObject().GetComponentsInChildren<platform::Text>().front();
    platform::GameObject::Create("InputManager")->AddComponent<game::InputManager>();
    auto dialog = uitest::ButtonAt("Dialog", uitest::CanvasAt("Windows", 20)->gameObject().ref(), {0, 0, 1000, 1000}, "Close");
    dialog->gameObject().AddComponent<game::BaseWindowScript>();
    Run(terminal, 1);
    const auto printed = out.str().size();
    ASSERT_NE(out.str().find("Dialog"), std::string::npos) << out.str();
    label->SetText("Play again");
    Run(terminal, 1);
    EXPECT_EQ(out.str().size(), printed) << out.str().substr(printed);
    dialog->gameObject().SetActive(false);
    Run(terminal, 1);
    EXPECT_NE(out.str().find("[Play again]", printed), std::string::npos) << out.str().substr(printed);
}

// Would catch a mistyped or refused tap that holds the input for the whole patience, and a "help"
// that lists nothing.
TEST_F(TerminalTest, ATapThatCannotBeMadeFailsAtOnceWithTheNearestNames) {
    cover->gameObject().SetActive(false);
    client::Terminal terminal(frames.engine(), out, false, 60);
    terminal.AddLine("help");
    terminal.AddLine("tap Paly");
    terminal.AddLine("tap play");
    terminal.EndInput();
    EXPECT_EQ(Run(terminal, 0.5), client::Terminal::State::Finished);
    EXPECT_NE(out.str().find("tap NAME"), std::string::npos);
    EXPECT_NE(out.str().find("! tap Paly: no such button on the screen (did you mean Play?)"), std::string::npos) << out.str();
    EXPECT_EQ(*clicks, 1);
}

// A failed spin leaves the machine mid-spin behind the error dialog: the terminal must treat that
// screen as settled rather than wait for the spin's end.
class TerminalOnAMachine : public machinescenes::MachineSceneTest {
protected:
    // Taps Spin on the test cascade, whose spin the server answers 500, then runs the lines; bounded
    // by game time well short of the patience, real time only keeping a fault from hanging.
    client::Terminal::State RunAfterAFailedSpin(const std::vector<std::string>& lines, bool strict) {
        server.On("POST", "/rest/slot/spin", testsupport::Reply::Status(500, R"({"message":"down","hash":"h1"})"));
        Load(game::RegisterTestCascadeScene, game::kTestCascadeSceneName);
        if (!scene) return client::Terminal::State::Failed;
        client::Terminal terminal(frames.engine(), out, strict, 300);
        terminal.AddLine("tap Spin");
        for (const auto& line : lines) terminal.AddLine(line);
        terminal.EndInput();
        const double start = frames.engine().time().unscaledTime;
        auto state = client::Terminal::State::Running;
        frames.TickUntil(
            [&] {
                state = terminal.Step();
                return state != client::Terminal::State::Running || frames.engine().time().unscaledTime - start > 30;
            },
            std::chrono::seconds(60), 1.0 / 30);
        return state;
    }

    std::ostringstream out;
};

// Catches a wait that outlasts a failed spin: a wait for the spin's end would take the whole patience
// and end the run without the dialog.
TEST_F(TerminalOnAMachine, AWaitAfterAFailedSpinEndsWithTheDialogPrinted) {
    EXPECT_EQ(RunAfterAFailedSpin({"wait 5"}, true), client::Terminal::State::Finished) << out.str();
    EXPECT_NE(out.str().find("Something went wrong. Please try again."), std::string::npos) << out.str();
    EXPECT_TRUE(scene->SlotUI->IsPlaying);  // still behind the dialog: the run did not wait for it
}

// Catches a mistyped tap behind the dialog waiting the whole patience, as if the spin behind it were
// about to end.
TEST_F(TerminalOnAMachine, AMistypedTapBehindAFailedSpinsDialogIsRefusedAtOnce) {
    EXPECT_EQ(RunAfterAFailedSpin({"wait 5", "tap NoSuchButton"}, false), client::Terminal::State::Finished)
        << out.str();
    EXPECT_NE(out.str().find("! tap NoSuchButton:"), std::string::npos) << out.str();
}

// Would catch the terminal not reaching a machine's screen, a tap of it that spins for a player who does
// not play with the screen, or a double tap that makes no double click.
TEST_F(TerminalOnAMachine, TapScreenSpinsForAPlayerWhoPlaysWithTheScreenAndDoubleTapSpeedsTheSpinUp) {
    // The spin's answer carries the player's settings, as the server keeps them.
    server.On("POST", "/rest/slot/spin",
              testsupport::Reply::Ok(R"({"userResponse":{"id":42,"profile":{"id":42,"coins":987654,"level":10},)"
                                     R"("misc":{},"notificationSettings":{},"gameSettings":{"playingWithTheScreen":true}},)"
                                     R"("safe":null,"quest":null,"treasureMapFreeSpinAdded":false})"));
    Load(game::RegisterTestCascadeScene, game::kTestCascadeSceneName);
    ASSERT_TRUE(scene);
    client::Terminal terminal(frames.engine(), out, true, 300);
    auto run = [&](const char* line, const std::function<bool()>& done) {
        terminal.AddLine(line);
        return frames.TickUntil(
            [&] {
                terminal.Step();
                return done();
            },
            std::chrono::seconds(60), 1.0 / 30);
    };
    const auto spinLines = [&] {
        const auto text = out.str();
        int n = 0;
        for (auto at = text.find("\nSpin "); at != std::string::npos; at = text.find("\nSpin ", at + 1)) ++n;
        return n;
    };
    ASSERT_TRUE(run("tap Screen", [&] { return out.str().find("> tap Screen") != std::string::npos; })) << out.str();
    frames.Advance(1);
    EXPECT_FALSE(scene->Controller().DuringSpin()) << "the setting is off";

    game::GameData::User()->gameSettings->playingWithTheScreen = true;
    ASSERT_TRUE(run("tap Screen", [&] { return spinLines() == 1 && !scene->SlotUI->IsPlaying; })) << out.str();
    EXPECT_EQ(platform::Time::timeScale(), 1);
    bool fast = false;
    ASSERT_TRUE(run("double-tap Screen", [&] {
        fast = fast || platform::Time::timeScale() > 1.5;
        return spinLines() == 2 && !scene->SlotUI->IsPlaying;
    })) << out.str();
    EXPECT_TRUE(fast);
    EXPECT_NE(out.str().find("> double-tap Screen"), std::string::npos);
}

}  // namespace
