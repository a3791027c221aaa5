// The platform log: information, warning, error and exception entries, each with an optional context
// (the name of the object it concerns). Sinks receive every entry; tests add one to capture entries.
// Safe to call from any thread; sinks are called under the log's lock, so they must not log.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    // An exception with its type and message (the stand-in for a stack trace).
    static void Exception(std::exception_ptr error, std::string_view context = {});
    static void Exception(const std::exception& error, std::string_view context = {});

    static void Write(LogEntry entry);

    // Sinks are called in the order added. Returns an id for RemoveSink.
    static std::uint64_t AddSink(Sink sink);
    static void RemoveSink(std::uint64_t id);
    // The standard-error sink is on by default; tests and tools may turn it off.
    static void SetConsoleEnabled(bool enabled);
    static void SetConsoleMinimumLevel(LogLevel level);

    // "TypeName: message" for an exception, or a fixed text when it is not a std::exception.
    static std::string Describe(std::exception_ptr error);
};

}  // namespace platform
