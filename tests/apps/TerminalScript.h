// The client program playing a script against a game server on loopback, its preferences (and so its
// content cache) in the test's folder, on a fixed step (unless asked for real time) so the run does not depend on the machine's
// speed: what it printed, and its exit status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "apps/ClientLogTail.h"
#include "apps/game-server/StandInServer.h"

namespace standin {

// A terminal test's stand-in server: the shipped spin-report key, machines, data and skins, new
// players past the game tutorial.
inline gameserver::ServerOptions TerminalServerOptions() {
    gameserver::ServerOptions options;
    options.spinReportKey = gameserver::ReadKeyFile(std::filesystem::path(KV_DATA_DIR) / "spin_report_key.json");
    options.slotIds = gameserver::ReadSlotIds(KV_DATA_DIR);
    options.storeDataDir = KV_DATA_DIR;
    options.skinCatalogue = std::filesystem::path(KV_DATA_DIR) / "skins" / "catalogue.json";
    options.tutorialForNewPlayers = false;
    return options;
}

// limits: the run's bounds, as the client's options ("--frames N --seconds S"). realTime runs the
// frames in real time instead, for a script that plays against a server's own clock (table rounds).
inline std::string RunScript(int port, const std::filesystem::path& dir, const std::string& commands, int* status,
                             const std::string& limits, bool realTime = false) {
    const auto script = dir / "script.txt";
    std::ofstream(script) << commands;
    const std::string command = "KV_PREFS_PATH='" + (dir / "prefs.json").string() + "' '" KV_CLIENT_PROGRAM
                                "' --server 'http://127.0.0.1:" + std::to_string(port) + "' --data '" KV_DATA_DIR
                                "' --script '" + script.string() + (realTime ? "' --fps 30 " : "' --fixed-step --fps 30 ") + limits +
                                " 2>'" + (dir / "stderr.txt").string() + "'";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int result = ::pclose(pipe);
    *status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    // A run that did not end well leaves its log's telling part in the test's output, so a failure
    // seen once on a loaded machine says where the client stood.
    if (*status != 0) PrintClientLogTail(dir / "stderr.txt", *status);
    return out;
}

// The digits of the last text the header's coins counter showed in a script's output.
inline std::string LastCoinsShown(const std::string& out) {
    const auto at = out.rfind("Coins \"");
    if (at == std::string::npos) return {};
    std::string digits;
    for (auto i = at + 7; i < out.size() && out[i] != '"'; ++i)
        if (out[i] >= '0' && out[i] <= '9') digits.push_back(out[i]);
    return digits;
}

}  // namespace standin
