// A program run as a child process for the programs' tests: its standard output and error go to
// files of a temporary folder (so a chatty child never blocks on a full pipe), its environment is
// the test's with the given settings added or replaced, and it is killed if the test leaves it
// running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

class ChildProcess {
public:
    // program: the executable's path; args: its arguments.
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Signal(int signal) const;
    // Waits for the end; the exit status, or 128 + the signal that ended it.
    int Wait();
    // The output so far.
    std::string Out() const;
    std::string Err() const;
    // Waits until the standard output holds a whole line starting with the prefix, or the child has
    // ended, or the time is up; the line without its end, or empty.
    std::string WaitForLine(const std::string& prefix, std::chrono::seconds limit = std::chrono::seconds(60));

private:
    TempDir dir_;
    pid_t pid_ = -1;
    int status_ = -1;
};

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& environment = {});

}  // namespace testsupport
