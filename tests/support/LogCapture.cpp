#include "support/LogCapture.h"

namespace testsupport {

LogCapture::LogCapture(bool silenceConsole) : silenced_(silenceConsole) {
    sink_ = platform::Log::AddSink([this](const platform::LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
    if (silenced_) platform::Log::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    platform::Log::RemoveSink(sink_);
    if (silenced_) platform::Log::SetConsoleEnabled(true);
}

std::vector<platform::LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<platform::LogEntry> LogCapture::Entries(platform::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<platform::LogEntry> out;
    for (auto& e : entries_)
        if (e.level == level) out.push_back(e);
    return out;
}

bool LogCapture::Contains(platform::LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(platform::LogLevel level) const { return Entries(level).size(); }

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace testsupport
