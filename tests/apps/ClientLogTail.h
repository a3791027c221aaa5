// What a client program's run that ended badly left in its log, for the test's failure: the report
// of a sanitizer when there is one (its head says what went wrong, where the last lines would show
// only its shadow bytes), else the last lines, which say where the client stood.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace standin {

inline void PrintClientLogTail(const std::filesystem::path& log, int status) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    std::size_t from = lines.size() > 30 ? lines.size() - 30 : 0;
    std::size_t to = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("runtime error:") != std::string::npos || lines[i].find("ERROR: AddressSanitizer") != std::string::npos ||
            lines[i].find("ERROR: LeakSanitizer") != std::string::npos) {
            from = i > 5 ? i - 5 : 0;
            to = std::min(lines.size(), i + 40);
            break;
        }
    std::cerr << "The client's log (status " << status << "):\n";
    for (auto i = from; i < to; ++i) std::cerr << "  " << lines[i] << "\n";
}

}  // namespace standin
