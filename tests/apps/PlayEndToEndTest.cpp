// Both programs end to end, as scripts/run runs them: the stand-in game server on a free loopback
// port and the client playing the scripted game against it. Real processes in real time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "apps/ClientLogTail.h"
#include "apps/PlayersBook.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

namespace {

constexpr std::int64_t kStartingCoins = 250000;
// The stand-in server's reward for the game tutorial.
constexpr std::int64_t kTutorialReward = 50000;

// The stand-in server as a child process, stopped (SIGTERM) when the test ends. Its new players start
// past the game tutorial unless told otherwise.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& players, bool pastTutorial = true,
                           std::int64_t startingCoins = kStartingCoins) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string coins = std::to_string(startingCoins);
            // Without the event calendars, the random-reward event and the daily rewards, whose windows
            // would open over the lobby the scripts play.
            ::execl(KV_GAME_SERVER_PROGRAM, KV_GAME_SERVER_PROGRAM, "--port", "0", "--players", players.c_str(), "--coins",
                    coins.c_str(), "--data", KV_DATA_DIR, "--no-calendars", "--no-random-reward", "--no-daily-rewards",
                    pastTutorial ? "--past-tutorial" : static_cast<char*>(nullptr),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The first line tells the port.
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        int port = 0;
        char rest = 0;
        if (std::sscanf(line.c_str(), "listening on 127.0.0.1:%d%c", &port, &rest) == 1) port_ = port;
    }
    ~ServerProcess() { Stop(); }

    int port() const { return port_; }
    // The server's exit status once stopped.
    int Stop() {
        if (pid_ <= 0) return -1;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

struct ClientRun {
    int status = -1;
    std::string out;
};

// The client's frames run back to back, 30 a second of game time: a run takes the game time its
// commands need (a spin's presentation, a free-spin chain, a wait), bounded by kClientFrames, whatever
// the machine's load; the real-time limit only ends a run that hangs. A card machine's run takes
// about 30 s under the sanitizers alone, and many times that on a machine every test loads at once:
// the limit leaves it that, and stays under the test's own timeout.
constexpr int kClientFps = 30;
constexpr int kClientFrames = 600 * kClientFps;
constexpr int kClientGuardSeconds = 450;

ClientRun RunClient(const std::string& server, const std::filesystem::path& prefs, const std::string& script,
                    const std::string& extra = "", const std::string& data = KV_DATA_DIR) {
    // The standard error (the log's warnings, a sanitizer's report) beside the preferences.
    const auto stderrPath = prefs.parent_path() / "client-stderr.txt";
    const std::string command = "KV_PREFS_PATH='" + prefs.string() + "' '" KV_CLIENT_PROGRAM "' --server '" + server +
                                "' --data '" + data + "' --script '" + script + "' --fixed-step --fps " +
                                std::to_string(kClientFps) + " --frames " + std::to_string(kClientFrames) +
                                " --seconds " + std::to_string(kClientGuardSeconds) + " " + extra + " 2>'" + stderrPath.string() + "'";
    ClientRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (run.status != 0) standin::PrintClientLogTail(stderrPath, run.status);
    return run;
}

struct SpinLine {
    int n;
    std::int64_t bet, won, balance;
};

std::vector<SpinLine> Spins(const std::string& out) {
    std::vector<SpinLine> spins;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        SpinLine s{};
        long long bet = 0, won = 0, balance = 0;
        char rest = 0;
        // The whole line, nothing after the balance.
        if (std::sscanf(line.c_str(), "Spin %d: bet %lld, won %lld, balance %lld%c", &s.n, &bet, &won, &balance, &rest) == 4) {
            s.bet = bet;
            s.won = won;
            s.balance = balance;
            spins.push_back(s);
        }
    }
    return spins;
}

// The last of a run's output, for a failure's message.
std::string Tail(const std::string& out) { return out.substr(out.size() > 4000 ? out.size() - 4000 : 0); }

// Stops the server and checks that its book holds the balance the client showed last and the spins.
void ExpectBooked(ServerProcess& server, const std::filesystem::path& dir, std::int64_t balance, std::int64_t spins) {
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), balance);
    EXPECT_EQ(book["players"][0]["spins"].get<std::int64_t>(), spins);
}

const std::string kDemoScript = std::string(KV_DATA_DIR) + "/scripts/demo.txt";

// A new player: the scripted game plays the game tutorial (four spins that book nothing), whose
// reward reaches the balance, then ten paid spins; a restart shows no tutorial.
TEST(PlayEndToEnd, ScriptedGameBooksEveryShownBetAndWin) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json", false);
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";

    const auto log = dir.path() / "play" / "client.log";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", kDemoScript,
                         "--log '" + log.string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    EXPECT_NE(run.out.find("(Scenes/MainMenu)"), std::string::npos) << "the lobby was never shown";
    EXPECT_NE(run.out.find("(Classic)"), std::string::npos) << "the machine was never shown";
    // The screens and spin lines only: no log line, no markup; the log is in its file.
    for (const char* stray : {"<color", "<b>", "[info]", "RESULT WON"})
        EXPECT_EQ(run.out.find(stray), std::string::npos) << stray;
    std::ifstream logFile(log);
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("[info] RESULT WON: "), std::string::npos) << "the log file lacks the spin reports";
    EXPECT_EQ(logged.find("<color"), std::string::npos);
    EXPECT_NE(run.out.find("Coins \"250,000\""), std::string::npos) << "the lobby did not show the starting balance";

    EXPECT_NE(run.out.find("Tap here to play your first slot!"), std::string::npos) << "the tutorial never pointed at Classic";
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(run.out.find("\nTutorial spin " + std::to_string(n) + ": bet "), std::string::npos) << n;
    EXPECT_EQ(run.out.find("Tutorial spin 5"), std::string::npos);
    EXPECT_NE(run.out.find("Tutorial complete! Here is your reward"), std::string::npos) << "no reward window";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 10u) << Tail(run.out);
    std::int64_t expected = kStartingCoins + kTutorialReward;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        EXPECT_EQ(spins[i].n, static_cast<int>(i + 1));
        EXPECT_GT(spins[i].bet, 0);
        expected += spins[i].won - spins[i].bet;
        EXPECT_EQ(spins[i].balance, expected) << "after spin " << i + 1;
    }

    // The player is past the tutorial now: the next start goes straight to the lobby's machines.
    const auto again = (dir.path() / "again.txt").string();
    std::ofstream(again) << "wait 4\ntap Classic\nwait 3\n";
    auto restart = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", again);
    ASSERT_EQ(restart.status, 0) << Tail(restart.out);
    EXPECT_EQ(restart.out.find("Tap here to play your first slot!"), std::string::npos) << "the tutorial came again";
    EXPECT_NE(restart.out.find("(Classic)"), std::string::npos);

    // The server's own book agrees with what the client showed.
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    ASSERT_EQ(book["players"].size(), 1u);
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), expected);
    EXPECT_EQ(book["players"][0]["spins"].get<std::int64_t>(), 10);
}

TEST(PlayEndToEnd, ClosedPortShowsTheConnectionErrorAndStops) {
    testsupport::TempDir dir;
    auto run = RunClient(testsupport::LoopbackHttpServer::ClosedPortUrl(""), dir.path() / "prefs.json", kDemoScript);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Could not connect to the game server."), std::string::npos) << run.out;
    EXPECT_TRUE(Spins(run.out).empty());
}

}  // namespace

// Would catch a machine missing from the lobby or its scene from the client: each opens from its
// tile, plays paid spins to the balance the server books, and its back button leads to the lobby.
TEST(PlayEndToEnd, TheWaysAndMultiplierMachinesOpenFromTheLobbyAndBookTheirSpins) {
    const char* machines[] = {"Zer81",       "VadadAvezurev", "ZiviVizori", "ReravuDorezi",
                              "VivevArerez", "RevoZuri",      "DuzeDovori"};
    constexpr std::size_t kSpinsEach = 3;
    std::string commands;
    for (const char* machine : machines) {
        if (!commands.empty()) commands += "wait 15\ntap BackButton\n";
        commands += std::string("tap ") + machine + "\n";
        for (std::size_t i = 0; i < kSpinsEach; ++i) commands += "tap Spin\n";
    }
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << commands;
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    for (const char* machine : machines)
        EXPECT_NE(run.out.find("(" + std::string(machine) + ")"), std::string::npos) << machine << " was never shown";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), std::size(machines) * kSpinsEach) << Tail(run.out);
    std::int64_t expected = kStartingCoins;
    for (const auto& spin : spins) expected += spin.won - spin.bet;
    EXPECT_EQ(spins.back().balance, expected);
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), expected);
}

namespace {

// Plays the commands in the terminal client against the stand-in server, checks every machine named
// was shown and the balance shown after the `spinCount` paid spins is the server's merged one; `out`
// (when given) receives the client's output for further checks.
void PlayMachinesFromTheLobby(const std::vector<std::string>& machines, const std::string& commands,
                              std::size_t spinCount, std::string* out = nullptr) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << commands;
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    for (const auto& machine : machines)
        EXPECT_NE(run.out.find("(" + machine + ")"), std::string::npos) << machine << " was never shown";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), spinCount) << Tail(run.out);
    std::int64_t expected = kStartingCoins;
    for (const auto& spin : spins) expected += spin.won - spin.bet;
    EXPECT_EQ(spins.back().balance, expected);
    ASSERT_EQ(server.Stop(), 0);
    if (out) *out = std::move(run.out);
}

// Opens the machine from the lobby, plays four paid spins and checks the balance shown after them.
void PlayFourSpinsFromTheLobby(const std::string& machine) {
    PlayMachinesFromTheLobby({machine}, "tap " + machine + "\ntap Spin\ntap Spin\ntap Spin\ntap Spin\n", 4);
}

}  // namespace

// Would catch the mystery machine missing from the lobby or the client, or its respin chains and free
// spins booked to another balance than the server's.
TEST(PlayEndToEnd, DeredAdoriridureOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("DeredAdoriridure"); }

// Would catch the sticky respin machine missing from the lobby or the client, or its bonus games booked
// to another balance than the server's.
TEST(PlayEndToEnd, RoviraveVovureraOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("RoviraveVovurera"); }

// Would catch the ways machine of drawn symbol sizes missing from the lobby or the client, or its sticky
// free spins booked to another balance than the server's.
TEST(PlayEndToEnd, DodozOvovOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("DodozOvov"); }

// Would catch the symbol-multiplier machine missing from the lobby or the client, or its feature
// rounds and free spins booked to another balance than the server's.
TEST(PlayEndToEnd, DadedeDureviduOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("DadedeDurevidu"); }
// Would catch the jackpot, chain-multiplier, run, wild-multiplier or cleared-reel machine missing from the lobby or
// the client, or its spins booked to another balance than the server's.
TEST(PlayEndToEnd, TheJackpotAndMultiplierMachinesOpenFromTheLobbyAndBookTheirSpins) {
    PlayMachinesFromTheLobby({"RezudUzurOzivo", "Dizad", "RovovAvivarud", "Rozoz27", "Quillon"},
                             "tap RezudUzurOzivo\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap Dizad\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap RovovAvivarud\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap Rozoz27\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap Quillon\ntap Spin\ntap Spin\n",
                             10);
}

// Would catch a wheel machine missing from the lobby or the client, or its wheel games booked to another
// balance than the server's. Each paid spin is waited out: a wheel it opens turns by itself after 20 s
// (DidovErU's may turn several times), and a "tap Spin" while the wheel is up would press the wheel's
// own "Spin" instead of paying for another spin.
TEST(PlayEndToEnd, TheWheelMachinesOpenFromTheLobbyAndBookTheirSpins) {
    const std::string didoveru = "tap Spin\nwait 90\n";
    const std::string single = "tap Spin\nwait 30\n";
    PlayMachinesFromTheLobby({"DidovErU", "RereruroVizizadi", "DozeZoDiduzar"},
                             "tap DidovErU\n" + didoveru + didoveru + didoveru + "tap BackButton\n" +
                                 "tap RereruroVizizadi\n" + single + single + single + "tap BackButton\n" +
                                 "tap DozeZoDiduzar\n" + single + single + single,
                             9);
}

// Would catch a drawn-multiplier or card machine missing from the lobby or the client, or its bonus
// games booked to another balance than the server's.
// The card machines' card game turns its cards by itself when left alone, one every 10 s until three
// match (up to eleven turns), and its prize window collects itself 10 s later: a dialog a tap cannot
// pass, so each paid spin is waited out for the longest game, 130 s. A free-spin chain that follows
// is a spin still going on, which the next tap waits for. Two runs keep each within its frames.
TEST(PlayEndToEnd, TheDrawnMultiplierAndFirstCardMachinesOpenFromTheLobbyAndBookTheirSpins) {
    const std::string card = "tap Spin\nwait 130\n";
    PlayMachinesFromTheLobby({"Duduzuv", "ZidezirOziz"},
                             "tap Duduzuv\ntap Spin\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap ZidezirOziz\n" +
                                 card + card + card + "tap BackButton\n",
                             7);
}

TEST(PlayEndToEnd, TheSecondCardMachineOpensFromTheLobbyAndBooksItsSpins) {
    const std::string card = "tap Spin\nwait 130\n";
    PlayMachinesFromTheLobby({"RodAzudedi"}, "tap RodAzudedi\n" + card + card + card + "tap BackButton\n", 3);
}

// Would catch a book machine missing from the lobby or the client, or its free spins booked to another
// balance than the server's.
TEST(PlayEndToEnd, TheBookMachinesOpenFromTheLobbyAndBookTheirSpins) {
    PlayMachinesFromTheLobby({"BookOfX", "ZevaReRivadavad"},
                             "tap BookOfX\ntap Spin\ntap Spin\ntap Spin\ntap Spin\nwait 30\ntap BackButton\n"
                             "tap ZevaReRivadavad\ntap Spin\ntap Spin\ntap Spin\ntap Spin\n",
                             8);
}

// Would catch a cascade machine missing from the lobby or the client, or its falls, passes and free
// spins booked to another balance than the server's.
TEST(PlayEndToEnd, TheCascadeMachinesOpenFromTheLobbyAndBookTheirSpins) {
    std::string out;
    PlayMachinesFromTheLobby({"RaduvOzud", "ZazidoDuRuvav"},
                             "tap RaduvOzud\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BackButton\n"
                             "tap ZazidoDuRuvav\nlook\ntap Spin\ntap Spin\ntap Spin\n",
                             6, &out);
    EXPECT_NE(out.find("WILD JACKPOT"), std::string::npos) << "the jackpot label was never shown";
}

// Would catch the multi-wild machine missing from the lobby or the client, or its free spins with
// their sticky wilds booked to another balance than the server's.
TEST(PlayEndToEnd, VerureviVizorizOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("VerureviVizoriz"); }

// Would catch the wild-respin machine missing from the lobby or the client, or its bonus games booked
// to another balance than the server's.
TEST(PlayEndToEnd, DaDadaDaraduvurOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("DaDadaDaraduvur"); }

// Would catch the multiplier-ladder cascade machine missing from the lobby or the client, or its
// cascades and free spins booked to another balance than the server's.
TEST(PlayEndToEnd, DuzuzuzEzazavOpensFromTheLobbyAndBooksItsSpins) { PlayFourSpinsFromTheLobby("DuzuzuzEzazav"); }

// Would catch the duel machine missing from the lobby or the client, or its paid spins, free spins
// or a bought bonus game booked to another balance than the server's.
TEST(PlayEndToEnd, VarnholdOpensFromTheLobbyAndBooksItsPaidAndBoughtSpins) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap Varnhold\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BuyBonus\ntap Buy\nwait 60\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    EXPECT_NE(run.out.find("(Varnhold)"), std::string::npos) << "Varnhold was never shown";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 4u) << Tail(run.out);
    // The bought spin costs 80 bets.
    EXPECT_EQ(spins.back().bet, 80 * spins.front().bet);
    // A bought spin's experience may level the player up, whose reward the server adds: the balance
    // shown is the one the server books.
    ExpectBooked(server, dir.path(), spins.back().balance, 4);
}

// Would catch the collecting-bonus machine missing from the lobby or the client, a bought spin charged
// anything but its package's price, a bought bonus game whose presentation never ends (the lobby is
// not reached again), or its coins booked to another balance than the server's.
TEST(PlayEndToEnd, RuvudevuvOpensFromTheLobbyAndBooksItsPaidSpinsAndABoughtBonusGame) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap Ruvudevuv\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BuyBonus\ntap Buy\nwait 150\n"
                             "tap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    const auto shown = run.out.find("(Ruvudevuv)");
    ASSERT_NE(shown, std::string::npos) << "Ruvudevuv was never shown";
    // The way back waits for the bought spin's presentation, its bonus game included.
    EXPECT_NE(run.out.find("(MainMenu)", shown), std::string::npos) << "the lobby was not reached again";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 4u) << Tail(run.out);
    // The bought spin costs 100 bets.
    EXPECT_EQ(spins.back().bet, 100 * spins.front().bet);
    ExpectBooked(server, dir.path(), spins.back().balance, 4);
}

// Would catch the case-opening machine missing from the lobby or the client, a bought bonus charged
// anything but its package's price, a case screen whose presentation never ends (the lobby is not
// reached again), or its coins booked to another balance than the server's.
TEST(PlayEndToEnd, VaultixOpensFromTheLobbyAndBooksItsPaidSpinsAndABoughtBonus) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap Vaultix\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BuyBonus\ntap Buy\nwait 60\n"
                             "tap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    const auto shown = run.out.find("(Vaultix)");
    ASSERT_NE(shown, std::string::npos) << "Vaultix was never shown";
    EXPECT_NE(run.out.find("(MainMenu)", shown), std::string::npos) << "the lobby was not reached again";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 4u) << Tail(run.out);
    // The first package, TIER_1, costs 22 bets.
    EXPECT_EQ(spins.back().bet, 22 * spins.front().bet);
    ExpectBooked(server, dir.path(), spins.back().balance, 4);
}

// Would catch the board machine missing from the lobby or the client, a bought board game charged
// anything but its package's price, a board screen whose presentation never ends (the lobby is not
// reached again), or its coins booked to another balance than the server's.
TEST(PlayEndToEnd, ZedadodaRodaduzevOpensFromTheLobbyAndBooksItsPaidSpinsAndABoughtBoardGame) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap ZedadodaRodaduzev\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BuyBonus\ntap Buy\n"
                             "wait 200\ntap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    const auto shown = run.out.find("(ZedadodaRodaduzev)");
    ASSERT_NE(shown, std::string::npos) << "ZedadodaRodaduzev was never shown";
    EXPECT_NE(run.out.find("(MainMenu)", shown), std::string::npos) << "the lobby was not reached again";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 4u) << Tail(run.out);
    // The bought board game costs 60 bets.
    EXPECT_EQ(spins.back().bet, 60 * spins.front().bet);
    ExpectBooked(server, dir.path(), spins.back().balance, 4);
}

// Would catch the shield machine missing from the lobby or the client, a bought bonus charged anything
// but its package's price, a shield that cannot be tapped by its name or a stage that does not end at
// its finishing shield, free spins whose presentation never ends (the lobby is not reached again), or
// its coins booked to another balance than the server's. The client's own copy of the machine file
// draws only the finishing shield, so that the first tap ends the stage whatever it holds, and pays
// two free spins for the bonus symbols.
TEST(PlayEndToEnd, RovudoraDirOrezaderOpensFromTheLobbyAndBooksItsPaidSpinsAndABoughtShieldStage) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto data = dir.path() / "data";
    std::filesystem::copy(KV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const auto machineFile = data / "slots" / "rovudoradirorezader.json";
    auto machine = nlohmann::json::parse(std::ifstream(machineFile));
    for (auto& variant : machine["machine"]["freeSpinsVariants"])
        if (!variant["isFinishingSymbol"].get<bool>())
            for (auto& weight : variant["weightsByShieldsColumnsAmount"]) weight["weight"] = 0;
    for (auto& symbol : machine["symbols"])
        if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2";
    std::ofstream(machineFile) << machine.dump();
    const auto script = (dir.path() / "machines.txt").string();
    // A wait also waits for the running spin's end.
    std::ofstream(script) << "tap RovudoraDirOrezader\ntap Spin\ntap Spin\ntap Spin\nwait 15\ntap BuyBonus\ntap Buy\n"
                             "tap Shield1\nwait 5\ntap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'", data.string());
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    const auto shown = run.out.find("(RovudoraDirOrezader)");
    ASSERT_NE(shown, std::string::npos) << "RovudoraDirOrezader was never shown";
    EXPECT_NE(run.out.find("> tap Shield1", shown), std::string::npos) << "no shield was tapped";
    EXPECT_NE(run.out.find("(MainMenu)", shown), std::string::npos) << "the lobby was not reached again";
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 4u) << Tail(run.out);
    // The bought stage of three bonus symbols costs 80 bets.
    EXPECT_EQ(spins.back().bet, 80 * spins.front().bet);
    ExpectBooked(server, dir.path(), spins.back().balance, 4);
}

// Would catch the prize-respin machine missing from the lobby or the client, its respins and tally not
// played to their end, or their totals booked to another balance than the server's. The client's own
// copy of the machine file lays standard prizes on every cell of the first two reels, so that every
// paid spin starts the respins and pays at least its six prizes.
TEST(PlayEndToEnd, ZodiDovuVadozarPlaysItsPrizeRespinsFromTheLobbyToTheMergedBalance) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto data = dir.path() / "data";
    std::filesystem::copy(KV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const auto machineFile = data / "slots" / "zodidovuvadozar.json";
    auto machine = nlohmann::json::parse(std::ifstream(machineFile));
    for (auto& entry : machine["symbolsProviders"]["base"]["symbolDrawWeights"])
        for (int reel = 0; reel < 2; ++reel) entry["weightPerReel"][reel] = entry["symbolName"] == "PRIZE" ? 100 : 0;
    std::ofstream(machineFile) << machine.dump();
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap ZodiDovuVadozar\ntap Spin\nwait 5\ntap Spin\nwait 5\ntap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'", data.string());
    const auto tail = Tail(run.out);
    ASSERT_EQ(run.status, 0) << tail;
    EXPECT_NE(run.out.find("(ZodiDovuVadozar)"), std::string::npos) << "ZodiDovuVadozar was never shown";
    const auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 2u) << tail;
    std::int64_t expected = kStartingCoins;
    for (const auto& spin : spins) {
        EXPECT_GE(spin.won, 6 * spin.bet) << "a spin paid less than its six prizes: no tally";
        expected += spin.won - spin.bet;
    }
    EXPECT_EQ(spins.back().balance, expected);
    // Back in the lobby with the merged balance.
    const auto last = run.out.rfind("---- look ");
    ASSERT_NE(last, std::string::npos) << tail;
    EXPECT_NE(run.out.find("(MainMenu)", last), std::string::npos) << tail;
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), spins.back().balance);
}

// Would catch the cluster machine missing from the lobby or the client, a bought spin charged
// anything but its first package's price, its free spins and count-down never ending (the lobby is
// not reached again), or its coins booked to another balance than the server's.
TEST(PlayEndToEnd, RoviraveVovureraAnubisOpensFromTheLobbyAndBooksItsPaidSpinsAndABoughtBonusGame) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap RoviraveVovureraAnubis\ntap Spin\nwait 8\ntap Spin\nwait 8\ntap BuyBonus\ntap Buy\nwait 120\n"
                             "tap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    const auto tail = Tail(run.out);
    ASSERT_EQ(run.status, 0) << tail;
    const auto shown = run.out.find("(RoviraveVovureraAnubis)");
    ASSERT_NE(shown, std::string::npos) << "RoviraveVovureraAnubis was never shown";
    EXPECT_NE(run.out.find("(MainMenu)", shown), std::string::npos) << "the lobby was not reached again";
    const auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 3u) << tail;
    // The first package costs 100 bets.
    EXPECT_EQ(spins.back().bet, 100 * spins.front().bet);
    ExpectBooked(server, dir.path(), spins.back().balance, 3);
}

// Would catch the money-collector machine missing from the lobby or the client, its bonus game's
// transitions never ending (the lobby is not reached again), or its coins booked to another balance
// than the server's. The client's own copy of the machine file lands a free-spin scatter on every
// reel, so that the paid spin starts the bonus game.
TEST(PlayEndToEnd, BrumblyPlaysItsBonusGameFromTheLobbyToTheMergedBalance) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto data = dir.path() / "data";
    std::filesystem::copy(KV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const auto machineFile = data / "slots" / "brumbly.json";
    auto machine = nlohmann::json::parse(std::ifstream(machineFile));
    for (auto& symbol : machine["symbols"])
        if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "0,0,2,2,2";
    for (auto& entry : machine["symbolsProviders"]["base"]["symbolDrawWeights"])
        if (entry["symbolName"] == "BONUS") entry["weightPerReel"] = {500, 500, 500, 500, 500};
    std::ofstream(machineFile) << machine.dump();
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap Brumbly\ntap Spin\nwait 60\ntap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'", data.string());
    const auto tail = Tail(run.out);
    ASSERT_EQ(run.status, 0) << tail;
    const auto shown = run.out.find("(Brumbly)");
    ASSERT_NE(shown, std::string::npos) << "Brumbly was never shown";
    const auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 1u) << tail;
    const auto last = run.out.rfind("---- look ");
    ASSERT_NE(last, std::string::npos) << tail;
    EXPECT_NE(run.out.find("(MainMenu)", last), std::string::npos) << tail;
    EXPECT_EQ(spins.back().balance, kStartingCoins + spins.back().won - spins.back().bet);
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), spins.back().balance);
}

// The coin safe in the terminal: the header's safe fills with a fifth of every paid bet while the
// player spins (`look` shows it), opens on a tap and is bought out in the sandbox store, which pays
// the coins it held into the balance and empties it.
TEST(PlayEndToEnd, TheHeaderSafeFillsWhileSpinningAndIsBoughtOut) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "safe.txt").string();
    std::ofstream(script) << "tap Zer81\ntap Spin\ntap Spin\ntap Spin\nwait 15\nlook\n"
                             "tap SafeButton\nwait 3\nlook\ntap BuyButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'");
    const auto tail = run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    ASSERT_EQ(run.status, 0) << tail;
    auto spins = Spins(run.out);
    ASSERT_EQ(spins.size(), 3u) << tail;
    std::int64_t balance = kStartingCoins, held = 0;
    for (const auto& spin : spins) {
        balance += spin.won - spin.bet;
        held += std::max<std::int64_t>(1, spin.bet / 5);
    }
    // The stand-in's safe holds 5,000 coins.
    held = std::min<std::int64_t>(held, 5000);
    std::string heldText = std::to_string(held);
    for (int at = static_cast<int>(heldText.size()) - 3; at > 0; at -= 3) heldText.insert(static_cast<std::size_t>(at), ",");
    const std::string shown = "(" + heldText + " of 5,000)";
    const auto filledAt = run.out.find(shown);
    EXPECT_NE(filledAt, std::string::npos) << "the header's safe never showed " << shown << "\n" << tail;
    EXPECT_NE(run.out.find("SafeDialogWindow", filledAt), std::string::npos) << "the safe window never opened\n" << tail;
    EXPECT_NE(run.out.find("safe 0% (0 of 5,000)", filledAt), std::string::npos) << "the safe was not emptied\n" << tail;
    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["safeBalance"].get<std::int64_t>(), 0);
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), balance + held);
}

// Catches a quests button that does not open the pass, a premium purchase that does not reach the
// server, or a window that still offers the premium after it was bought.
TEST(PlayEndToEnd, TheQuestPassOpensFromTheLobbyAndItsPremiumIsBoughtInTheSandboxStore) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "quests.txt").string();
    std::ofstream(script) << "wait 4\ntap QuestsButton\nwait 2\ntap QuestsTab\nwait 1\nlook\n"
                             "tap ActivatePremiumButton\nwait 6\nlook\ntap PremiumPurchaseButton\nwait 15\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script);
    ASSERT_EQ(run.status, 0) << Tail(run.out);
    const auto tail = run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    EXPECT_NE(run.out.find("Make 10 spins on any slot"), std::string::npos) << "the quests page was never shown\n" << tail;
    const auto offer = run.out.find("Unlock the premium pass");
    ASSERT_NE(offer, std::string::npos) << "the purchase window was never shown\n" << tail;
    // The last screen: the pass is premium, so nothing offers it any more.
    const auto last = run.out.rfind("---- look ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(run.out.find("Activate premium", last), std::string::npos) << tail;

    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    ASSERT_EQ(book["players"].size(), 1u);
    EXPECT_NE(book["players"][0].dump().find(R"("premium":true)"), std::string::npos) << book.dump();
}

// Would catch a coins-short spin that does not bring the first-bankruptcy offer, a package bought in
// it that does not arrive, or a second shortage that brings the offer again instead of the store.
TEST(PlayEndToEnd, APlayerOutOfCoinsGetsTheOfferOnceThenTheStore) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json", true, 60);
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "bankrupt.txt").string();
    // The smallest bet, 100, is more than the 60 coins: the spin is refused.
    std::ofstream(script) << "wait 4\ntap Classic\nwait 3\ntap Spin\nwait 3\nlook\n"
                             "tap PurchaseTokensButton\nwait 5\nlook\ntap Collect\nwait 2\ntap Spin\nwait 3\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script);
    const auto tail = run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    ASSERT_EQ(run.status, 0) << tail;
    EXPECT_NE(run.out.find("Free 50K"), std::string::npos) << "the offer was never shown\n" << tail;
    EXPECT_NE(run.out.find("Collect for $4.99"), std::string::npos) << tail;
    EXPECT_NE(run.out.find("Purchase complete!"), std::string::npos) << "the package's rewards never showed\n" << tail;
    EXPECT_TRUE(Spins(run.out).empty());
    // The second refused spin goes to the store, not to the offer.
    const auto stored = run.out.rfind("> tap Spin");
    ASSERT_NE(stored, std::string::npos);
    EXPECT_NE(run.out.find("StoreWindow", stored), std::string::npos) << tail;
    EXPECT_EQ(run.out.find("FirstBankruptcyAdWindow", stored), std::string::npos) << tail;

    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_TRUE(book["players"][0]["wasBankrupt"].get<bool>());
    EXPECT_EQ(book["players"][0]["tokens"].get<std::int64_t>(), 550);
    EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), 60);
}

namespace {

// The lines of the output from the one holding `from` up to the next command's echo or the end.
std::string StretchAfter(const std::string& out, const std::string& from) {
    const auto start = out.find(from);
    if (start == std::string::npos) return {};
    const auto end = out.find("\n> ", start + from.size());
    return out.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

// Would catch auto play that a typed Stop cannot end (a wait or a tap that waits for the endless
// spinning), a spin line whose balance already lost the next spin's bet, a spin's presentation
// printed as several screens, or a client that tries a notifications socket it was not given.
TEST(PlayEndToEnd, AutoPlayEndsAtATypedStopAndItsSpinLinesAddUp) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "auto.txt").string();
    // Long enough for two spins even when the first brings a big win's celebration.
    std::ofstream(script) << "wait 4\ntap Classic\nwait 3\nhold Spin 2\nwait 20\ntap Stop\nlook\n";
    const auto log = dir.path() / "client.log";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + log.string() + "'");
    const auto tail = run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    ASSERT_EQ(run.status, 0) << tail;
    const auto stop = run.out.find("\n> tap Stop\n");
    ASSERT_NE(stop, std::string::npos) << tail;
    EXPECT_NE(run.out.find("---- look ", stop), std::string::npos) << tail;
    auto spins = Spins(run.out);
    ASSERT_GE(spins.size(), 2u) << "auto play did not go on by itself\n" << tail;
    EXPECT_LE(Spins(run.out.substr(stop)).size(), 1u) << "auto play went on past the spin under way\n" << tail;
    std::int64_t balance = kStartingCoins;
    for (const auto& spin : spins) {
        balance += spin.won - spin.bet;
        EXPECT_EQ(spin.balance, balance) << "spin " << spin.n << "\n" << tail;
    }
    // Between two spin lines with no command between them: the spin's one screen.
    std::istringstream lines(run.out.substr(0, stop));
    int screens = -1, stretches = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("> ")) screens = -1;
        if (line.starts_with("---- ") && screens >= 0) ++screens;
        if (line.starts_with("Spin ")) {
            // A big win's celebration (10 bets or more) stands long enough to be printed on its own.
            const auto spin = Spins(line);
            const bool celebrated = !spin.empty() && spin.front().won >= 10 * spin.front().bet;
            if (screens >= 0 && !celebrated) {
                ++stretches;
                EXPECT_EQ(screens, 1) << "before " << line << "\n" << tail;
            }
            screens = 0;
        }
    }
    EXPECT_GE(stretches, 1) << tail;

    EXPECT_NE(run.out.find("running without notifications"), std::string::npos);
    std::ifstream logFile(log);
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("Websocket Error"), std::string::npos);
}

// Would catch the store printed under a copy of the lobby, a tap on a pack out of the list's view
// refused instead of scrolled to, a tap under the store that does not name it, or a script's error
// without its file and line.
TEST(PlayEndToEnd, TheStorePrintsUnderTheHeaderItsLastTokenPackIsScrolledToAndATapUnderItNamesIt) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto script = (dir.path() / "store.txt").string();
    std::ofstream(script) << "wait 4\ntap StoreButton\nwait 2\ntap Tokens/$4.99\nwait 6\ntap Collect\nwait 2\ntap Classic\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script);
    const auto tail = run.out.substr(run.out.size() > 6000 ? run.out.size() - 6000 : 0);
    EXPECT_EQ(run.status, 3) << tail;

    const auto store = StretchAfter(run.out, "\n> tap StoreButton\n");
    EXPECT_NE(store.find("StoreWindow"), std::string::npos) << store;
    EXPECT_NE(store.find("TopHeader"), std::string::npos) << store;
    EXPECT_NE(store.find("Coins \"250,000\""), std::string::npos) << store;
    EXPECT_EQ(store.find("AllSlots"), std::string::npos) << "the lobby was printed under the store\n" << store;
    EXPECT_LT(Count(store, "\n"), 80u) << store;
    std::istringstream lines(store);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 160u) << line;

    const auto bought = StretchAfter(run.out, "\n> tap Tokens/$4.99\n");
    EXPECT_NE(bought.find("(scrolled the list "), std::string::npos) << bought;
    EXPECT_NE(bought.find("Tokens \"550\""), std::string::npos) << bought;
    EXPECT_NE(run.out.find("! " + script + ":8: tap Classic: a dialog is open: StoreWindow; close it first"),
              std::string::npos)
        << tail;

    ASSERT_EQ(server.Stop(), 0);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    ASSERT_TRUE(book.is_object());
    EXPECT_EQ(book["players"][0]["tokens"].get<std::int64_t>(), 550);
}

// Would catch a tutorial's disabled button answered as if it were broken, a suggestion of the very
// name typed, or an unknown command reported without its file and line.
TEST(PlayEndToEnd, RefusalsNameTheTutorialAndTheScriptLine) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json", false);
    ASSERT_GT(server.port(), 0) << "the game server did not say where it listens";
    const std::string address = "http://127.0.0.1:" + std::to_string(server.port());
    const auto tutorial = (dir.path() / "tutorial.txt").string();
    std::ofstream(tutorial) << "wait 4\ntap Classic\nwait 4\ntap Back\n";
    auto run = RunClient(address, dir.path() / "prefs.json", tutorial);
    const auto tail = Tail(run.out);
    EXPECT_EQ(run.status, 3) << tail;
    const auto refusal = run.out.find("! " + tutorial + ":4: tap Back: the button is disabled: the tutorial holds the screen");
    ASSERT_NE(refusal, std::string::npos) << tail;
    const auto line = run.out.substr(refusal, run.out.find('\n', refusal) - refusal);
    EXPECT_EQ(line.find("did you mean Back"), std::string::npos) << line;

    const auto unknown = (dir.path() / "unknown.txt").string();
    std::ofstream(unknown) << "wait 1\n# the next line is no command\nfrobnicate now\nwait 1\n";
    auto refused = RunClient(address, dir.path() / "prefs2.json", unknown);
    EXPECT_EQ(refused.status, 3) << refused.out;
    EXPECT_NE(refused.out.find("! " + unknown + ":3: unknown command \"frobnicate now\""), std::string::npos) << refused.out;
}

namespace {

// Plays one paid spin of the machine from the lobby on the client's own copy of its file (changed by
// edit), waits it out, goes back to the lobby and checks that each of the texts was shown on the
// machine, that the client's log reports the spin with free spins, and that the balance is the
// server's; the spin's output for more checks.
std::string PlayOneSpinOfAnEditedMachine(const std::string& machineName, const std::string& file,
                                         const std::function<void(nlohmann::json&)>& edit, int waitSeconds,
                                         const std::vector<std::string>& shownTexts) {
    testsupport::TempDir dir;
    ServerProcess server(dir.path() / "players.json");
    EXPECT_GT(server.port(), 0) << "the game server did not say where it listens";
    const auto data = dir.path() / "data";
    std::filesystem::copy(KV_DATA_DIR, data, std::filesystem::copy_options::recursive);
    const auto machineFile = data / "slots" / file;
    auto machine = nlohmann::json::parse(std::ifstream(machineFile));
    edit(machine);
    std::ofstream(machineFile) << machine.dump();
    const auto script = (dir.path() / "machines.txt").string();
    std::ofstream(script) << "tap " << machineName << "\ntap Spin\nwait " << waitSeconds << "\ntap BackButton\nwait 5\nlook\n";
    auto run = RunClient("http://127.0.0.1:" + std::to_string(server.port()), dir.path() / "prefs.json", script,
                         "--log '" + (dir.path() / "client.log").string() + "'", data.string());
    const auto tail = Tail(run.out);
    EXPECT_EQ(run.status, 0) << tail;
    const auto shown = run.out.find("(" + machineName + ")");
    EXPECT_NE(shown, std::string::npos) << machineName << " was never shown";
    if (shown == std::string::npos) return run.out;
    for (const auto& text : shownTexts) EXPECT_NE(run.out.find(text, shown), std::string::npos) << text << " was never shown";
    std::ifstream logFile(dir.path() / "client.log");
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("FREE SPINS: True"), std::string::npos) << "the spin won no free spins";
    const auto spins = Spins(run.out);
    EXPECT_EQ(spins.size(), 1u) << tail;
    const auto last = run.out.rfind("---- look ");
    EXPECT_NE(last, std::string::npos) << tail;
    if (last != std::string::npos) {
        EXPECT_NE(run.out.find("(MainMenu)", last), std::string::npos) << tail;
    }
    EXPECT_EQ(server.Stop(), 0);
    if (spins.size() != 1) return run.out;
    EXPECT_EQ(spins.back().balance, kStartingCoins + spins.back().won - spins.back().bet);
    const auto book = standin::ReadPlayersBook(dir.path() / "players.json");
    EXPECT_TRUE(book.is_object());
    if (book.is_object()) {
        EXPECT_EQ(book["players"][0]["coins"].get<std::int64_t>(), spins.back().balance);
    }
    return run.out;
}

}  // namespace

// Would catch the gift machine missing from the lobby or the client, its gift screen or its free spins
// never ending (the lobby is not reached again), or their coins booked to another balance than the
// server's. The client's own copy of the machine file puts a bonus scatter on the first reel of every
// screen, and makes the jackpot symbol (drawn nowhere, inserted five times into every paid round) a
// free-spin scatter paying one free spin for five: the paid spin opens the gifts and wins a free
// spin, which opens them again and wins none.
TEST(PlayEndToEnd, VudiraDadurudePlaysItsGiftBonusAndFreeSpinsFromTheLobbyToTheMergedBalance) {
    PlayOneSpinOfAnEditedMachine(
        "VudiraDadurude", "vudiradadurude.json",
        [](nlohmann::json& machine) {
            for (auto& symbol : machine["symbols"]) {
                if (symbol["symbolName"] == "BONUS") symbol["payouts"] = "1,1,1";
                if (symbol["symbolName"] == "JACKPOT") {
                    symbol["payoutType"] = "FREE_SPINS";
                    symbol["payouts"] = "0,0,0,0,1";
                }
            }
            for (auto& entry : machine["symbolsProviders"]["base"]["symbolDrawWeights"])
                if (entry["symbolName"] == "BONUS") entry["weightPerReel"] = {500, 0, 0, 0, 0};
            machine["machine"]["anyJackpotSymbolDrawChanceInPercents"] = 100;
            machine["machine"]["numberOfDrawnJackpotSymbolsConfig"] = nlohmann::json::parse(R"([{"quantity": 5, "weight": 1}])");
        },
        150, {"Gift1 [", "Jackpot ", "Free spins left"});
}

// Would catch the gift-pick machine missing from the lobby or the client, its gift pick or its free
// spins never ending, or their coins booked to another balance than the server's. The client's own
// copy of the machine file lands a free-spin scatter on each of the first three reels, so that the
// paid spin opens the gift pick, whose gifts open by themselves, and plays its free spins.
TEST(PlayEndToEnd, RivaDeraPlaysItsGiftPickAndFreeSpinsFromTheLobbyToTheMergedBalance) {
    PlayOneSpinOfAnEditedMachine(
        "RivaDera", "rivadera.json",
        [](nlohmann::json& machine) {
            for (auto& entry : machine["symbolsProviders"]["base"]["symbolDrawWeights"])
                if (entry["symbolName"] == "SCATTER") entry["weightPerReel"] = {500, 500, 500, 0, 0};
        },
        300, {"Gift1 ["});
}
