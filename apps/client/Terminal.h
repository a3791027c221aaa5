// The client's terminal front end over the text view of the screen. Once per frame it prints what
// changed on the screen once it has settled (unchanged for a moment, so a burst of frames, a win's
// count and its lines, prints one screen): the top-most window that changed, or else the parts of the
// scene that changed (a machine's reels and board), under the header (balance, level, back); a new
// scene prints whole. Rows of short items share lines up to the terminal's width. It prints a line
// for every paid spin once its round is booked ("Spin N: bet B, won W, balance C", the balance after
// that round, before auto play's next bet leaves it) and the notices it is handed (warnings of the
// log), and runs the commands it is given, one line each:
//   tap NAME      taps the button of that object name or label (case ignored; "Back" also names
//                 "BackButton"; "LIST/NAME" the one inside the part named or titled LIST), through the
//                 hit test, when it is on the screen, reacts and is not covered. A button outside the
//                 visible part of its list is scrolled into view first, as a drag would. A tap that
//                 cannot be made fails at once with the reason (the dialog over it, the list that
//                 cannot show it, a tutorial holding the screen) and the nearest other names, unless a
//                 spin runs or a scene loads: then it waits for that to end and a moment past it (up to
//                 the tap patience in all). The controls of a machine's board (spin, bet) and its
//                 screen ("Screen", which spins for a player who plays with the screen) wait for a
//                 running spin, while an overlay's buttons (a level-up's "Ok") are tapped at once, and
//                 so are the spin button in its stop state ("Stop") and the auto-play button while
//                 auto play runs: they end it, the spin under way finishing
//   double-tap NAME  taps the button found as tap finds it, then again at the same point in the next
//                 frame, inside a double click's interval, through the hit test as a finger would
//                 ("double-tap Screen" spins and speeds the spin up)
//   hold NAME SECONDS  presses the button found as tap finds it, holds it that long (game time) and
//                 releases it over the button: a long press ("hold Spin 2" starts auto play)
//   drag NAME DX DY SECONDS  presses the object of that name (or the button of that label) through
//                 the hit test, moves the pointer by (DX, DY) screen pixels in even steps over that
//                 time (game time) and releases it: a flick of a pager or a slider, a scroll
//   drop NAME TARGET  presses the object found as drag finds it, moves the pointer over a few frames
//                 onto the centre of the object named TARGET (names matched as tap matches them)
//                 and releases it there: a token dropped on a table's area ("drop Token_100 RedArea")
//   type NAME TEXT  types the text into the text field of that object name, found as tap finds a
//                 button (the rest of the line is the text)
//   wait SECONDS  lets that much time pass, and a spin still running end (up to the tap patience
//                 past it) unless a window (a dialog) stands over it, or auto play runs (it never
//                 ends by itself): then the screen is printed
//   look          prints the top-most window, or the scene, under the header; "look all" the whole
//                 screen, every canvas, unshortened
//   help          lists the commands
//   quit          stops
// Commands are carried out between frames, so one typed while auto play runs acts at once. Blank lines
// and lines starting with '#' are skipped. A line may carry where it came from ("demo.txt:3"), which
// then heads its error. Once the input has ended, the run is over as soon as no machine is mid-spin,
// or its spin waits behind a window for a person, or auto play runs. Lines may be added from another
// thread (a reader of the standard input); the rest runs on the main thread, with the frame loop.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/toolkit/Geometry.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class Dropdown;
class Engine;
}  // namespace platform

namespace client {

struct Command {
    enum class Kind { None, Tap, DoubleTap, Hold, Drag, Drop, Type, Choose, Wait, Look, Help, Quit, Invalid, Link };
    Kind kind = Kind::None;
    bool all = false;    // look: the whole screen
    std::string origin;  // where the line came from ("FILE:LINE"), when known
    std::string name;    // tap, double-tap, hold: the button's object name or label; drag: also any object's name
    double seconds = 0;  // wait, hold, drag
    double dx = 0, dy = 0;  // drag: screen pixels
    std::string text;    // type: what is typed into the field; choose: the option's text or index; drop: the
                         // target; link: the link
    std::string error;   // invalid: why
};

// One line of input as a command; blank and comment lines are None.
Command ParseCommand(std::string_view line);

// The commands, one line each, as "help" prints them.
extern const char* const kHelpText;

// Whether a typed name names an object or a label: equal ignoring case, or the object's name without
// a trailing "Button" ("back" names "BackButton").
bool NameMatches(std::string_view typed, std::string_view name);
// The names nearest to a typed one (fewest edits, ignoring case; a swap of two neighbours is one
// edit), at most three, in the order given; none when nothing is close. A name the typed one names
// (the same but for case, or its "Button" stem) is never offered: it is the one that failed.
std::vector<std::string> NearestNames(std::string_view typed, const std::vector<std::string>& names);

// A text with rich-text markup as the terminal shows it: with styles, bold and italic become the
// terminal's and a colour the nearest of its 16; without, the markup is left out. Angle brackets that
// are no markup stay as written.
std::string RichTextForTerminal(std::string_view text, bool styles);

class Terminal {
public:
    enum class State { Running, Finished, Failed };

    // A tap waits this long past the end of a spin or a scene load for its button.
    static constexpr double kTapGraceSeconds = 2;
    // A changed screen is printed once it has stood this long unchanged.
    static constexpr double kSettleSeconds = 0.25;
    // A screen unchanged this long while a spin goes on waits for a person, and is printed.
    static constexpr double kAwaitingSeconds = 2.0;

    // When strict (a script), a command that cannot be carried out fails the run; otherwise it is
    // reported and the next command runs.
    // The patience bounds how long a tap waits on a busy client; a free-spin chain of a machine with
    // long presentations, on a loaded machine, can keep the board busy for minutes.
    Terminal(platform::Engine& engine, std::ostream& out, bool strict, double tapPatienceSeconds = 300);

    // The columns a printed line may fill (a terminal's width); 0 writes one item a line.
    void SetWidth(std::size_t columns) { width_ = columns; }
    // Prints the prompt ("> ") whenever it waits for a line, for a person at the keyboard, whose typed
    // line the terminal echoes: the commands are then not echoed again.
    void SetPrompt(bool prompt) { prompt_ = prompt; }

    // Thread-safe. The origin ("FILE:LINE") heads the command's errors.
    void AddLine(std::string line, std::string origin = {});
    void EndInput();
    // A line printed as it is at the next step (a warning of the log, say).
    void AddNotice(std::string line);

    // Once per frame, after the frame ran.
    State Step();

    // The button a tap of the name would press now: on the screen, reacting and topmost at its centre.
    // None when there is no such button; then `why` (when given) says what is in the way.
    platform::Ref<platform::Button> FindTappable(const std::string& name, std::string* why = nullptr) const;
    // The object a drag of the name would press now: a button as a tap finds it, else an active
    // object of that name on the screen that nothing else covers at its centre.
    platform::Ref<platform::GameObject> FindDraggable(const std::string& name, std::string* why = nullptr) const;
    // The text field a type of the name would fill now: on the screen, reacting, named (its object's
    // name) as a tap names a button.
    platform::Ref<platform::InputField> FindTypeable(const std::string& name, std::string* why = nullptr) const;
    // The live, interactable drop-down list of that name that takes a touch at its centre.
    platform::Ref<platform::Dropdown> FindChoosable(const std::string& name, std::string* why = nullptr) const;
    // The names a tap could use now: the labels and object names of the buttons on the screen.
    std::vector<std::string> TappableNames() const;
    // A spin runs (not auto play's, which never ends by itself), a scene loads (the loading screen is
    // up, or the first scene awaits the start-up information) or a window comes or goes.
    bool Busy() const;
    bool BusyForATap() const;

private:
    struct Part {
        std::string key;  // the canvas and the path, with the number of the path's earlier namesakes
        std::string canvas;
        std::string label;
        platform::Ref<platform::GameObject> object;
        std::string text;
    };
    // The header over a scene (balance, level, back); a window; the developer overlay's corner.
    static bool IsHeader(const Part& part);
    static bool IsWindow(const Part& part);
    static bool IsOverlay(const Part& part);
    std::vector<Part> Parts() const;
    static std::string Signature(const std::vector<Part>& parts);
    void ShowScreenIfChanged();
    // Prints what changed since the last print (everything on a new scene), or with `look` the
    // top-most window or the scene.
    void PrintScreen(const std::vector<Part>& parts, const char* what);
    // Prints the chosen parts (none when `what` is null: the screen is only taken as seen) and keeps
    // the whole screen as the one shown.
    void PrintParts(const std::vector<const Part*>& parts, const std::vector<Part>& all, const char* what);
    // The screen the next command acts on, printed when it differs from the last print.
    void PrintIfChanged();
    void PrintNotices();
    // Output of the terminal's own: the prompt is cleared first, and shown again when idle.
    std::ostream& Out();
    void ShowPrompt();
    // "! ORIGIN: " or "! " heading a command's error.
    std::string ErrorHead(const Command& command) const;
    bool MachineSpinning() const;
    bool AutoPlaying() const;
    // A tutorial's input mask is up: the screen takes only what the tutorial points at.
    bool TutorialHolds() const;
    // The game tutorial runs (the scene's buttons stay off but for the one it points at), or its mask is up.
    bool TutorialUnderWay() const;
    // Why a disabled button or field takes no tap, naming the tutorial while it holds the screen.
    std::string DisabledReason(const char* what) const;
    // A window stands over the screen, its entry over.
    bool WindowUp() const;
    // A machine's spin runs and no window stands over it waiting for a person.
    bool SpinGoesOn() const;
    void WatchMachines();
    bool NextCommand();
    // True when the current command is over.
    bool Run();
    bool RunDoubleTap(Command& command);
    platform::Vector2 TapReached(const char* verb, const Command& command, platform::Button& button);
    bool RunHold(Command& command);
    bool RunDrag(Command& command);
    bool RunDrop(Command& command);
    // The dragging press's next step toward (dx, dy) from where it went down; true once released.
    bool StepDrag(const Command& command);
    void BeginDrag(platform::Vector2 from);
    // The object a drop onto the name would end on: active, of that name, its centre on the screen.
    platform::Ref<platform::GameObject> FindDropTarget(const std::string& name, std::string* why) const;
    // Chooses the option in the list; an unknown option is refused with the options there are.
    bool RunChoose(const Command& command);
    // The button a tap or a hold of the name presses, scrolled into view first when only its list's
    // visible part keeps it from the touch; none (and why) when it cannot be reached.
    platform::Ref<platform::Button> Reach(const std::string& name, std::string& why);
    platform::Ref<platform::Button> FindButton(const std::string& name, std::string* why,
                                               platform::Ref<platform::Button>* offList) const;
    // A button not found: waits while a spin runs or a scene loads and a moment past it, else
    // reports why with the nearest names. True when the command is over.
    bool WaitOrRefuse(const char* verb, const Command& command, const std::string& why);

    platform::Engine& engine_;
    std::ostream& out_;
    bool strict_;
    double tapPatience_;
    std::size_t width_ = 160;
    bool prompt_ = false;
    bool promptShown_ = false;
    // The screen as last printed, part by part, and the scene it was on; the screen waiting to settle.
    std::vector<Part> shownParts_;
    std::string shown_;
    std::string shownScene_;
    std::string pending_;
    double pendingSince_ = 0;
    // What settled during a spin, printed with the spin's line.
    std::vector<Part> heldParts_;
    // Said after the command's echo: the list a button was scrolled into view in.
    std::string scrolledTo_;

    std::mutex mutex_;
    std::deque<std::pair<std::string, std::string>> lines_;
    std::deque<std::string> notices_;
    bool inputEnded_ = false;

    std::optional<Command> current_;
    double startedAt_ = 0;
    // When a spin or a load was last seen under way.
    double busySeenAt_ = -1e9;
    // double-tap: the first tap is made, at this point.
    bool secondTapDue_ = false;
    float secondTapX_ = 0, secondTapY_ = 0;
    // hold: the press is down since this game time.
    bool holding_ = false;
    double heldSince_ = 0;
    // drag: the press is down since this game time, from this point; the last step has been made.
    bool dragging_ = false;
    double dragSince_ = 0;
    float dragFromX_ = 0, dragFromY_ = 0;
    bool dragAtEnd_ = false;
    State state_ = State::Running;
    int spins_ = 0;
    int tutorialSpins_ = 0;
};

}  // namespace client
