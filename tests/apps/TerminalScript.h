// The client program playing a script of terminal commands against a game server on loopback, with
// its preferences in the given folder: what it printed, and its exit status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace standin {

inline std::string RunClientScript(int port, const std::filesystem::path& dir, const std::string& commands, int* status,
                                   int frames, int seconds) {
    const auto script = dir / "script.txt";
    std::ofstream(script) << commands;
    const std::string command = "KV_PREFS_PATH='" + (dir / "prefs.json").string() + "' '" KV_CLIENT_PROGRAM
                                "' --server 'http://127.0.0.1:" + std::to_string(port) + "' --data '" KV_DATA_DIR
                                "' --script '" + script.string() + "' --fixed-step --fps 30 --frames " +
                                std::to_string(frames) + " --seconds " + std::to_string(seconds) + " 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
    const int result = ::pclose(pipe);
    *status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    return out;
}

}  // namespace standin
