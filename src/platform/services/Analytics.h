// The phone's analytics service as the game uses it: named events with text or integer parameters,
// the service's standard login event, and user properties. The desktop has no analytics backend, so
// this stand-in records what it is given (tests read it back) and sends nothing. A test can make the
// calls fail, as a real service may. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Engine;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class Analytics {
public:
    Analytics() = default;
    explicit Analytics(Engine&) {}
    virtual ~Analytics() = default;

    // The service's standard login event and its method parameter.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* ParameterMethod = "method";

    virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    virtual void SetUserProperty(const std::string& name, const std::string& value);

    const std::vector<AnalyticsEvent>& events() const { return events_; }
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    void Clear();

    // Every later call throws this failure (nothing is recorded) until FailWith({}).
    void FailWith(std::exception_ptr failure) { failure_ = std::move(failure); }

private:
    void ThrowIfFailing() const;

    std::vector<AnalyticsEvent> events_;
    std::map<std::string, std::string> userProperties_;
    std::exception_ptr failure_;
};

}  // namespace platform
