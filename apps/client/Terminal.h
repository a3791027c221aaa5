// The client's terminal front end over the text view of the screen. Once per frame it prints the
// screen when it changed and has settled (unchanged for a moment, so a burst of frames prints one
// screen), prints a line for every finished paid spin of a machine ("Spin N: bet B, won W, balance
// C", the balance after the server's record is in) and the notices it is handed (warnings of the
// log), and runs the commands it is given, one line each:
//   tap NAME      taps the button of that object name or label (case ignored; "Back" also names
//                 "BackButton"), through the hit test, when it is on the screen, reacts and is not
//                 covered. A tap that cannot be made fails at once with the reason and the nearest
//                 names, unless a spin runs or a scene loads: then it waits for that to end and a
//                 moment past it (up to the tap patience in all). The controls of a machine's board
//                 (spin, bet, auto play) wait for a running spin, while an overlay's buttons (a
//                 level-up's "Ok") are tapped at once
//   hold NAME SECONDS  presses the button found as tap finds it, holds it that long (game time) and
//                 releases it over the button: a long press
//   drag NAME DX DY SECONDS  presses the object of that name (or the button of that label) through
//                 the hit test, moves the pointer by (DX, DY) screen pixels in even steps over that
//                 time (game time) and releases it: a flick of a pager or a slider, a scroll
//   type NAME TEXT  types the text into the text field of that object name, found as tap finds a
//                 button (the rest of the line is the text)
//   wait SECONDS  lets that much time pass, and a spin still running end (up to the tap patience
//                 past it) unless a window (a dialog) stands over it: then the window is printed
//   look          prints the screen now
//   help          lists the commands
//   quit          stops
// Blank lines and lines starting with '#' are skipped. Once the input has ended, the run is over as
// soon as no machine is mid-spin, or its spin waits behind a window for a person. Lines may be added
// from another thread (a reader of the standard input); the rest runs on the main thread, with the
// frame loop.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class Engine;
}  // namespace platform

namespace client {

struct Command {
    enum class Kind { None, Tap, Hold, Drag, Type, Wait, Look, Help, Quit, Invalid };
    Kind kind = Kind::None;
    std::string name;    // tap, hold: the button's object name or label; drag: also any object's name
    double seconds = 0;  // wait, hold, drag
    double dx = 0, dy = 0;  // drag: screen pixels
    std::string text;    // type: what is typed into the field
    std::string error;   // invalid: why
};

// One line of input as a command; blank and comment lines are None.
Command ParseCommand(std::string_view line);

// The commands, one line each, as "help" prints them.
extern const char* const kHelpText;

// Whether a typed name names an object or a label: equal ignoring case, or the object's name without
// a trailing "Button" ("back" names "BackButton").
bool NameMatches(std::string_view typed, std::string_view name);
// The names nearest to a typed one that is none of them (fewest edits, ignoring case; a swap of two
// neighbours is one edit), at most three, in the order given; none when nothing is close.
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

    // When strict (a script), a command that cannot be carried out fails the run; otherwise it is
    // reported and the next command runs.
    // The patience bounds how long a tap waits on a busy client; a free-spin chain of a machine with
    // long presentations, on a loaded machine, can keep the board busy for minutes.
    Terminal(platform::Engine& engine, std::ostream& out, bool strict, double tapPatienceSeconds = 300);

    // Thread-safe.
    void AddLine(std::string line);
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
    // The names a tap could use now: the labels and object names of the buttons on the screen.
    std::vector<std::string> TappableNames() const;
    // A spin runs, a scene loads (the loading screen is up, or the first scene awaits the start-up
    // information) or a window comes or goes.
    bool Busy() const;

private:
    void ShowScreenIfChanged();
    void PrintScreen(const std::string& view, const char* what);
    void PrintNotices();
    bool MachineSpinning() const;
    // A window stands over the screen, its entry over.
    bool WindowUp() const;
    // A machine's spin runs and no window stands over it waiting for a person.
    bool SpinGoesOn() const;
    void WatchMachines();
    bool NextCommand();
    // True when the current command is over.
    bool Run();
    bool RunHold(Command& command);
    bool RunDrag(Command& command);
    // A button not found: waits while a spin runs or a scene loads and a moment past it, else
    // reports why with the nearest names. True when the command is over.
    bool WaitOrRefuse(const char* verb, const Command& command, const std::string& why);

    platform::Engine& engine_;
    std::ostream& out_;
    bool strict_;
    double tapPatience_;
    std::string shown_;
    std::string pending_;
    double pendingSince_ = 0;

    std::mutex mutex_;
    std::deque<std::string> lines_;
    std::deque<std::string> notices_;
    bool inputEnded_ = false;

    std::optional<Command> current_;
    double startedAt_ = 0;
    // When a spin or a load was last seen under way.
    double busySeenAt_ = -1e9;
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
