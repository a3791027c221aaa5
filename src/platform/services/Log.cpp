/*
 * Sends log entries to standard error and to the registered sinks, with one process-wide state
 * behind one lock. The level helpers and both exception forms only build an entry; Write alone
 * does the output. The console has its own switch and minimum level, which do not hold entries
 * back from the sinks.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "platform/engine/TypeName.h"

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, Log::Sink>> sinks;
    std::uint64_t nextId = 1;
    bool console = true;
    LogLevel consoleMinimum = LogLevel::Info;
};

// The local static is built on the first call, once even between threads, so code that runs during
// another file's static initialisation can already log.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Info(std::string_view message, std::string_view context) {
    Write({LogLevel::Info, std::string(message), std::string(context)});
}
void Log::Warning(std::string_view message, std::string_view context) {
    Write({LogLevel::Warning, std::string(message), std::string(context)});
}
void Log::Error(std::string_view message, std::string_view context) {
    Write({LogLevel::Error, std::string(message), std::string(context)});
}
void Log::Exception(std::exception_ptr error, std::string_view context) {
    Write({LogLevel::Exception, Describe(error), std::string(context)});
}
void Log::Exception(const std::exception& error, std::string_view context) {
    Write({LogLevel::Exception, DemangledName(typeid(error)) + ": " + error.what(), std::string(context)});
}

std::string Log::Describe(std::exception_ptr error) {
    if (!error) return "(no exception)";
    try {
        // Rethrowing gives access to the object behind the pointer. It is caught by reference, so
        // typeid names the derived class and not std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return DemangledName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::Write(LogEntry entry) {
    auto& s = State();
    // The lock is not recursive and is held while the sinks run, so a sink must not add or remove
    // sinks or change the console settings either.
    std::lock_guard lock(s.mutex);
    // Levels compare in the enum's order: with a minimum of Warning, Info stays off the console
    // and Exception still shows.
    if (s.console && entry.level >= s.consoleMinimum) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", ToString(entry.level), entry.message.c_str(), entry.context.c_str());
    }
    for (auto& [id, sink] : s.sinks) sink(entry);
}

std::uint64_t Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(std::uint64_t id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An id that is not registered removes nothing.
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

void Log::SetConsoleMinimumLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleMinimum = level;
}

}  // namespace platform
