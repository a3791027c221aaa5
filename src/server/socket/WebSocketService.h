// The base of every websocket client of the game: one socket to one address, authorised with the
// session's access token, every message wrapped in the envelope {"event": ..., "data": ...} (data a
// JSON text carried as one JSON string, so a payload object is encoded twice), the socket's life
// logged, and its openings and closes offered as streams on the main thread. A subclass decides what
// to do with the envelopes that arrive. A plain object: its owner creates, connects and disconnects it.
//
// Every connection, reconnections included, presents the token of that moment ("Bearer " alone with
// no session), so a refreshed token or a later sign-in reaches the server. The socket's events arrive
// on its I/O thread; the incoming text is logged and parsed there, and everything the handlers do
// beyond that (the virtual steps and the subjects) runs on the main thread, never after destruction.
// SendMessage checks liveness without waiting and drops the envelope when the socket is not alive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "platform/net/WebSocketClient.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace game {

class WebSocketService {
public:
    struct EventMessage {
        std::string event;
        std::string data;

        EventMessage() = default;
        EventMessage(std::string event, std::string data) : event(std::move(event)), data(std::move(data)) {}
        friend bool operator==(const EventMessage&, const EventMessage&) = default;
    };

    // Keeps the address and builds the socket; does not connect. Take it on the main thread.
    explicit WebSocketService(std::string address, platform::WebSocketOptions options = {});
    virtual ~WebSocketService();
    WebSocketService(const WebSocketService&) = delete;
    WebSocketService& operator=(const WebSocketService&) = delete;

    // Starts connecting with the current token. When starting throws, builds a fresh socket and
    // starts that one; a second throw goes to the caller.
    void Connect();
    // Starts closing (code 1000) without waiting.
    void Disconnect();
    // Sends the envelope when the socket is alive; otherwise drops it without a trace. Returns at
    // once; "Sent message: <event>: <data>" is logged once the send succeeded, a warning if it failed.
    void SendMessage(const EventMessage& eventMessage);

    platform::Observable<bool> OnConnectedObservable() const { return _onConnectedSubject.AsObservable(); }
    platform::Observable<std::int32_t> OnDisconnectedObservable() const {
        return _onDisconnectedSubject.AsObservable();
    }

    const std::string& address() const { return _address; }
    bool IsAlive() const { return _ws && _ws->IsAlive(); }

protected:
    virtual void OnConnectionOpened();
    virtual void OnConnectionClosed(std::int32_t code);
    virtual void OnError(const std::string& err);
    // One incoming envelope, or none for a text that parsed to something else (JSON null).
    virtual void OnMessageReceived(const std::optional<EventMessage>& eventMessage) = 0;

    void CreateWs();

private:
    struct Shared;

    std::string _address;
    platform::WebSocketOptions _options;
    std::shared_ptr<Shared> _shared;
    std::unique_ptr<platform::WebSocketClient> _ws;
    platform::Subject<bool> _onConnectedSubject;
    platform::Subject<std::int32_t> _onDisconnectedSubject;
};

JSON_DECLARE(WebSocketService::EventMessage);

}  // namespace game
