/*
 * Appends events and overwrites user properties in memory; both recorders first rethrow a failure
 * that has been set, so a failing call leaves the records unchanged.
 */
#include "platform/services/Analytics.h"

namespace platform {

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    ThrowIfFailing();
    events_.push_back({name, std::move(parameters)});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    ThrowIfFailing();
    userProperties_[name] = value;
}

void Analytics::Clear() {
    events_.clear();
    userProperties_.clear();
}

void Analytics::ThrowIfFailing() const {
    if (failure_) std::rethrow_exception(failure_);
}

}  // namespace platform
