// The stand-in game server program: serves the client on 127.0.0.1 until it is interrupted or
// terminated. Says on the standard error where its players are kept and how many it holds (and, when
// it imported a players JSON file into the players database, how many players it took), then
// prints "listening on 127.0.0.1:PORT" once it accepts connections, then "notifications listening on
// 127.0.0.1:PORT" for the notifications socket on a second, free port, then "bets listening on
// 127.0.0.1:PORT" for the pot-bets tables on a third. The resources are read from
// --data, else the KV_DATA_DIR setting, else the built-in folder, as the client does. Exit status 0
// when stopped, 2 on bad input (options, a missing data folder, a port in use, a players file in use,
// a folder given as the players file or one in a folder it cannot write, a bad key or players file),
// 1 on any other failure.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <pthread.h>

#include "apps/common/CommandLine.h"
#include "apps/game-server/StandInServer.h"

int main(int argc, char** argv) {
    constexpr const char* kProgram = "game-server";
    CLI::App app{"Stand-in game server for local play"};
    std::string port = "8480";
    std::string playersFile;
    std::string keyFile;
    std::string dataDir = apps::DataDir(KV_DATA_DIR);
    std::string coins = "100000";
    std::string tokens = "0";
    std::string level = "1";
    bool testMachines = false;
    app.add_option("--port", port, "Port on 127.0.0.1 (0: a free one)")->capture_default_str();
    app.add_option("--players", playersFile, "File that keeps the players between runs (default: memory only)");
    app.add_option("--key", keyFile, "File {\"key\": ...} of the spin-report key (default: the development key)");
    app.add_option("--data", dataDir, "Folder of the game's resources (default: KV_DATA_DIR or the built-in one)")
        ->capture_default_str();
    app.add_option("--coins", coins, "Balance of a new player")->capture_default_str();
    app.add_option("--level", level, "Level a new player starts at")->capture_default_str();
    app.add_option("--tokens", tokens, "Tokens of a new player")->capture_default_str();
    bool storeEvent = false;
    app.add_flag("--store-event", storeEvent, "The game event is a store event (the lobby's event promotion)");
    app.add_flag("--test-machines", testMachines, "List the test machines in the slot list too");
    bool pastTutorial = false;
    app.add_flag("--past-tutorial", pastTutorial, "New players start past the game, quest-pass and stickers tutorials");
    std::string club;
    app.add_option("--club", club, "New players start in a stand-in club, as a member or its leader")
        ->check(CLI::IsMember({"member", "leader"}));
    bool noCalendars = false;
    app.add_flag("--no-calendars", noCalendars, "List no event calendars");
    std::string randomRewardStart = "-1";
    app.add_option("--random-reward-start", randomRewardStart,
                   "The random-reward event's first day, in days from today (it runs 7 days)")
        ->capture_default_str();
    bool noRandomReward = false;
    app.add_flag("--no-random-reward", noRandomReward, "Announce no random-reward event");
    bool noDailyRewards = false;
    app.add_flag("--no-daily-rewards", noDailyRewards, "Offer no daily rewards");
    std::string spinBoxSpins = "50";
    app.add_option("--spin-box-spins", spinBoxSpins, "Paid spins the spin box needs")->capture_default_str();
    std::string betsRoundSeconds = "20";
    std::string betsPort = "0";
    app.add_option("--bets-port", betsPort, "Port of the pot-bets tables on 127.0.0.1 (0: a free one)")->capture_default_str();
    app.add_option("--bets-round-seconds", betsRoundSeconds, "Betting time of a pot-bets round")->capture_default_str();
    bool noPartner = false;
    app.add_flag("--no-partner", noPartner, "Switch the partner game's link off in the start-up information");
    std::string rouletteBettingSeconds = "15";
    app.add_option("--roulette-betting-seconds", rouletteBettingSeconds, "Betting stage of a mini-roulette round")
        ->capture_default_str();
    std::string clubTournament = "running";
    app.add_option("--club-tournament", clubTournament,
                   "The club tournament's season: running (ends in three days), or ended with its reward "
                   "waiting or still being distributed")
        ->check(CLI::IsMember({"running", "ended", "distributing"}))
        ->capture_default_str();
    if (const auto status = apps::ParseCommandLine(app, argc, argv, kProgram)) return *status;

    gameserver::ServerOptions options;
    int listenPort = 0;
    int betsListenPort = 0;
    try {
        listenPort = apps::WholeNumber<int>("--port", port, 0, 65535);
        options.startingCoins = apps::WholeNumber<std::int64_t>("--coins", coins, 0);
        options.startingTokens = apps::WholeNumber<std::int64_t>("--tokens", tokens, 0);
        options.startingLevel = apps::WholeNumber<std::int32_t>("--level", level, 1, 100000);
        options.spinBoxRequiredSpins = apps::WholeNumber<std::int32_t>("--spin-box-spins", spinBoxSpins, 1, 100000);
        betsListenPort = apps::WholeNumber<int>("--bets-port", betsPort, 0, 65535);
        options.betsRoundSeconds = apps::WholeNumber<std::int32_t>("--bets-round-seconds", betsRoundSeconds, 5, 3600);
        options.rouletteBettingSeconds =
            apps::WholeNumber<std::int32_t>("--roulette-betting-seconds", rouletteBettingSeconds, 3, 3600);
        if (!noRandomReward)
            options.randomRewardStartDays =
                apps::WholeNumber<std::int32_t>("--random-reward-start", randomRewardStart, -3650, 3650);
    } catch (const apps::OptionError& error) {
        return apps::RefuseOption(kProgram, error.what());
    }
    std::error_code folderError;
    if (!std::filesystem::is_directory(dataDir, folderError))
        return apps::RefuseOption(kProgram, "the data folder " + dataDir + " does not exist");

    // Interrupt and terminate are taken on this thread with sigwait, so the serving threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        options.spinReportKey =
            gameserver::ReadKeyFile(keyFile.empty() ? std::filesystem::path(dataDir) / "spin_report_key.json" : std::filesystem::path(keyFile));
        options.playersFile = playersFile;
        options.slotIds = gameserver::ReadSlotIds(dataDir, testMachines);
        options.logRefusals = true;
        options.storeEvent = storeEvent;
        options.tutorialForNewPlayers = !pastTutorial;
        options.clubForNewPlayers = club == "leader" ? "LEADER" : club == "member" ? "MEMBER" : "";
        options.storeDataDir = dataDir;
        options.skinCatalogue = std::filesystem::path(dataDir) / "skins" / "catalogue.json";
        options.eventCalendars = !noCalendars;
        options.partnerFeature = !noPartner;
        options.dailyRewards = !noDailyRewards;
        using Stage = gameserver::StandInClubTournament::Stage;
        options.clubTournament = clubTournament == "ended"          ? Stage::RewardWaiting
                                 : clubTournament == "distributing" ? Stage::Distributing
                                                                    : Stage::Running;
        gameserver::StandInServer server(std::move(options));
        if (const auto imported = server.ImportedPlayers())
            std::cerr << kProgram << ": imported " << *imported << (*imported == 1 ? " player" : " players") << " from "
                      << playersFile << " (kept as " << playersFile << ".imported)" << std::endl;
        if (playersFile.empty())
            std::cerr << kProgram << ": players are kept in memory only (no --players file)" << std::endl;
        else
            std::cerr << kProgram << ": players file " << playersFile << ": " << server.PlayerCount()
                      << (server.PlayerCount() == 1 ? " player" : " players") << std::endl;
        const int bound = server.Start(listenPort);
        std::cout << "listening on 127.0.0.1:" << bound << std::endl;
        const int notifications = server.StartNotifications(0);
        std::cout << "notifications listening on 127.0.0.1:" << notifications << std::endl;
        const int bets = server.StartBets(betsListenPort);
        std::cout << "bets listening on 127.0.0.1:" << bets << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const gameserver::ServerSetupError& e) {
        return apps::RefuseOption(kProgram, e.what());
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
