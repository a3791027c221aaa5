// The client program: starts the frame loop in real time, loads the first scene and runs until the
// game asks to quit (or for a given number of frames).
#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "apps/client/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

int main(int argc, char** argv) {
    CLI::App app{"Casino client"};
    int maxFrames = 0;
    std::string dataDir = KV_DATA_DIR;
    double fps = 60;
    app.add_option("--frames", maxFrames, "Stop after this many frames (0: run until the game quits)");
    app.add_option("--data", dataDir, "Folder of the game's resources")->capture_default_str();
    app.add_option("--fps", fps, "Frames per second of the real-time loop")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    platform::SteadyClock clock;
    platform::Engine engine(clock);
    engine.Service<platform::Resources>().SetRoot(dataDir);
    client::RegisterScenes(engine.scenes());
    platform::Log::Info("client: loading the first scene \"" + std::string(client::kFirstScene) + "\"");
    engine.scenes().LoadScene(client::kFirstScene);

    const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
    auto next = std::chrono::steady_clock::now();
    for (int n = 0; !engine.quitRequested() && (maxFrames <= 0 || n < maxFrames); ++n) {
        engine.RunFrame();
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
    platform::Log::Info("client: stopped after " + std::to_string(engine.time().frameCount) + " frames");
    return 0;
}
