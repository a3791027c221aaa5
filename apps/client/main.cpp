// The client program: starts the frame loop in real time from the first scene, against the server of
// the development build description or the one given with --server (--bets for the table games'
// sockets, and --chat for the notifications socket; without it the client runs without
// notifications), and prints what changed on the screen
// (see Terminal.h), and a line for every finished paid spin. In a scripted run it stands in for the
// player only where a player must act: it accepts the terms when the consent window asks (unless
// told not to); a person at the keyboard accepts them with "tap Accept".
//
// On a terminal the log goes to a file (--log, else one in the temporary folder; its path is printed
// at start) and the terminal shows only the screen, the spin lines, and warnings and errors as short
// lines; --verbose shows every entry there. Without a terminal the log stays on the standard error,
// and with --log also goes to the file, the standard error then keeping warnings and errors.
//
// With --script FILE it runs the terminal front end's commands from the file (see Terminal.h) and
// stops with status 0 when they are over (3 when one cannot be carried out, its error headed
// FILE:LINE). On a terminal, or with --stdin, it reads them from the standard input until "quit" or
// its end, with a prompt when the standard input is a terminal. Otherwise it stops once the
// lobby is up (status 0). Without a person at the keyboard it also stops a little after the
// connection-error screen appears (status 2: no game server answered). --seconds of real time and
// --frames frames stop any run (status 1 unless it was over already). With --fixed-step the frames run
// back to back, each 1/fps of game time, instead of in real time, game time standing while a request
// is on its way: a scripted run nobody watches then takes the game time its commands need, in as
// little real time as the machine allows, and --frames (of those that move game time) bounds it. Bad
// input (an option, a data folder without the build description, a --server that is not an http(s)
// address) stops it at once with status 2 and a line saying why.
//
// --link gives the link the game is launched with (a phone's deep link; later ones come from the
// terminal's "link"), and --qr or --qr-file the QR code the stand-in camera sees while the game
// scans (a file of at most 4 KB; a larger or unreadable one is reported and the camera sees nothing).
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "apps/client/Scenes.h"
#include "apps/client/Terminal.h"
#include "apps/common/CommandLine.h"
#include "foundation/content/ContentSettings.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/services/CameraService.h"
#include "platform/services/DeepLinks.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "startup/init/GDPRController.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"

namespace {

// A build description like the shipped one with the REST and table games' addresses replaced (when
// given) and the notifications socket's address the one given (none without), in a folder of its own that the
// resources read before the shipped ones.
std::filesystem::path OverlayWithServer(const platform::Resources& resources, const std::string& server,
                                        const std::string& chat, const std::string& bets) {
    auto text = resources.LoadText("build_info");
    auto info = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (info.is_discarded()) info = nlohmann::json::object();
    if (!server.empty()) info["restUrl"] = server;
    info["chatUrl"] = chat;
    if (!bets.empty()) info["betsUrl"] = bets;
    auto folder = std::filesystem::temp_directory_path() / ("kv-client-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "build_info.json") << info.dump(2);
    return folder;
}

// An absolute http or https address with a host (and a port, when given, of 1 to 65535 digits' worth).
bool IsHttpAddress(const std::string& address) {
    std::string_view rest = address;
    if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else
        return false;
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find_first_of(" \t\r\n@") != std::string_view::npos) return false;
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) return true;
    if (colon == 0) return false;
    try {
        apps::WholeNumber<int>("port", std::string(authority.substr(colon + 1)), 1, 65535);
    } catch (const apps::OptionError&) {
        return false;
    }
    return true;
}

// The code of a --qr-file: at most 4 KB of it; none, reported, for a larger or unreadable file.
std::optional<std::string> ReadQrFile(const std::string& path) {
    constexpr std::size_t kMaxQrFileBytes = 4096;
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxQrFileBytes + 1, '\0');
    if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in && !in.eof()) {
        std::cerr << "client: cannot read the QR code file " << path << "; the camera sees no code\n";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxQrFileBytes) {
        std::cerr << "client: the QR code file " << path << " is larger than 4 KB; the camera sees no code\n";
        return std::nullopt;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

bool LobbyIsUp(platform::Engine& engine) {
    return engine.scenes().ActiveSceneName() == game::kLobbySceneName && !game::LoadingScreenManager::IsShown();
}

// Feeds the standard input's lines to the terminal from a thread of its own, until the input ends or
// the reader is destroyed.
class StdinReader {
public:
    explicit StdinReader(client::Terminal& terminal) : thread_([this, &terminal] { Read(terminal); }) {}
    ~StdinReader() {
        stop_ = true;
        thread_.join();
    }

private:
    void Read(client::Terminal& terminal) {
        std::string pending;
        char buffer[4096];
        while (!stop_) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            if (::poll(&input, 1, 100) <= 0) continue;
            const auto n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
                terminal.AddLine(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
        if (!pending.empty()) terminal.AddLine(pending);
        terminal.EndInput();
    }

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Writes every log entry to a file, its markup left out.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path) : out_(path, std::ios::app) {
        if (!out_) return;
        sink_ = platform::Log::AddSink([this](const platform::LogEntry& entry) {
            out_ << "[" << platform::ToString(entry.level) << "] " << client::RichTextForTerminal(entry.message, false);
            if (!entry.context.empty()) out_ << " (" << entry.context << ")";
            out_ << std::endl;
        });
    }
    ~LogFile() {
        if (sink_) platform::Log::RemoveSink(sink_);
    }
    bool ok() const { return sink_ != 0; }

private:
    std::ofstream out_;
    std::uint64_t sink_ = 0;
};

// Hands the terminal the log's warnings and errors (every entry when verbose) as short lines, styled.
class TerminalLog {
public:
    TerminalLog(client::Terminal& terminal, bool verbose) {
        sink_ = platform::Log::AddSink([&terminal, verbose](const platform::LogEntry& entry) {
            if (!verbose && entry.level == platform::LogLevel::Info) return;
            auto message = client::RichTextForTerminal(entry.message, true);
            // The first line only: a stack of details stays in the file.
            if (!verbose) message = message.substr(0, message.find('\n'));
            const char* mark = entry.level == platform::LogLevel::Info ? "  " : "! ";
            terminal.AddNotice(mark + message);
        });
    }
    ~TerminalLog() { platform::Log::RemoveSink(sink_); }

private:
    std::uint64_t sink_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kProgram = "client";
    CLI::App app{"Casino client"};
    int maxFrames = 0;
    double seconds = 60;
    std::string dataDir = apps::DataDir(KV_DATA_DIR);
    std::string server;
    std::string chat;
    std::string bets;
    double fps = 60;
    bool declineTerms = false;
    std::string script;
    bool fromStdin = false;
    bool verbose = false;
    bool fixedStep = false;
    std::string logPath;
    std::string launchLink;
    std::string qrCode;
    std::string qrFile;
    app.add_option("--server", server, "Base address of the game server (default: the build description's)");
    app.add_option("--chat", chat, "Base address of the notifications socket's server (default: the build description's)");
    app.add_option("--bets", bets, "Base address of the table games' sockets (default: the build description's)");
    app.add_option("--frames", maxFrames, "Stop after this many frames (0: no limit)");
    app.add_option("--seconds", seconds, "Stop after this much real time")->capture_default_str();
    app.add_option("--data", dataDir, "Folder of the game's resources (default: KV_DATA_DIR or the built-in one)")
        ->capture_default_str();
    app.add_option("--fps", fps, "Frames per second of the real-time loop (of game time with --fixed-step)")
        ->capture_default_str();
    app.add_flag("--fixed-step", fixedStep, "Run the frames back to back, each 1/fps of game time, not in real time");
    app.add_flag("--decline-terms", declineTerms, "Leave the consent window unanswered");
    app.add_option("--script", script, "Run the commands of this file (tap NAME, wait SECONDS, look, quit)")
        ->check(CLI::ExistingFile);
    app.add_flag("--stdin", fromStdin, "Read commands from the standard input even when it is not a terminal");
    app.add_option("--log", logPath, "Write the log to this file (on a terminal: default in the temporary folder)");
    app.add_flag("--verbose", verbose, "Show every log entry, not only warnings and errors");
    app.add_option("--link", launchLink, "Launch the game with this link (a phone's deep link)");
    auto* qrOption = app.add_option("--qr", qrCode, "The QR code's text the camera sees when the game scans");
    app.add_option("--qr-file", qrFile, "A file (at most 4 KB) of the QR code's text the camera sees")->excludes(qrOption);
    if (const auto status = apps::ParseCommandLine(app, argc, argv, kProgram)) return *status;
    if (!platform::Resources(std::filesystem::path(dataDir)).LoadText("build_info"))
        return apps::RefuseOption(kProgram, "the data folder " + dataDir + " holds no build description (build_info.json)");
    if (!server.empty() && !IsHttpAddress(server))
        return apps::RefuseOption(kProgram, "--server must be an absolute http:// or https:// address (got \"" + server + "\")");

    // The log: to a file on a terminal (or when asked), the terminal keeping the screen.
    const bool onTerminal = ::isatty(STDOUT_FILENO) != 0;
    if (logPath.empty() && onTerminal)
        logPath = (std::filesystem::temp_directory_path() / ("kv-client-" + std::to_string(::getpid()) + ".log")).string();
    std::optional<LogFile> logFile;
    if (!logPath.empty()) {
        std::error_code ignored;
        if (auto folder = std::filesystem::path(logPath).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder, ignored);
        logFile.emplace(logPath);
        if (!logFile->ok()) {
            std::cerr << "client: cannot write the log file " << logPath << "\n";
            logFile.reset();
        } else if (onTerminal) {
            platform::Log::SetConsoleEnabled(false);
            std::cout << "Log: " << logPath << std::endl;
        } else if (!verbose) {
            platform::Log::SetConsoleMinimumLevel(platform::LogLevel::Warning);
        }
    }

    enum class Mode { UntilLobby, Script, Interactive };
    const Mode mode = !script.empty()                          ? Mode::Script
                      : (fromStdin || ::isatty(STDIN_FILENO)) ? Mode::Interactive
                                                               : Mode::UntilLobby;
    // A run of commands goes on as long as they do, unless a time limit was asked for.
    const bool timeLimited = mode == Mode::UntilLobby || app.count("--seconds") > 0;

    platform::SteadyClock steadyClock;
    platform::TestClock steppedClock;
    platform::Clock& clock = fixedStep ? static_cast<platform::Clock&>(steppedClock) : steadyClock;
    std::filesystem::path overlay;
    int status = 1;
    {
        platform::Engine engine(clock);
        auto& resources = engine.Service<platform::Resources>();
        resources.SetRoot(dataDir);
        // The notifications socket is tried only at an address given: the build description's
        // stands for a server that is rarely there, and each failed attempt would log an error.
        overlay = OverlayWithServer(resources, server, chat, bets);
        resources.SetOverlay(overlay);
        if (!server.empty()) platform::Log::Info("client: game server " + server);
        game::ContentSettings::UseContentServer();
        if (!chat.empty())
            platform::Log::Info("client: notifications server " + chat);
        else
            std::cout << "No --chat given: running without notifications" << std::endl;
        if (!launchLink.empty()) engine.Service<platform::DeepLinks>().SetLaunchLink(launchLink);
        if (app.count("--qr") > 0) engine.Service<platform::CameraService>().SetStandingScene(qrCode);
        if (!qrFile.empty()) engine.Service<platform::CameraService>().SetStandingScene(ReadQrFile(qrFile));
        client::RegisterScenes(engine.scenes());
        platform::Log::Info("client: loading the first scene \"" + std::string(client::kFirstScene) + "\"");
        engine.scenes().LoadScene(client::kFirstScene);

        client::Terminal terminal(engine, std::cout, mode == Mode::Script);
        if (onTerminal) {
            winsize size{};
            if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col >= 40) terminal.SetWidth(size.ws_col);
        }
        // A person types at a terminal: a prompt says when the client waits for the next line.
        terminal.SetPrompt(mode == Mode::Interactive && ::isatty(STDIN_FILENO) != 0);
        std::optional<TerminalLog> terminalLog;
        if (onTerminal && logFile) terminalLog.emplace(terminal, verbose);
        std::optional<StdinReader> reader;
        if (mode == Mode::Script) {
            std::ifstream in(script);
            int number = 0;
            for (std::string line; std::getline(in, line);) terminal.AddLine(line, script + ":" + std::to_string(++number));
            terminal.EndInput();
        } else if (mode == Mode::Interactive) {
            std::cout << client::kHelpText << std::flush;
            reader.emplace(terminal);
        }

        const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
        const auto start = std::chrono::steady_clock::now();
        auto next = start;
        // Game time: with --fixed-step a script's waits pass faster than real time, and the error's
        // moment must come before a later command.
        std::optional<double> errorShownAt;
        auto& http = engine.Service<platform::HttpClient>();
        for (int n = 0; !engine.quitRequested() && (maxFrames <= 0 || n < maxFrames);) {
            // A fixed step holds game time while a request is on its way, as if the server answered at
            // once: a script's wait then covers the same game whatever the server's speed, and only
            // the frames that move game time count.
            const bool awaiting = fixedStep && http.InFlight() > 0;
            if (fixedStep && !awaiting) steppedClock.AdvanceSeconds(frame.count());
            if (!awaiting) ++n;
            engine.RunFrame();
            const auto state = terminal.Step();
            if (state != client::Terminal::State::Running) {
                status = state == client::Terminal::State::Finished ? 0 : 3;
                break;
            }
            // Only a run without a person accepts the terms by itself.
            if (!declineTerms && mode != Mode::Interactive)
                for (auto& window : engine.FindObjectsOfType<game::GDPRWindow>())
                    if (!window->IsAnimating() && !window->IsDestroyRequested()) {
                        platform::Log::Info("client: accepting the terms");
                        window->OnAcceptButtonClicked();
                    }
            if (mode == Mode::UntilLobby && LobbyIsUp(engine)) {
                platform::Log::Info("client: the lobby is up");
                status = 0;
                break;
            }
            // Nobody is here to press "reconnect": show the error screen for a moment, then stop.
            if (mode != Mode::Interactive && !engine.FindObjectsOfType<game::ConnectionErrorWindow>().empty()) {
                if (!errorShownAt) errorShownAt = engine.time().unscaledTime;
                if (engine.time().unscaledTime - *errorShownAt > 2) {
                    platform::Log::Error("client: the game server could not be reached; stopping");
                    status = 2;
                    break;
                }
            }
            if (timeLimited && std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) {
                platform::Log::Error("client: out of time");
                break;
            }
            if (fixedStep) {
                // Back to back, but a server on this machine still gets its turn.
                if (awaiting)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                else
                    std::this_thread::yield();
                continue;
            }
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
        platform::Log::Info("client: stopped after " + std::to_string(engine.time().frameCount) + " frames");
    }
    if (!overlay.empty()) std::filesystem::remove_all(overlay);
    return status;
}
