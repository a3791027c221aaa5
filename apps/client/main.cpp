// The client program: starts the frame loop in real time from the first scene, against the server of
// the development build description or the one given with --server, and prints the screen's text
// view each time it changes. It stands in for the player only where a player must act: it accepts the
// terms when the consent window asks (unless told not to). It stops once the lobby is up (status 0),
// a little after the connection-error screen appears (status 2: no game server answered), after
// --seconds of real time, or after --frames frames.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>
#include <unistd.h>

#include "apps/client/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/TextView.h"
#include "startup/init/GDPRController.h"
#include "ui/dialogs/ConnectionErrorWindow.h"
#include "ui/loading/LoadingScreenManager.h"

namespace {

// A build description like the shipped one with the REST address replaced, in a folder of its own
// that the resources read before the shipped ones.
std::filesystem::path OverlayWithServer(const platform::Resources& resources, const std::string& server) {
    auto text = resources.LoadText("build_info");
    auto info = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    if (info.is_discarded()) info = nlohmann::json::object();
    info["restUrl"] = server;
    auto folder = std::filesystem::temp_directory_path() / ("kv-client-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "build_info.json") << info.dump(2);
    return folder;
}

bool LobbyIsUp(platform::Engine& engine) {
    return engine.scenes().ActiveSceneName() == game::kLobbySceneName && !game::LoadingScreenManager::IsShown();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Casino client"};
    int maxFrames = 0;
    double seconds = 60;
    std::string dataDir = KV_DATA_DIR;
    std::string server;
    double fps = 60;
    bool declineTerms = false;
    app.add_option("--server", server, "Base address of the game server (default: the build description's)");
    app.add_option("--frames", maxFrames, "Stop after this many frames (0: no limit)");
    app.add_option("--seconds", seconds, "Stop after this much real time")->capture_default_str();
    app.add_option("--data", dataDir, "Folder of the game's resources")->capture_default_str();
    app.add_option("--fps", fps, "Frames per second of the real-time loop")->capture_default_str();
    app.add_flag("--decline-terms", declineTerms, "Leave the consent window unanswered");
    CLI11_PARSE(app, argc, argv);

    platform::SteadyClock clock;
    std::filesystem::path overlay;
    int status = 1;
    {
        platform::Engine engine(clock);
        auto& resources = engine.Service<platform::Resources>();
        resources.SetRoot(dataDir);
        if (!server.empty()) {
            overlay = OverlayWithServer(resources, server);
            resources.SetOverlay(overlay);
            platform::Log::Info("client: game server " + server);
        }
        client::RegisterScenes(engine.scenes());
        platform::Log::Info("client: loading the first scene \"" + std::string(client::kFirstScene) + "\"");
        engine.scenes().LoadScene(client::kFirstScene);

        const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
        const auto start = std::chrono::steady_clock::now();
        auto next = start;
        std::string shown;
        std::optional<std::chrono::steady_clock::time_point> errorShownAt;
        for (int n = 0; !engine.quitRequested() && (maxFrames <= 0 || n < maxFrames); ++n) {
            engine.RunFrame();
            if (auto view = platform::RenderTextView(); view != shown) {
                shown = view;
                std::cout << "---- frame " << engine.time().frameCount << " (" << engine.scenes().ActiveSceneName()
                          << ")\n"
                          << shown << std::flush;
            }
            if (!declineTerms)
                for (auto& window : engine.FindObjectsOfType<game::GDPRWindow>())
                    if (!window->IsAnimating() && !window->IsDestroyRequested()) {
                        platform::Log::Info("client: accepting the terms");
                        window->OnAcceptButtonClicked();
                    }
            if (LobbyIsUp(engine)) {
                platform::Log::Info("client: the lobby is up");
                status = 0;
                break;
            }
            // Nobody is here to press "reconnect": show the error screen for a moment, then stop.
            if (!engine.FindObjectsOfType<game::ConnectionErrorWindow>().empty()) {
                if (!errorShownAt) errorShownAt = std::chrono::steady_clock::now();
                if (std::chrono::steady_clock::now() - *errorShownAt > std::chrono::seconds(2)) {
                    platform::Log::Error("client: the game server could not be reached; stopping");
                    status = 2;
                    break;
                }
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) break;
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
            std::this_thread::sleep_until(next);
        }
        platform::Log::Info("client: stopped after " + std::to_string(engine.time().frameCount) + " frames");
    }
    if (!overlay.empty()) std::filesystem::remove_all(overlay);
    return status;
}
