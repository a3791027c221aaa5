// The phone's push-messaging service as the game uses it: topic subscriptions, the device's
// registration token and messages that arrive while the game runs. The desktop has no push service:
// this stand-in says so when the game registers, records the topic calls (for tests and the log) and
// delivers only what a test hands it through ReceiveToken and ReceiveMessage, on the caller's
// thread, as the phone may use any thread. ScriptedPushMessaging gives a set token on registration.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/Subject.h"

namespace platform {

class Engine;

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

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

    // Asks for this device's registration token, which comes on TokenReceived when there is one.
    virtual void Register();

    // Started and not awaited, as on the phone; the result is not reported.
    virtual void SubscribeToTopic(const std::string& topic) { calls_.push_back({Call::Kind::Subscribe, topic}); }
    virtual void UnsubscribeFromTopic(const std::string& topic) { calls_.push_back({Call::Kind::Unsubscribe, topic}); }

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // A new registration token of this device, and messages as they arrive.
    Observable<std::string> TokenReceived() const { return tokens_.AsObservable(); }
    Observable<PushMessage> MessageReceived() const { return messages_.AsObservable(); }

    // The service's side, for tests.
    void ReceiveToken(const std::string& token) const { tokens_.OnNext(token); }
    void ReceiveMessage(const PushMessage& message) const { messages_.OnNext(message); }

private:
    std::vector<Call> calls_;
    Subject<std::string> tokens_;
    Subject<PushMessage> messages_;
};

class ScriptedPushMessaging : public PushMessaging {
public:
    explicit ScriptedPushMessaging(std::string token) : token_(std::move(token)) {}
    void Register() override { ReceiveToken(token_); }

private:
    std::string token_;
};

}  // namespace platform
