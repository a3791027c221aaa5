// The phone's push-messaging service as the game uses it: topic subscriptions. The desktop has no
// push service, so this stand-in records the calls (for tests and the log) and delivers nothing.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Engine;

class PushMessaging {
public:
    PushMessaging() = default;
    explicit PushMessaging(Engine&) {}
    virtual ~PushMessaging() = default;

    struct Call {
        enum class Kind { Subscribe, Unsubscribe } kind;
        std::string topic;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // Started and not awaited, as on the phone; the result is not reported.
    virtual void SubscribeToTopic(const std::string& topic) { calls_.push_back({Call::Kind::Subscribe, topic}); }
    virtual void UnsubscribeFromTopic(const std::string& topic) { calls_.push_back({Call::Kind::Unsubscribe, topic}); }

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace platform
