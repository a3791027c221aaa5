#include "apps/client/Terminal.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "foundation/GameData.h"
#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace client {

namespace {

// A number of seconds, 0 or more.
std::optional<double> ParseSeconds(std::string_view text) {
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0)
        return std::nullopt;
    return seconds;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Rides on a machine's UI and tells of each finished paid spin: once its whole chain is presented and
// the server's record merged, so the balance is the one the header shows.
class SpinLog : public platform::Component {
public:
    using Report = std::function<void(const game::SlotFullResult&)>;
    SpinLog(platform::Ref<game::BaseSlotUI> ui, Report report) : ui_(std::move(ui)), report_(std::move(report)) {}

protected:
    void Awake() override {
        if (!ui_) return;
        ui_->UiEvents()
            .OnRoundCompleted.Subscribe([report = report_](const game::BaseSlotUI::RoundCompletedEvent& event) {
                report(event.first);
            })
            .AddTo(*this);
    }

private:
    platform::Ref<game::BaseSlotUI> ui_;
    Report report_;
};

std::string LabelOf(const platform::Button& button) {
    auto texts = button.gameObject().GetComponentsInChildren<platform::Text>();
    return texts.empty() ? std::string() : texts.front()->text();
}

bool IsWithin(platform::Ref<platform::GameObject> object, const platform::GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object.get() == &ancestor) return true;
    return false;
}

// The controls of a machine's bottom board (spin, bet, auto play).
bool OnMachineBoard(const platform::GameObject& object) {
    for (auto parent = object.parent(); parent; parent = parent->parent())
        if (parent->name() == "Board") return true;
    return false;
}

}  // namespace

Command ParseCommand(std::string_view line) {
    line = Trim(line);
    Command command;
    if (line.empty() || line.front() == '#') return command;
    const auto space = line.find_first_of(" \t");
    const auto verb = line.substr(0, space);
    const auto argument = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
    auto invalid = [&](std::string why) {
        command.kind = Command::Kind::Invalid;
        command.error = std::move(why);
        return command;
    };
    if (verb == "tap") {
        if (argument.empty()) return invalid("tap needs a button's name or label");
        command.kind = Command::Kind::Tap;
        command.name = std::string(argument);
    } else if (verb == "hold") {
        const auto split = argument.find_last_of(" \t");
        const auto seconds = split == std::string_view::npos ? std::nullopt : ParseSeconds(argument.substr(split + 1));
        if (!seconds) return invalid("hold needs a button's name or label and a number of seconds, 0 or more");
        command.kind = Command::Kind::Hold;
        command.name = std::string(Trim(argument.substr(0, split)));
        command.seconds = *seconds;
    } else if (verb == "wait") {
        const auto seconds = ParseSeconds(argument);
        if (!seconds) return invalid("wait needs a number of seconds, 0 or more");
        command.kind = Command::Kind::Wait;
        command.seconds = *seconds;
    } else if (verb == "look" && argument.empty()) {
        command.kind = Command::Kind::Look;
    } else if (verb == "quit" && argument.empty()) {
        command.kind = Command::Kind::Quit;
    } else {
        return invalid("unknown command \"" + std::string(line) +
                       "\" (tap NAME, hold NAME SECONDS, wait SECONDS, look, quit)");
    }
    return command;
}

Terminal::Terminal(platform::Engine& engine, std::ostream& out, bool strict, double tapPatienceSeconds)
    : engine_(engine), out_(out), strict_(strict), tapPatience_(tapPatienceSeconds) {}

void Terminal::AddLine(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
}

void Terminal::EndInput() {
    std::lock_guard lock(mutex_);
    inputEnded_ = true;
}

Terminal::State Terminal::Step() {
    ShowScreenIfChanged();
    WatchMachines();
    // Any number of instant commands per frame, but at most one that waits on frames (a tap acts in
    // the next frame's input phase).
    while (state_ == State::Running) {
        if (!current_ && !NextCommand()) break;
        if (!Run()) break;
        const bool tapped = current_->kind == Command::Kind::Tap || current_->kind == Command::Kind::Hold;
        current_.reset();
        if (tapped) break;
    }
    out_.flush();
    return state_;
}

bool Terminal::NextCommand() {
    std::lock_guard lock(mutex_);
    while (!lines_.empty()) {
        auto command = ParseCommand(lines_.front());
        lines_.pop_front();
        if (command.kind == Command::Kind::None) continue;
        current_ = std::move(command);
        startedAt_ = engine_.time().unscaledTime;
        return true;
    }
    // The run is over with its input, once the last spin it started has ended.
    if (inputEnded_ && !MachineSpinning()) state_ = State::Finished;
    return false;
}

bool Terminal::Run() {
    auto& command = *current_;
    switch (command.kind) {
        case Command::Kind::None:
            return true;
        case Command::Kind::Invalid:
            out_ << "! " << command.error << "\n";
            if (strict_) state_ = State::Failed;
            return true;
        case Command::Kind::Look:
            out_ << "---- look (" << engine_.scenes().ActiveSceneName() << ")\n" << platform::RenderTextView();
            return true;
        case Command::Kind::Quit:
            state_ = State::Finished;
            return true;
        case Command::Kind::Wait:
            return engine_.time().unscaledTime - startedAt_ >= command.seconds;
        case Command::Kind::Hold:
            return RunHold(command);
        case Command::Kind::Tap: {
            std::string why;
            if (auto button = FindTappable(command.name, &why)) {
                out_ << "> tap " << command.name << "\n";
                auto rect = button->gameObject().GetComponent<platform::RectTransform>();
                platform::EventSystem::current().Tap(rect->WorldRect().center());
                return true;
            }
            if (engine_.time().unscaledTime - startedAt_ < tapPatience_) return false;
            out_ << "! tap " << command.name << ": " << why << "\n";
            if (strict_) state_ = State::Failed;
            return true;
        }
    }
    return true;
}

bool Terminal::RunHold(Command& command) {
    auto& pointer = platform::EventSystem::current();
    if (holding_) {
        if (engine_.time().time - heldSince_ < command.seconds) return false;
        pointer.Release();  // the pointer has stayed over the button
        holding_ = false;
        return true;
    }
    std::string why;
    if (auto button = FindTappable(command.name, &why)) {
        out_ << "> hold " << command.name << " " << command.seconds << "\n";
        auto rect = button->gameObject().GetComponent<platform::RectTransform>();
        pointer.Press(rect->WorldRect().center());
        holding_ = true;
        heldSince_ = engine_.time().time;
        return false;
    }
    if (engine_.time().unscaledTime - startedAt_ < tapPatience_) return false;
    out_ << "! hold " << command.name << ": " << why << "\n";
    if (strict_) state_ = State::Failed;
    return true;
}

platform::Ref<platform::Button> Terminal::FindTappable(const std::string& name, std::string* why) const {
    std::string reason = "no such button on the screen";
    for (auto& button : engine_.FindObjectsOfType<platform::Button>()) {
        auto& object = button->gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyRequested()) continue;
        if (object.name() != name && LabelOf(*button) != name) continue;
        auto rect = object.GetComponent<platform::RectTransform>();
        if (!rect) continue;
        if (MachineSpinning() && OnMachineBoard(object)) {
            reason = "the machine's spin has not ended";
            continue;
        }
        if (!button->IsInteractable()) {
            reason = "the button does not react";
            continue;
        }
        auto hit = platform::EventSystem::current().Raycast(rect->WorldRect().center());
        if (IsWithin(hit, object)) return button;
        reason = hit ? "the button is covered by " + hit->name() : "nothing takes a touch at the button";
    }
    if (why) *why = reason;
    return {};
}

bool Terminal::MachineSpinning() const {
    for (auto& ui : engine_.FindObjectsOfType<game::BaseSlotUI>())
        if (ui->IsPlaying) return true;
    return false;
}

void Terminal::ShowScreenIfChanged() {
    auto view = platform::RenderTextView();
    if (view == shown_) return;
    shown_ = std::move(view);
    out_ << "---- frame " << engine_.time().frameCount << " (" << engine_.scenes().ActiveSceneName() << ")\n"
         << shown_;
}

void Terminal::WatchMachines() {
    for (auto& ui : engine_.FindObjectsOfType<game::BaseSlotUI>()) {
        if (ui->gameObject().GetComponent<SpinLog>()) continue;
        ui->gameObject().AddComponent<SpinLog>(ui, [this](const game::SlotFullResult& result) {
            const auto& user = game::GameData::User();
            const std::int64_t balance = user && user->profile ? user->profile->coins.Value() : 0;
            const std::int64_t price = result.PurchasedBonusGame ? result.GamePrice : result.Bet;
            out_ << "Spin " << ++spins_ << ": bet " << price << ", won " << result.WonCoins << ", balance " << balance
                 << "\n";
        });
    }
}

}  // namespace client
