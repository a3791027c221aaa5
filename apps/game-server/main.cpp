// The stand-in game server program: serves the client on 127.0.0.1 until it is interrupted or
// terminated. Prints "listening on 127.0.0.1:PORT" once it accepts connections, then "notifications
// listening on 127.0.0.1:PORT" for the notifications socket on a second, free port.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>

#include "apps/game-server/StandInServer.h"

int main(int argc, char** argv) {
    CLI::App app{"Stand-in game server for local play"};
    int port = 8480;
    std::string playersFile;
    std::string keyFile;
    std::string dataDir = KV_DATA_DIR;
    std::int64_t coins = 100000;
    app.add_option("--port", port, "Port on 127.0.0.1 (0: a free one)")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--players", playersFile, "File that keeps the players between runs (default: memory only)");
    app.add_option("--key", keyFile, "File {\"key\": ...} of the spin-report key (default: the development key)");
    app.add_option("--data", dataDir, "Folder of the game's resources")->capture_default_str();
    app.add_option("--coins", coins, "Balance of a new player")->capture_default_str()->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    // Interrupt and terminate are taken on this thread with sigwait, so the serving threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        gameserver::ServerOptions options;
        options.spinReportKey =
            gameserver::ReadKeyFile(keyFile.empty() ? std::filesystem::path(dataDir) / "spin_report_key.json" : std::filesystem::path(keyFile));
        options.playersFile = playersFile;
        options.slotIds = gameserver::ReadSlotIds(dataDir);
        options.startingCoins = coins;
        options.logRefusals = true;
        gameserver::StandInServer server(std::move(options));
        const int bound = server.Start(port);
        std::cout << "listening on 127.0.0.1:" << bound << std::endl;
        const int notifications = server.StartNotifications(0);
        std::cout << "notifications listening on 127.0.0.1:" << notifications << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "game-server: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
