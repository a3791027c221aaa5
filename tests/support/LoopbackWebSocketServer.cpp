/*
 * Runs a real websocket server and turns its network events into records that a test can read from
 * its own thread. Handshakes pass through Decide, while opens, text frames and closes pass through
 * Record; both change the shared Impl under its mutex and then signal one condition variable. The
 * getters return copies taken under that mutex, and the waits sleep on the same variable until a
 * count is reached or the time runs out. Policies set by the test apply to handshakes decided
 * afterwards.
 */
#include "support/LoopbackWebSocketServer.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>

#include "platform/net/WebSocketServer.h"

namespace testsupport {

namespace {
// Sizes are compared first because this form of std::equal would otherwise read past the end of a
// shorter b. The casts matter too: tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string RecordedHandshake::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    // A header sent with an empty value gives the same result as an absent one; HasHeader tells
    // them apart.
    return {};
}

bool RecordedHandshake::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

// The records and the policies; the server's events run on its I/O thread and take the lock.
struct LoopbackWebSocketServer::Impl {
    // An empty result refuses the handshake. Refused handshakes are recorded as well, and the
    // order is taken under the same lock as the push, so it equals the record's index in
    // handshakes.
    std::optional<platform::WebSocketServer::Acceptance> Decide(const std::string& target,
                                                                const platform::WebSocketServer::Headers& headers) {
        RecordedHandshake record;
        record.target = target;
        record.headers = headers;
        std::optional<platform::WebSocketServer::Acceptance> acceptance;
        {
            std::lock_guard lock(mutex);
            record.order = handshakes.size();
            bool accept = true;
            // A pending refusal is spent before the token is looked at: with refuseNext at 2, a
            // handshake with a wrong token still brings it down to 1.
            if (refuseNext > 0) {
                --refuseNext;
                accept = false;
            }
            // The whole value must match, case included. A missing header reads as empty and so
            // can't equal a string that starts with "Bearer ".
            if (acceptedToken && record.Header("Authorization") != "Bearer " + *acceptedToken) accept = false;
            record.accepted = accept;
            handshakes.push_back(record);
            // The stall flag is read at the handshake, so changing it later leaves this acceptance
            // as it was.
            if (accept) acceptance = platform::WebSocketServer::Acceptance{"", !stall};
        }
        // Signalled after the lock is released, so a woken waiter can take the mutex straight
        // away.
        changed.notify_all();
        return acceptance;
    }

    // Runs the change under the lock, then wakes the waiters. The change must not lock the mutex
    // itself, as std::mutex is not recursive.
    template <class F>
    void Record(F change) {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<RecordedHandshake> handshakes;
    std::vector<std::string> frames;
    std::vector<std::uint16_t> clientCloses;
    // Unsigned, so it relies on each close being preceded by its open.
    std::size_t open = 0;
    std::optional<std::string> acceptedToken;
    std::size_t refuseNext = 0;
    bool stall = false;
    // Declared after the mutex and the records, so it is destroyed before them and its callbacks
    // don't outlive what they use.
    std::unique_ptr<platform::WebSocketServer> server;
    int port = 0;
};

LoopbackWebSocketServer::LoopbackWebSocketServer() : impl_(std::make_shared<Impl>()) {
    // The callbacks hold a plain pointer: a shared_ptr would make a cycle, with Impl owning the
    // server and the server owning its callbacks.
    auto* impl = impl_.get();
    platform::WebSocketServer::Events events;
    events.onOpened = [impl](const std::string&) { impl->Record([impl] { ++impl->open; }); };
    events.onText = [impl](const std::string&, const std::string& text) {
        impl->Record([impl, &text] { impl->frames.push_back(text); });
    };
    events.onClosed = [impl](const std::string&, std::optional<std::uint16_t> clientCode) {
        impl->Record([impl, clientCode] {
            --impl->open;
            // Only closes that bring a client code are listed, so this list can be shorter than
            // the number of connections that ended.
            if (clientCode) impl->clientCloses.push_back(*clientCode);
        });
    };
    impl_->server = std::make_unique<platform::WebSocketServer>(
        [impl](const std::string& target, const platform::WebSocketServer::Headers& headers) {
            return impl->Decide(target, headers);
        },
        std::move(events));
    // Port 0 asks the system for a free port; the one actually bound is kept for Url.
    impl_->port = impl_->server->Start(0);
}

// Stops the server while Impl is still whole, since the callbacks reach it through a plain
// pointer.
LoopbackWebSocketServer::~LoopbackWebSocketServer() { impl_->server->Stop(); }

int LoopbackWebSocketServer::Port() const { return impl_->port; }

std::string LoopbackWebSocketServer::Url(std::string_view target) const {
    return "ws://127.0.0.1:" + std::to_string(impl_->port) + std::string(target);
}

void LoopbackWebSocketServer::AcceptOnlyToken(std::optional<std::string> token) {
    std::lock_guard lock(impl_->mutex);
    impl_->acceptedToken = std::move(token);
}

// Sets the count rather than adding to it: 3 followed by 1 leaves 1, and 0 cancels what is
// pending.
void LoopbackWebSocketServer::RefuseNextHandshakes(std::size_t n) {
    std::lock_guard lock(impl_->mutex);
    impl_->refuseNext = n;
}

void LoopbackWebSocketServer::StallNewConnections(bool stall) {
    std::lock_guard lock(impl_->mutex);
    impl_->stall = stall;
}

void LoopbackWebSocketServer::Push(std::string text) { impl_->server->PushAll(std::move(text)); }
void LoopbackWebSocketServer::CloseAll(std::uint16_t code) { impl_->server->CloseAll(code); }
void LoopbackWebSocketServer::DropAll() { impl_->server->DropAll(); }

std::vector<RecordedHandshake> LoopbackWebSocketServer::Handshakes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshakes;
}

std::size_t LoopbackWebSocketServer::HandshakeCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->handshakes.size();
}

std::size_t LoopbackWebSocketServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open;
}

std::vector<std::string> LoopbackWebSocketServer::Frames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

std::vector<std::uint16_t> LoopbackWebSocketServer::ClientCloseCodes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clientCloses;
}

namespace {
// The predicate is checked under the lock before sleeping and after each wake, so a condition
// already met returns at once. On timeout the result is the predicate's last value.
template <class Pred>
bool WaitFor(std::mutex& mutex, std::condition_variable& cv, std::chrono::milliseconds timeout, Pred pred) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, timeout, pred);
}
}  // namespace

// Counts from the server's construction, refused handshakes included, as the records are never
// cleared.
bool LoopbackWebSocketServer::WaitForHandshakes(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->handshakes.size() >= count; });
}

// Waits for an exact number, which allows waiting for 0 after a drop. A count that is only passed
// through can be missed: if 1 becomes 3 before the waiter wakes, a wait for 2 goes on.
bool LoopbackWebSocketServer::WaitForOpenConnections(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->open == count; });
}

bool LoopbackWebSocketServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return WaitFor(impl_->mutex, impl_->changed, timeout, [&] { return impl_->frames.size() >= count; });
}

}  // namespace testsupport
