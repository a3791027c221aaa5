// Records every log entry written while it lives, so tests can assert exact log texts.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<platform::LogEntry> Entries() const;
    std::vector<platform::LogEntry> Entries(platform::LogLevel level) const;
    // True when an entry of the level contains the text.
    bool Contains(platform::LogLevel level, std::string_view text) const;
    std::size_t Count(platform::LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<platform::LogEntry> entries_;
    std::uint64_t sink_;
    bool silenced_;
};

}  // namespace testsupport
