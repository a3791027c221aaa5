#include "apps/client/Terminal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "foundation/GameData.h"
#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeepLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/ScrollRect.h"
#include "platform/toolkit/Text.h"
#include "platform/toolkit/TextView.h"
#include "foundation/extensions/ScrollRectExtensions.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/board/AutoPlayButton.h"
#include "slots/presentation/board/KVSlotSpinButton.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "lobby/TutorialHooks.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/tutorial/ScreenDarkeningController.h"
#include "ui/windows/BaseWindowScript.h"

namespace client {

namespace {

// A screen with the developer overlay's frame-rate counter blanked: the counter follows the host's
// frame times, so it changes nearly every frame and would keep any screen from settling.
std::string WithoutFrameRate(std::string view) {
    static constexpr std::string_view kCounter = "FPS: ";
    for (auto at = view.find(kCounter); at != std::string::npos; at = view.find(kCounter, at + kCounter.size())) {
        auto end = at + kCounter.size();
        while (end < view.size() && std::isdigit(static_cast<unsigned char>(view[end]))) ++end;
        view.erase(at + kCounter.size(), end - at - kCounter.size());
    }
    return view;
}

// The screen with every countdown's figures blanked ("13h 37min" reads "#h #min"): a timer ticking
// over is no change to print, or a window with a seconds countdown would print every second.
std::string WithoutCountdowns(const std::string& text) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(text[i]) || (i > 0 && alnum(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        auto end = i;
        while (end < text.size() && digit(text[end])) ++end;
        auto unitEnd = end;
        while (unitEnd < text.size() && std::islower(static_cast<unsigned char>(text[unitEnd]))) ++unitEnd;
        const std::string_view unit(text.data() + end, unitEnd - end);
        const bool countdown = (unit == "m" || unit == "d" || unit == "h" || unit == "min" || unit == "s") &&
                               (unitEnd == text.size() || !alnum(text[unitEnd]));
        if (countdown) {
            out += '#';
            out += unit;
            i = unitEnd;
        } else {
            out.append(text, i, end - i);
            i = end;
        }
    }
    return out;
}

// A number of seconds, 0 or more.
std::optional<double> ParseSeconds(std::string_view text) {
    double seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0)
        return std::nullopt;
    return seconds;
}

// Any finite number.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edits from one text to the other, ignoring case; a swap of two neighbours counts as one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const auto x = Lower(a), y = Lower(b);
    std::vector<std::vector<std::size_t>> d(x.size() + 1, std::vector<std::size_t>(y.size() + 1));
    for (std::size_t i = 0; i <= x.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= y.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i)
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t cost = x[i - 1] == y[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[x.size()][y.size()];
}

// Rides on a machine's UI and tells of each finished paid spin: once its whole chain is presented and
// the server's record merged, so the balance is the one the header shows. Auto play starts its next
// spin, and takes its price, in the same round-completed event, before this report: the report is
// handed that price to add back.
class SpinLog : public platform::Component {
public:
    using Report = std::function<void(const game::SlotFullResult&, std::int64_t nextCharge)>;
    SpinLog(platform::Ref<game::BaseSlotUI> ui, Report report) : ui_(std::move(ui)), report_(std::move(report)) {}

protected:
    void Awake() override {
        if (!ui_) return;
        ui_->UiEvents()
            .OnSpinStarted.Subscribe([this](const game::SlotFullResult& started) { charged_ = started.GamePrice; })
            .AddTo(*this);
        ui_->UiEvents()
            .OnRoundCompleted.Subscribe([this](const game::BaseSlotUI::RoundCompletedEvent& event) {
                report_(event.first, ui_ && ui_->IsPlaying ? charged_ : 0);
            })
            .AddTo(*this);
    }

private:
    platform::Ref<game::BaseSlotUI> ui_;
    Report report_;
    // The price of the spin started last.
    std::int64_t charged_ = 0;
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

// The machine's screen as a button: a tap spins, so it waits for a running spin as the board does.
bool IsMachineScreen(const platform::Button& button) {
    for (auto& scene : platform::Engine::Current().FindObjectsOfType<game::SlotMachineScene>())
        if (scene->screenSpinButton.get() == &button) return true;
    return false;
}

// The spin button showing its stop face: a press ends auto play.
bool InStopState(const platform::Button& button) {
    auto spin = button.gameObject().GetComponent<game::KVSlotSpinButton>();
    return spin && spin->CurrentMode() == game::SpinButtonMode::AUTO_SPINS;
}

// The board's controls that end auto play: the spin button in its stop state, the auto-play button.
bool StopsAutoPlay(const platform::GameObject& object) {
    auto button = object.GetComponent<platform::Button>();
    return (button && InStopState(*button)) || object.GetComponent<game::AutoPlayButton>();
}

// The scroll view whose content holds the object, the nearest one.
platform::Ref<platform::ScrollRect> ListOf(platform::GameObject& object) {
    for (auto parent = object.parent(); parent; parent = parent->parent()) {
        auto list = parent->GetComponent<platform::ScrollRect>();
        if (!list || !list->isActiveAndEnabled() || !list->content()) continue;
        if (IsWithin(object.ref(), list->content()->gameObject())) return list;
    }
    return {};
}

// A finger reaches only the screen: a list's viewport may reach past its edge.
bool OnScreen(platform::Vector2 point) {
    return platform::Rect{0, 0, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())}
        .Contains(point);
}

bool InView(const platform::ScrollRect& list, platform::Vector2 point) {
    auto view = list.viewport();
    return view && view->WorldRect().Contains(point) && OnScreen(point);
}

// The window an object is part of, or none.
platform::Ref<game::BaseWindowScript> WindowOf(platform::Ref<platform::GameObject> object) {
    for (; object; object = object->parent())
        if (auto window = object->GetComponent<game::BaseWindowScript>()) return window;
    return {};
}

// A window's title as shown (a text named so on the window or its panel, not one of a list's
// headings deeper down), else its object's name.
std::string TitleOf(const game::BaseWindowScript& window) {
    const auto& root = window.gameObject();
    for (auto& text : root.GetComponentsInChildren<platform::Text>()) {
        int depth = 0;
        for (auto o = text->gameObject().parent(); o && o.get() != &root; o = o->parent()) ++depth;
        if (depth <= 1 && text->enabled() && Lower(text->gameObject().name()).find("title") != std::string::npos &&
            !text->text().empty())
            return RichTextForTerminal(text->text(), false);
    }
    return root.name();
}

// Why an object is not the one a touch at its centre reaches: the dialog open over it, the tutorial's
// mask, or whatever else the hit test finds first.
std::string CoveredBy(platform::GameObject& object, const platform::Ref<platform::GameObject>& hit, const char* what) {
    if (auto window = WindowOf(hit); window && window != WindowOf(object.ref()))
        return "a dialog is open: " + TitleOf(*window) + "; close it first";
    for (auto parent = hit; parent; parent = parent->parent())
        if (parent->GetComponent<game::ScreenDarkeningController>())
            return std::string("the ") + what + " is covered by the tutorial's mask: the tutorial holds the screen";
    return std::string("the ") + what + " is covered by " + hit->name();
}

// How deep in the tree the nearest part above the object is that is named `part` or shows it as a
// text (a list's title): the deeper, the closer the part holds the object; -1 when none is.
int DepthOfPart(const platform::GameObject& object, const std::string& part) {
    auto depthOf = [](platform::Ref<platform::GameObject> o) {
        int depth = 0;
        for (; o; o = o->parent()) ++depth;
        return depth;
    };
    for (auto parent = object.parent(); parent; parent = parent->parent()) {
        if (NameMatches(part, parent->name())) return depthOf(parent);
        for (auto& text : parent->GetComponentsInChildren<platform::Text>())
            if (NameMatches(part, RichTextForTerminal(text->text(), false))) return depthOf(parent);
    }
    return -1;
}

}  // namespace

const char* const kHelpText =
    "Commands:\n"
    "  tap NAME      tap the button of that label or name (case ignored); LIST/NAME: the one in that list;\n"
    "                a button out of its list's view is scrolled to; tap Stop ends auto play; tap Screen\n"
    "                spins when the game setting to play with the screen is on\n"
    "  double-tap NAME  tap the button twice inside a double click (double-tap Screen: a spin, fast)\n"
    "  hold NAME SECONDS  press the button that long: a long press (hold Spin 2 starts auto play)\n"
    "  drag NAME DX DY SECONDS  press the object, move by DX, DY pixels over that time, release\n"
    "  drop NAME TARGET  press the object, move it onto the object named TARGET, release it there\n"
    "                (drop Token_100 RedArea bets a token of 100 on red)\n"
    "  type NAME TEXT  type the text into the field of that name (case ignored)\n"
    "  choose NAME OPTION  choose in the drop-down list of that name the option of that text (case\n"
    "                ignored) or index (from 0)\n"
    "  wait SECONDS  let that much time pass, and a spin still running end (not auto play)\n"
    "  link URL      open the running game with that link, as a phone does (the partner game's link)\n"
    "  look          print the top-most window, or the scene, under the header\n"
    "  look all      print the whole screen\n"
    "  help          list the commands\n"
    "  quit          stop\n";

bool NameMatches(std::string_view typed, std::string_view name) {
    const auto a = Lower(typed), b = Lower(name);
    if (a.empty()) return false;
    if (a == b) return true;
    constexpr std::string_view suffix = "button";
    return b.size() > suffix.size() && b.ends_with(suffix) && b.substr(0, b.size() - suffix.size()) == a;
}

std::vector<std::string> NearestNames(std::string_view typed, const std::vector<std::string>& names) {
    // Close enough: at most a third of the typed name's letters (and at least one, at most three).
    const std::size_t limit = std::clamp<std::size_t>(typed.size() / 3, 1, 3);
    std::size_t best = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> nearest;
    for (const auto& name : names) {
        if (name.empty() || NameMatches(typed, name) || NameMatches(name, typed)) continue;
        const auto distance = EditDistance(typed, name);
        if (distance > limit || distance > best) continue;
        if (distance < best) nearest.clear();
        best = distance;
        if (std::none_of(nearest.begin(), nearest.end(), [&](const std::string& n) { return Lower(n) == Lower(name); }))
            nearest.push_back(name);
    }
    if (nearest.size() > 3) nearest.resize(3);
    return nearest;
}

namespace {

struct Rgb {
    int r, g, b;
};

// The terminal's 16 colours, as most terminals show them, with their codes.
constexpr std::array<std::pair<Rgb, int>, 16> kTerminalColours{{
    {{0, 0, 0}, 30},       {{205, 0, 0}, 31},     {{0, 205, 0}, 32},     {{205, 205, 0}, 33},
    {{0, 0, 238}, 34},     {{205, 0, 205}, 35},   {{0, 205, 205}, 36},   {{229, 229, 229}, 37},
    {{127, 127, 127}, 90}, {{255, 0, 0}, 91},     {{0, 255, 0}, 92},     {{255, 255, 0}, 93},
    {{92, 92, 255}, 94},   {{255, 0, 255}, 95},   {{0, 255, 255}, 96},   {{255, 255, 255}, 97},
}};

std::optional<Rgb> ParseColour(std::string value) {
    value = Lower(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    static const std::pair<const char*, Rgb> named[] = {
        {"black", {0, 0, 0}},       {"white", {255, 255, 255}}, {"red", {255, 0, 0}},       {"green", {0, 128, 0}},
        {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},  {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},
        {"cyan", {0, 255, 255}},    {"magenta", {255, 0, 255}}, {"grey", {128, 128, 128}},  {"gray", {128, 128, 128}},
        {"lime", {0, 255, 0}},      {"brown", {165, 42, 42}},   {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}},
    };
    for (const auto& [name, rgb] : named)
        if (value == name) return rgb;
    if (value.empty() || value.front() != '#') return std::nullopt;
    auto hex = value.substr(1);
    if (hex.size() == 3 || hex.size() == 4) hex = std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const char* first = hex.data() + 2 * i;
        auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

int NearestTerminalColour(Rgb colour) {
    int best = 37;
    long bestDistance = std::numeric_limits<long>::max();
    for (const auto& [rgb, code] : kTerminalColours) {
        const long dr = rgb.r - colour.r, dg = rgb.g - colour.g, db = rgb.b - colour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = code;
        }
    }
    return best;
}

}  // namespace

std::string RichTextForTerminal(std::string_view text, bool styles) {
    static const std::array<std::string_view, 14> kMarkup{"b",    "i",   "u",     "s",    "color", "size", "link",
                                                          "br",   "alpha", "mark", "sup",  "sub",   "font", "material"};
    std::string out;
    // The open styles, innermost last, as escape codes.
    std::vector<std::pair<std::string, std::string>> open;
    auto reapply = [&] {
        out += "\x1b[0m";
        for (const auto& [tag, code] : open) out += code;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(text[i]);
            continue;
        }
        auto body = text.substr(i + 1, close - i - 1);
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const auto equals = body.find('=');
        const auto name = Lower(body.substr(0, equals));
        const auto value = equals == std::string_view::npos ? std::string() : std::string(body.substr(equals + 1));
        if (std::find(kMarkup.begin(), kMarkup.end(), name) == kMarkup.end()) {
            out.push_back(text[i]);
            continue;
        }
        i = close;
        if (name == "br") {
            out.push_back('\n');
            continue;
        }
        if (!styles) continue;
        if (closing) {
            auto it = std::find_if(open.rbegin(), open.rend(), [&](const auto& style) { return style.first == name; });
            if (it == open.rend()) continue;
            open.erase(std::next(it).base());
            reapply();
            continue;
        }
        std::string code;
        if (name == "b") code = "\x1b[1m";
        if (name == "i") code = "\x1b[3m";
        if (name == "u") code = "\x1b[4m";
        if (name == "color")
            if (auto rgb = ParseColour(value)) code = "\x1b[" + std::to_string(NearestTerminalColour(*rgb)) + "m";
        if (code.empty()) continue;
        open.emplace_back(name, code);
        out += code;
    }
    if (styles && !open.empty()) out += "\x1b[0m";
    return out;
}

Command ParseCommand(std::string_view line) {
    line = Trim(line);
    Command command;
    if (line.empty() || line.front() == '#') return command;
    const auto space = line.find_first_of(" \t");
    const auto verbText = Lower(line.substr(0, space));
    const std::string_view verb = verbText;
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
    } else if (verb == "double-tap") {
        if (argument.empty()) return invalid("double-tap needs a button's name or label");
        command.kind = Command::Kind::DoubleTap;
        command.name = std::string(argument);
    } else if (verb == "hold") {
        const auto split = argument.find_last_of(" \t");
        const auto seconds = split == std::string_view::npos ? std::nullopt : ParseSeconds(argument.substr(split + 1));
        if (!seconds) return invalid("hold needs a button's name or label and a number of seconds, 0 or more");
        command.kind = Command::Kind::Hold;
        command.name = std::string(Trim(argument.substr(0, split)));
        command.seconds = *seconds;
    } else if (verb == "drag") {
        // The last three words are the numbers; the name is what comes before them.
        std::string_view rest = argument;
        std::optional<double> numbers[3];
        for (int i = 2; i >= 0; --i) {
            const auto split = rest.find_last_of(" \t");
            if (split == std::string_view::npos) break;
            numbers[i] = i == 2 ? ParseSeconds(rest.substr(split + 1)) : ParseNumber(rest.substr(split + 1));
            rest = Trim(rest.substr(0, split));
        }
        if (!numbers[0] || !numbers[1] || !numbers[2] || rest.empty())
            return invalid("drag needs an object's name or label, two distances in pixels and a number of seconds, 0 or more");
        command.kind = Command::Kind::Drag;
        command.name = std::string(rest);
        command.dx = *numbers[0];
        command.dy = *numbers[1];
        command.seconds = *numbers[2];
    } else if (verb == "drop") {
        const auto split = argument.find_last_of(" \t");
        if (argument.empty() || split == std::string_view::npos)
            return invalid("drop needs an object's name or label and the name of the object to drop it on");
        command.kind = Command::Kind::Drop;
        command.name = std::string(Trim(argument.substr(0, split)));
        command.text = std::string(Trim(argument.substr(split + 1)));
        command.seconds = 0.3;
    } else if (verb == "type") {
        const auto split = argument.find_first_of(" \t");
        if (argument.empty() || split == std::string_view::npos)
            return invalid("type needs a text field's name and the text to type");
        command.kind = Command::Kind::Type;
        command.name = std::string(argument.substr(0, split));
        command.text = std::string(Trim(argument.substr(split)));
    } else if (verb == "choose") {
        const auto split = argument.find_first_of(" \t");
        if (argument.empty() || split == std::string_view::npos)
            return invalid("choose needs a drop-down list's name and an option's text or index");
        command.kind = Command::Kind::Choose;
        command.name = std::string(argument.substr(0, split));
        command.text = std::string(Trim(argument.substr(split)));
    } else if (verb == "wait") {
        const auto seconds = ParseSeconds(argument);
        if (!seconds) return invalid("wait needs a number of seconds, 0 or more");
        command.kind = Command::Kind::Wait;
        command.seconds = *seconds;
    } else if (verb == "link") {
        if (argument.empty()) return invalid("link needs the link to open the game with");
        command.kind = Command::Kind::Link;
        command.text = std::string(argument);
    } else if (verb == "look" && (argument.empty() || Lower(argument) == "all")) {
        command.kind = Command::Kind::Look;
        command.all = !argument.empty();
    } else if (verb == "help" && argument.empty()) {
        command.kind = Command::Kind::Help;
    } else if (verb == "quit" && argument.empty()) {
        command.kind = Command::Kind::Quit;
    } else {
        return invalid("unknown command \"" + std::string(line) +
                       "\" (tap NAME, double-tap NAME, hold NAME SECONDS, drag NAME DX DY SECONDS, drop NAME TARGET, type NAME TEXT, "
                       "choose NAME OPTION, wait SECONDS, link URL, look, look all, help, quit)");
    }
    return command;
}

Terminal::Terminal(platform::Engine& engine, std::ostream& out, bool strict, double tapPatienceSeconds)
    : engine_(engine), out_(out), strict_(strict), tapPatience_(tapPatienceSeconds) {}

void Terminal::AddLine(std::string line, std::string origin) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(std::move(line), std::move(origin));
}

void Terminal::EndInput() {
    std::lock_guard lock(mutex_);
    inputEnded_ = true;
}

void Terminal::AddNotice(std::string line) {
    std::lock_guard lock(mutex_);
    notices_.push_back(std::move(line));
}

std::ostream& Terminal::Out() {
    if (promptShown_) {
        // The prompt's line is taken over; a person's half-typed line stays in the input.
        out_ << "\r\x1b[K";
        promptShown_ = false;
    }
    return out_;
}

void Terminal::ShowPrompt() {
    if (!prompt_ || promptShown_ || state_ != State::Running) return;
    out_ << "> ";
    promptShown_ = true;
}

std::string Terminal::ErrorHead(const Command& command) const {
    return command.origin.empty() ? "! " : "! " + command.origin + ": ";
}

void Terminal::PrintNotices() {
    std::deque<std::string> notices;
    {
        std::lock_guard lock(mutex_);
        notices.swap(notices_);
    }
    for (const auto& notice : notices) Out() << notice << "\n";
}

Terminal::State Terminal::Step() {
    if (BusyForATap()) busySeenAt_ = engine_.time().unscaledTime;
    ShowScreenIfChanged();
    PrintNotices();
    WatchMachines();
    // Any number of instant commands per frame, but at most one that waits on frames (a tap acts in
    // the next frame's input phase).
    while (state_ == State::Running) {
        if (!current_ && !NextCommand()) break;
        if (!Run()) break;
        const bool tapped = current_->kind == Command::Kind::Tap || current_->kind == Command::Kind::DoubleTap ||
                            current_->kind == Command::Kind::Hold || current_->kind == Command::Kind::Drag ||
                            current_->kind == Command::Kind::Drop;
        current_.reset();
        if (tapped) break;
    }
    if (!current_) {
        std::lock_guard lock(mutex_);
        if (lines_.empty() && !inputEnded_) ShowPrompt();
    }
    out_.flush();
    return state_;
}

bool Terminal::NextCommand() {
    std::lock_guard lock(mutex_);
    while (!lines_.empty()) {
        auto command = ParseCommand(lines_.front().first);
        command.origin = std::move(lines_.front().second);
        lines_.pop_front();
        if (command.kind == Command::Kind::None) continue;
        current_ = std::move(command);
        startedAt_ = engine_.time().unscaledTime;
        return true;
    }
    // The run is over with its input, once the last spin it started has ended or stands behind a
    // window that waits for a person; auto play is left running.
    if (inputEnded_ && (!SpinGoesOn() || AutoPlaying())) {
        state_ = State::Finished;
        // The last screen, even when it had no time to settle.
        PrintIfChanged();
    }
    return false;
}

void Terminal::PrintIfChanged() {
    auto parts = Parts();
    if (Signature(parts) != shown_) PrintScreen(parts, "frame");
}

bool Terminal::Run() {
    auto& command = *current_;
    switch (command.kind) {
        case Command::Kind::None:
            return true;
        case Command::Kind::Invalid:
            Out() << ErrorHead(command) << command.error << "\n";
            if (strict_) state_ = State::Failed;
            return true;
        case Command::Kind::Look:
            if (command.all) {
                const auto view = platform::RenderTextView();
                Out() << "---- look all " << engine_.time().frameCount << " (" << engine_.scenes().ActiveSceneName() << ")\n"
                      << view;
            } else {
                PrintScreen(Parts(), "look");
            }
            return true;
        case Command::Kind::Help:
            Out() << kHelpText;
            return true;
        case Command::Kind::Link:
            // The link is outside input: the game's own rule checks it, as it checks a phone's.
            engine_.Service<platform::DeepLinks>().Activate(command.text);
            return true;
        case Command::Kind::Quit:
            state_ = State::Finished;
            return true;
        case Command::Kind::Wait: {
            // Past the time, a spin still running (a free-spin chain, say) is waited for too, so the
            // next command does not cut its presentation short; the patience bounds that. A spin
            // behind a window (a failed spin's dialog, a bonus game's choice) goes on only once a
            // person answers it, and auto play only once it is stopped: that is the next command's
            // to do, on the screen printed now.
            const double waited = engine_.time().unscaledTime - startedAt_;
            if (waited < command.seconds) return false;
            if (MachineSpinning() && (WindowUp() || AutoPlaying())) {
                PrintIfChanged();
                return true;
            }
            return !MachineSpinning() || waited >= command.seconds + tapPatience_;
        }
        case Command::Kind::DoubleTap:
            return RunDoubleTap(command);
        case Command::Kind::Hold:
            return RunHold(command);
        case Command::Kind::Drag:
            return RunDrag(command);
        case Command::Kind::Drop:
            return RunDrop(command);
        case Command::Kind::Type: {
            std::string why;
            if (auto field = FindTypeable(command.name, &why)) {
                if (!prompt_) Out() << "> type " << command.name << " " << command.text << "\n";
                field->Type(command.text);
                return true;
            }
            return WaitOrRefuse("type", command, why);
        }
        case Command::Kind::Choose:
            return RunChoose(command);
        case Command::Kind::Tap: {
            std::string why;
            if (auto button = Reach(command.name, why)) {
                TapReached("tap", command, *button);
                return true;
            }
            return WaitOrRefuse("tap", command, why);
        }
    }
    return true;
}

bool Terminal::WaitOrRefuse(const char* verb, const Command& command, const std::string& why) {
    // While a spin runs or a scene loads, and a moment past it, the button may yet come.
    const double now = engine_.time().unscaledTime;
    if (BusyForATap()) busySeenAt_ = now;
    if (now - busySeenAt_ < kTapGraceSeconds && now - startedAt_ < tapPatience_) return false;
    auto& out = Out();
    out << ErrorHead(command) << verb << " " << command.name << ": " << why;
    if (auto nearest = NearestNames(command.name, TappableNames()); !nearest.empty()) {
        out << " (did you mean ";
        for (std::size_t i = 0; i < nearest.size(); ++i)
            out << (i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ") << nearest[i];
        out << "?)";
    }
    out << "\n";
    if (strict_) state_ = State::Failed;
    return true;
}

// Prints the screen the tap is made on, settled or not, and the command, then taps the button's centre.
platform::Vector2 Terminal::TapReached(const char* verb, const Command& command, platform::Button& button) {
    PrintIfChanged();
    if (!prompt_) Out() << "> " << verb << " " << command.name << "\n";
    Out() << scrolledTo_;
    scrolledTo_.clear();
    const auto centre = button.gameObject().GetComponent<platform::RectTransform>()->WorldRect().center();
    platform::EventSystem::current().Tap(centre);
    return centre;
}

bool Terminal::RunDoubleTap(Command& command) {
    auto& pointer = platform::EventSystem::current();
    if (secondTapDue_) {
        // At the first tap's point, whatever now lies there: the hit test decides, as for a finger.
        pointer.Tap({secondTapX_, secondTapY_});
        secondTapDue_ = false;
        return true;
    }
    std::string why;
    if (auto button = Reach(command.name, why)) {
        const auto centre = TapReached("double-tap", command, *button);
        secondTapDue_ = true;
        secondTapX_ = centre.x;
        secondTapY_ = centre.y;
        return false;
    }
    return WaitOrRefuse("double-tap", command, why);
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
    if (auto button = Reach(command.name, why)) {
        if (!prompt_) Out() << "> hold " << command.name << " " << command.seconds << "\n";
        Out() << scrolledTo_;
        scrolledTo_.clear();
        auto rect = button->gameObject().GetComponent<platform::RectTransform>();
        pointer.Press(rect->WorldRect().center());
        holding_ = true;
        heldSince_ = engine_.time().time;
        return false;
    }
    return WaitOrRefuse("hold", command, why);
}

bool Terminal::StepDrag(const Command& command) {
    auto& pointer = platform::EventSystem::current();
    if (dragAtEnd_) {
        pointer.Release();  // in the frame after the last step, so the last step is a held movement
        dragging_ = false;
        return true;
    }
    const double elapsed = engine_.time().time - dragSince_;
    const double t = command.seconds > 0 ? std::min(1.0, elapsed / command.seconds) : 1.0;
    pointer.MoveTo({dragFromX_ + static_cast<float>(command.dx * t), dragFromY_ + static_cast<float>(command.dy * t)});
    dragAtEnd_ = t >= 1;
    return false;
}

platform::Ref<platform::GameObject> Terminal::FindDropTarget(const std::string& name, std::string* why) const {
    for (auto& rect : engine_.FindObjectsOfType<platform::RectTransform>()) {
        auto& object = rect->gameObject();
        if (object.activeInHierarchy() && !object.IsDestroyRequested() && NameMatches(name, object.name())) return object.ref();
    }
    if (why) *why = "nothing of that name on the screen to drop onto";
    return {};
}

bool Terminal::RunDrop(Command& command) {
    if (dragging_) return StepDrag(command);
    std::string why;
    auto object = FindDraggable(command.name, &why);
    auto target = object ? FindDropTarget(command.text, &why) : platform::Ref<platform::GameObject>();
    if (!object || !target) return WaitOrRefuse("drop", command, why);
    if (!prompt_) Out() << "> drop " << command.name << " " << command.text << "\n";
    const auto from = object->GetComponent<platform::RectTransform>()->WorldRect().center();
    const auto to = target->GetComponent<platform::RectTransform>()->WorldRect().center();
    command.dx = to.x - from.x;
    command.dy = to.y - from.y;
    BeginDrag(from);
    return false;
}

void Terminal::BeginDrag(platform::Vector2 from) {
    platform::EventSystem::current().Press(from);
    dragging_ = true;
    dragAtEnd_ = false;
    dragSince_ = engine_.time().time;
    dragFromX_ = from.x;
    dragFromY_ = from.y;
}

bool Terminal::RunDrag(Command& command) {
    if (dragging_) return StepDrag(command);
    std::string why;
    if (auto object = FindDraggable(command.name, &why)) {
        if (!prompt_)
            Out() << "> drag " << command.name << " " << command.dx << " " << command.dy << " " << command.seconds << "\n";
        BeginDrag(object->GetComponent<platform::RectTransform>()->WorldRect().center());
        return false;
    }
    return WaitOrRefuse("drag", command, why);
}

platform::Ref<platform::GameObject> Terminal::FindDraggable(const std::string& name, std::string* why) const {
    std::string reason;
    if (auto button = FindTappable(name, &reason)) return button->gameObject().ref();
    for (auto& rect : engine_.FindObjectsOfType<platform::RectTransform>()) {
        auto& object = rect->gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyRequested() || !NameMatches(name, object.name())) continue;
        // A pager or a slider reads the pointer itself: nothing needs to take the touch, but nothing
        // else may cover the object either.
        auto hit = platform::EventSystem::current().Raycast(rect->WorldRect().center());
        if (!hit || IsWithin(hit, object)) return object.ref();
        reason = CoveredBy(object, hit, "object");
    }
    if (why) *why = reason;
    return {};
}

platform::Ref<platform::InputField> Terminal::FindTypeable(const std::string& name, std::string* why) const {
    std::string reason = "no such text field on the screen";
    for (auto& field : engine_.FindObjectsOfType<platform::InputField>()) {
        auto& object = field->gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyRequested() || !NameMatches(name, object.name())) continue;
        auto rect = object.GetComponent<platform::RectTransform>();
        if (!rect) continue;
        if (!field->IsInteractable()) {
            reason = DisabledReason("text field");
            continue;
        }
        auto hit = platform::EventSystem::current().Raycast(rect->WorldRect().center());
        if (IsWithin(hit, object)) return field;
        reason = hit ? CoveredBy(object, hit, "text field") : "nothing takes a touch at the text field";
    }
    if (why) *why = reason;
    return {};
}

bool Terminal::RunChoose(const Command& command) {
    std::string why;
    auto list = FindChoosable(command.name, &why);
    if (!list) return WaitOrRefuse("choose", command, why);
    PrintIfChanged();
    if (!prompt_) Out() << "> choose " << command.name << " " << command.text << "\n";
    int index = -1;
    const auto& options = list->options();
    for (std::size_t i = 0; i < options.size() && index < 0; ++i)
        if (Lower(options[i]) == Lower(command.text)) index = static_cast<int>(i);
    if (index < 0 && !command.text.empty() &&
        std::all_of(command.text.begin(), command.text.end(), [](unsigned char c) { return std::isdigit(c); }) &&
        command.text.size() < 9) {
        const int number = std::stoi(command.text);
        if (number < static_cast<int>(options.size())) index = number;
    }
    if (index < 0) {
        auto& out = Out();
        out << ErrorHead(command) << "choose " << command.name << ": no option \"" << command.text << "\" (options: ";
        for (std::size_t i = 0; i < options.size(); ++i) out << (i == 0 ? "" : ", ") << i << " " << options[i];
        out << ")\n";
        if (strict_) state_ = State::Failed;
        return true;
    }
    list->SetValue(index);
    return true;
}

platform::Ref<platform::Dropdown> Terminal::FindChoosable(const std::string& name, std::string* why) const {
    std::string reason = "no such drop-down list on the screen";
    for (auto& list : engine_.FindObjectsOfType<platform::Dropdown>()) {
        auto& object = list->gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyRequested() || !NameMatches(name, object.name())) continue;
        auto rect = object.GetComponent<platform::RectTransform>();
        if (!rect) continue;
        if (!list->IsInteractable()) {
            reason = DisabledReason("drop-down list");
            continue;
        }
        auto hit = platform::EventSystem::current().Raycast(rect->WorldRect().center());
        if (IsWithin(hit, object)) return list;
        reason = hit ? CoveredBy(object, hit, "drop-down list") : "nothing takes a touch at the drop-down list";
    }
    if (why) *why = reason;
    return {};
}

platform::Ref<platform::Button> Terminal::FindTappable(const std::string& name, std::string* why) const {
    return FindButton(name, why, nullptr);
}

platform::Ref<platform::Button> Terminal::FindButton(const std::string& name, std::string* why,
                                                     platform::Ref<platform::Button>* offList) const {
    // "LIST/NAME": the button named NAME nearest inside a part named or titled LIST, unless a button
    // answers to the whole name (a label "0/50").
    std::string wanted = name, within;
    auto matches = [&](const platform::Button& button) {
        return NameMatches(wanted, button.gameObject().name()) || NameMatches(wanted, LabelOf(button)) ||
               (Lower(wanted) == "stop" && InStopState(button));
    };
    auto candidates = engine_.FindObjectsOfType<platform::Button>();
    auto live = [](const platform::Button& button) {
        const auto& object = button.gameObject();
        return object.activeInHierarchy() && !object.IsDestroyRequested();
    };
    const bool whole = std::any_of(candidates.begin(), candidates.end(), [&](const auto& b) { return live(*b) && matches(*b); });
    if (const auto slash = name.rfind('/'); !whole && slash != std::string::npos && slash > 0 && slash + 1 < name.size()) {
        within = std::string(Trim(std::string_view(name).substr(0, slash)));
        wanted = std::string(Trim(std::string_view(name).substr(slash + 1)));
        std::vector<std::pair<int, platform::Ref<platform::Button>>> ranked;
        for (auto& button : candidates) {
            if (!live(*button) || !matches(*button)) continue;
            if (const int depth = DepthOfPart(button->gameObject(), within); depth >= 0) ranked.emplace_back(depth, button);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        candidates.clear();
        for (auto& [steps, button] : ranked) candidates.push_back(button);
    }
    std::string reason = "no such button on the screen";
    for (auto& button : candidates) {
        auto& object = button->gameObject();
        if (!live(*button) || !matches(*button)) continue;
        auto rect = object.GetComponent<platform::RectTransform>();
        if (!rect) continue;
        if (MachineSpinning() && (OnMachineBoard(object) || IsMachineScreen(*button)) &&
            !(AutoPlaying() && StopsAutoPlay(object))) {
            reason = "the machine's spin has not ended";
            continue;
        }
        if (!button->IsInteractable()) {
            reason = DisabledReason("button");
            continue;
        }
        const auto centre = rect->WorldRect().center();
        auto hit = platform::EventSystem::current().Raycast(centre);
        if (OnScreen(centre) && IsWithin(hit, object)) return button;
        if (auto list = ListOf(object); list && !InView(*list, centre)) {
            reason = "the button is in the list " + list->gameObject().name() + ", outside the part it shows";
            if (offList && !*offList) *offList = button;
            continue;
        }
        if (!OnScreen(centre)) {
            reason = "the button is off the screen";
            continue;
        }
        reason = hit ? CoveredBy(object, hit, "button") : "nothing takes a touch at the button";
    }
    if (why) *why = reason;
    return {};
}

platform::Ref<platform::Button> Terminal::Reach(const std::string& name, std::string& why) {
    platform::Ref<platform::Button> offList;
    if (auto button = FindButton(name, &why, &offList)) return button;
    if (!offList) return {};
    // Scrolled as a drag would: along the axes the list lets a drag move, within its content.
    auto list = ListOf(offList->gameObject());
    auto rect = offList->gameObject().GetComponent<platform::RectTransform>();
    game::ScrollRectExtensions::FocusOnItem(*list, *rect);
    const auto centre = rect->WorldRect().center();
    auto hit = platform::EventSystem::current().Raycast(centre);
    if (InView(*list, centre) && IsWithin(hit, offList->gameObject())) {
        scrolledTo_ = "  (scrolled the list " + list->gameObject().name() + " to it)\n";
        return offList;
    }
    why = "the button is in the list " + list->gameObject().name() + ", which cannot scroll to show it";
    if (InView(*list, centre) && hit) why = CoveredBy(offList->gameObject(), hit, "button");
    return {};
}

std::vector<std::string> Terminal::TappableNames() const {
    std::vector<std::string> names;
    for (auto& button : engine_.FindObjectsOfType<platform::Button>()) {
        auto& object = button->gameObject();
        if (!object.activeInHierarchy() || object.IsDestroyRequested()) continue;
        if (auto label = LabelOf(*button); !label.empty()) names.push_back(label);
        std::string name = object.name();
        if (name.size() > 6 && name.ends_with("Button")) name.resize(name.size() - 6);
        names.push_back(name);
    }
    return names;
}

bool Terminal::Busy() const {
    // A spin behind a window (a failed spin's dialog) waits for a person, and auto play for a stop:
    // a tap that finds nothing then is refused at once, as on any settled screen.
    if ((SpinGoesOn() && !AutoPlaying()) || engine_.scenes().HasPendingLoad() || game::LoadingScreenManager::IsShown())
        return true;
    // A tutorial's input mask: the screen is darkening or lifting what the player may tap next.
    if (TutorialHolds()) return true;
    // The first scene before the start-up information is in.
    if (engine_.scenes().ActiveSceneName() == game::kFirstSceneName && !game::GameData::IsInitialized()) return true;
    // A window coming or going is a moment of a load too.
    for (auto& window : engine_.FindObjectsOfType<game::BaseWindowScript>())
        if (window->IsAnimating()) return true;
    return false;
}

bool Terminal::BusyForATap() const {
    // Start-up waiting under its loading screen for a person to answer a dialog (the terms) is not
    // busy: what the dialog and the loading screen cover does not come by waiting, so a tap of it is
    // refused once the moment's grace has passed.
    return Busy() && !(game::LoadingScreenManager::IsShown() && WindowUp());
}

bool Terminal::WindowUp() const {
    for (auto& window : engine_.FindObjectsOfType<game::BaseWindowScript>()) {
        const auto& object = window->gameObject();
        if (object.activeInHierarchy() && !object.IsDestroyRequested() && !window->IsAnimating()) return true;
    }
    return false;
}

bool Terminal::SpinGoesOn() const { return MachineSpinning() && !WindowUp(); }

bool Terminal::MachineSpinning() const {
    for (auto& ui : engine_.FindObjectsOfType<game::BaseSlotUI>())
        if (ui->IsPlaying) return true;
    return false;
}

bool Terminal::TutorialHolds() const {
    for (auto& darkening : engine_.FindObjectsOfType<game::ScreenDarkeningController>())
        if (darkening->preventingMask && darkening->preventingMask->gameObject().activeInHierarchy()) return true;
    return false;
}

bool Terminal::TutorialUnderWay() const {
    return TutorialHolds() || (game::TutorialHooks::ManagerExists() && game::TutorialHooks::GameTutorialAvailable());
}

std::string Terminal::DisabledReason(const char* what) const {
    return std::string("the ") + what + " is disabled" + (TutorialUnderWay() ? ": the tutorial holds the screen" : "");
}

bool Terminal::IsHeader(const Part& part) { return part.label == "TopHeader" || part.label.starts_with("TopHeader/"); }

bool Terminal::IsWindow(const Part& part) { return part.object && part.object->GetComponent<game::BaseWindowScript>(); }

bool Terminal::IsOverlay(const Part& part) { return part.canvas.starts_with("DevelopmentBuildOverlay "); }

bool Terminal::AutoPlaying() const {
    for (auto& ui : engine_.FindObjectsOfType<game::BaseSlotUI>())
        if (auto* controller = ui->SlotController(); controller && controller->AutoSpin()) return true;
    return false;
}

std::vector<Terminal::Part> Terminal::Parts() const {
    std::vector<Part> parts;
    std::map<std::string, int> seen;
    for (auto& part : platform::RenderTextViewParts(width_)) {
        std::string key = part.canvas + "\n" + part.label;
        key += "#" + std::to_string(seen[key]++);
        parts.push_back({std::move(key), std::move(part.canvas), std::move(part.label), std::move(part.object),
                         WithoutFrameRate(std::move(part.text))});
    }
    return parts;
}

std::string Terminal::Signature(const std::vector<Part>& parts) {
    std::string signature;
    for (const auto& part : parts) signature += part.key + "\n" + part.text;
    return WithoutCountdowns(signature);
}

void Terminal::ShowScreenIfChanged() {
    auto parts = Parts();
    auto view = Signature(parts);
    const double now = engine_.time().unscaledTime;
    if (view == shown_) {
        pending_.clear();
        return;
    }
    if (view != pending_) {
        pending_ = std::move(view);
        pendingSince_ = now;
        return;
    }
    if (now - pendingSince_ < kSettleSeconds) return;
    // A spin's presentation (reels stopping, a win's lines one after another) is printed once, with
    // its spin's line: what settles meanwhile is kept for then. A screen that stays as it is for
    // longer during the spin is one that waits for a person (a bonus screen's own button, such as a
    // wheel's), who must see it to know what to tap.
    if (SpinGoesOn() && now - pendingSince_ < kAwaitingSeconds) {
        heldParts_ = std::move(parts);
        return;
    }
    PrintScreen(parts, "frame");
}

void Terminal::PrintScreen(const std::vector<Part>& parts, const char* what) {
    const bool look = std::string_view(what) == "look";
    const bool newScene = engine_.scenes().ActiveSceneName() != shownScene_ || shownParts_.empty();
    const Part* header = nullptr;
    std::size_t topWindow = 0;
    bool anyWindow = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (IsHeader(parts[i]) && !header) header = &parts[i];
        if (IsWindow(parts[i])) {
            topWindow = i;
            anyWindow = true;
        }
    }
    auto changed = [&](const Part& part) {
        return std::none_of(shownParts_.begin(), shownParts_.end(),
                            [&](const Part& old) { return old.key == part.key && old.text == part.text; });
    };
    // What stands on top now: the top-most window, else the scene's parts.
    auto top = [&] {
        std::vector<const Part*> chosen;
        if (anyWindow) {
            chosen.push_back(&parts[topWindow]);
            return chosen;
        }
        for (const auto& part : parts)
            if (!IsOverlay(part) && &part != header) chosen.push_back(&part);
        return chosen;
    };
    std::vector<const Part*> chosen;
    if (newScene && !look) {
        for (const auto& part : parts)
            if (!IsOverlay(part)) chosen.push_back(&part);
    } else if (look) {
        chosen = top();
    } else {
        // What changed on top: what a window covers is not seen.
        for (std::size_t i = anyWindow ? topWindow : 0; i < parts.size(); ++i)
            if (!IsOverlay(parts[i]) && &parts[i] != header && changed(parts[i])) chosen.push_back(&parts[i]);
        if (!chosen.empty() && IsWindow(*chosen.back())) chosen = {chosen.back()};
        const bool gone = std::any_of(shownParts_.begin(), shownParts_.end(), [&](const Part& old) {
            return std::none_of(parts.begin(), parts.end(), [&](const Part& part) { return part.key == old.key; });
        });
        // The window on top before stands there still: what went was beneath it.
        const auto shownTop = std::find_if(shownParts_.rbegin(), shownParts_.rend(), [](const Part& old) { return IsWindow(old); });
        const bool sameTop = anyWindow && shownTop != shownParts_.rend() && shownTop->key == parts[topWindow].key;
        // A window closed: what it leaves on top.
        if (chosen.empty() && gone && !sameTop) chosen = top();
        // Only what a window covers changed: nothing a person sees is new.
        if (chosen.empty() && !(header && changed(*header))) {
            PrintParts({}, parts, nullptr);
            return;
        }
    }
    if (header && std::find(chosen.begin(), chosen.end(), header) == chosen.end()) chosen.insert(chosen.begin(), header);
    PrintParts(chosen, parts, what);
}

void Terminal::PrintParts(const std::vector<const Part*>& chosen, const std::vector<Part>& all, const char* what) {
    if (what) {
        auto& out = Out();
        out << "---- " << what << " " << engine_.time().frameCount << " (" << engine_.scenes().ActiveSceneName() << ")\n";
        std::string canvas;
        for (const auto* part : chosen) {
            if (part->canvas != canvas) out << part->canvas << "\n";
            canvas = part->canvas;
            out << part->text;
        }
    }
    shownParts_ = all;
    shown_ = Signature(all);
    shownScene_ = engine_.scenes().ActiveSceneName();
    pending_.clear();
    heldParts_.clear();
}

void Terminal::WatchMachines() {
    for (auto& ui : engine_.FindObjectsOfType<game::BaseSlotUI>()) {
        if (ui->gameObject().GetComponent<SpinLog>()) continue;
        ui->gameObject().AddComponent<SpinLog>(ui, [this, ui](const game::SlotFullResult& result, std::int64_t nextCharge) {
            // The spin's screen: as it ends, or, when auto play has already started the next spin,
            // as it last settled.
            if (ui && ui->IsPlaying && !heldParts_.empty())
                PrintScreen(heldParts_, "frame");
            else if (auto parts = Parts(); Signature(parts) != Signature(shownParts_))
                PrintScreen(parts, "frame");
            heldParts_.clear();
            const auto& user = game::GameData::User();
            // Auto play's next spin may have started, and taken its price, before this round's report.
            const std::int64_t balance = (user && user->profile ? user->profile->coins.Value() : 0) + nextCharge;
            // The game tutorial's spins cost nothing and are not booked: they stay out of the count.
            if (result.GamePrice == 0 && !result.PurchasedBonusGame) {
                Out() << "Tutorial spin " << ++tutorialSpins_ << ": bet " << result.Bet << ", won " << result.WonCoins << "\n";
                return;
            }
            const std::int64_t price = result.PurchasedBonusGame ? result.GamePrice : result.Bet;
            Out() << "Spin " << ++spins_ << ": bet " << price << ", won " << result.WonCoins << ", balance " << balance
                  << "\n";
        });
    }
}

}  // namespace client
