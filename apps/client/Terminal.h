// The client's terminal front end over the text view of the screen. Once per frame it prints the
// screen when it changed, prints a line for every finished paid spin of a machine ("Spin N: bet B,
// won W, balance C", the balance after the server's record is in), and runs the commands it is given,
// one line each:
//   tap NAME      taps the button of that object name or label, through the hit test, once it is on
//                 the screen, reacts and is not covered (waiting up to the tap patience for that);
//                 the controls of a machine's board (spin, bet, auto play) also wait for a running
//                 spin to end, while an overlay's buttons (a level-up's "Ok") are tapped at once
//   hold NAME SECONDS  presses the button found as tap finds it, holds it that long (game time) and
//                 releases it over the button: a long press
//   wait SECONDS  lets that much time pass
//   look          prints the screen now
//   quit          stops
// Blank lines and lines starting with '#' are skipped. Once the input has ended, the run is over as
// soon as no machine is mid-spin. Lines may be added from another thread (a
// reader of the standard input); the rest runs on the main thread, with the frame loop.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"

namespace platform {
class Button;
class Engine;
}  // namespace platform

namespace client {

struct Command {
    enum class Kind { None, Tap, Hold, Wait, Look, Quit, Invalid };
    Kind kind = Kind::None;
    std::string name;    // tap, hold: the button's object name or label
    double seconds = 0;  // wait, hold
    std::string error;   // invalid: why
};

// One line of input as a command; blank and comment lines are None.
Command ParseCommand(std::string_view line);

class Terminal {
public:
    enum class State { Running, Finished, Failed };

    // When strict (a script), a command that cannot be carried out fails the run; otherwise it is
    // reported and the next command runs.
    Terminal(platform::Engine& engine, std::ostream& out, bool strict, double tapPatienceSeconds = 60);

    // Thread-safe.
    void AddLine(std::string line);
    void EndInput();

    // Once per frame, after the frame ran.
    State Step();

    // The button a tap of the name would press now: on the screen, reacting and topmost at its centre.
    // None when there is no such button; then `why` (when given) says what is in the way.
    platform::Ref<platform::Button> FindTappable(const std::string& name, std::string* why = nullptr) const;

private:
    void ShowScreenIfChanged();
    bool MachineSpinning() const;
    void WatchMachines();
    bool NextCommand();
    // True when the current command is over.
    bool Run();
    bool RunHold(Command& command);

    platform::Engine& engine_;
    std::ostream& out_;
    bool strict_;
    double tapPatience_;
    std::string shown_;

    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool inputEnded_ = false;

    std::optional<Command> current_;
    double startedAt_ = 0;
    // hold: the press is down since this game time.
    bool holding_ = false;
    double heldSince_ = 0;
    State state_ = State::Running;
    int spins_ = 0;
};

}  // namespace client
