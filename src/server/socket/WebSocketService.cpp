/*
 * Bridges a socket that calls back on its own thread to a service used on the main thread.
 * CreateWs gives the socket handlers that hold Shared rather than the service and post their
 * events through it; the posted function looks up the owner and calls the matching virtual step,
 * whose base version logs and, for openings and closes, feeds a subject. Connect, Disconnect and
 * SendMessage go the other way, straight to the current socket.
 */
#include "server/socket/WebSocketService.h"

#include "foundation/AccessToken.h"
#include "foundation/json/JsonSettings.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"

namespace game {

JSON_RECORD(WebSocketService::EventMessage, event, data)

// What the socket's handlers may touch from the I/O thread: the poster to the main thread and the
// flag that says whether the service still lives (read and cleared on the main thread only).
struct WebSocketService::Shared {
    std::function<void(std::function<void()>)> post;
    WebSocketService* owner = nullptr;
};

namespace {
std::optional<WebSocketService::EventMessage> ParseEnvelope(const std::string& text) {
    const Json json = JsonSettings::Parse(text);
    // JSON such as null or [1] gives none; whatever throws in this function is logged by the
    // onMessage handler and goes no further.
    if (!json.is_object()) return std::nullopt;
    return JsonSettings::Deserialize<WebSocketService::EventMessage>(text);
}
}  // namespace

WebSocketService::WebSocketService(std::string address, platform::WebSocketOptions options)
    : _address(std::move(address)), _options(options), _shared(std::make_shared<Shared>()) {
    _shared->post = platform::detail::MainThreadPoster();
    _shared->owner = this;
    CreateWs();
}

WebSocketService::~WebSocketService() {
    // Cleared before the socket goes, so functions already posted but not yet run find no owner
    // and do nothing.
    _shared->owner = nullptr;
    _ws.reset();  // joins the socket's thread: no handler runs after this
}

void WebSocketService::CreateWs() {
    auto shared = _shared;
    // Runs fn with the service on the main thread, unless the service is gone by then.
    auto onMain = [shared](std::function<void(WebSocketService&)> fn) {
        // The posted function shares ownership of Shared, so the owner check still works when it
        // runs after the service is destroyed.
        shared->post([shared, fn = std::move(fn)] {
            if (shared->owner) fn(*shared->owner);
        });
    };
    platform::WebSocketHandlers handlers;
    handlers.onOpen = [onMain] { onMain([](WebSocketService& s) { s.OnConnectionOpened(); }); };
    handlers.onClose = [onMain](std::uint16_t code) {
        onMain([code](WebSocketService& s) { s.OnConnectionClosed(code); });
    };
    handlers.onError = [onMain](const std::string& error) {
        onMain([error](WebSocketService& s) { s.OnError(error); });
    };
    handlers.onMessage = [onMain](const std::string& text) {
        platform::Log::Info("<b>Websocket message:</b> " + text);
        std::optional<EventMessage> envelope;
        try {
            envelope = ParseEnvelope(text);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("<b>Websocket Error:</b> ") + e.what());
            return;
        }
        onMain([envelope = std::move(envelope)](WebSocketService& s) { s.OnMessageReceived(envelope); });
    };
    // The old socket is destroyed before its replacement is built, so the two never run side by
    // side.
    _ws.reset();
    _ws = std::make_unique<platform::WebSocketClient>(_address, std::move(handlers), _options);
}

void WebSocketService::Connect() {
    const auto& token = AccessToken::Current();
    const std::string bearer = "Bearer " + token.value_or("");
    try {
        _ws->SetHeaders({{"Authorization", bearer}});
        _ws->Connect();
    } catch (const std::exception&) {
        // The replacement has none of the headers set on the old socket, so they are set again
        // before connecting.
        CreateWs();
        _ws->SetHeaders({{"Authorization", bearer}});
        _ws->Connect();
    }
}

void WebSocketService::Disconnect() {
    if (_ws) _ws->Close(1000);
}

void WebSocketService::SendMessage(const EventMessage& eventMessage) {
    if (!_ws || !_ws->IsAlive()) return;
    const std::string text = JsonSettings::Serialize(eventMessage);
    // The callback takes copies, because it may run after the caller's eventMessage is gone.
    _ws->Send(text, [event = eventMessage.event, data = eventMessage.data](bool sent) {
        if (sent)
            platform::Log::Info("Sent message: " + event + ": " + data);
        else
            platform::Log::Warning("Websocket message " + event + " could not be sent");
    });
}

void WebSocketService::OnConnectionOpened() {
    platform::Log::Info("<b>" + _address + " websocket Opened</b>");
    _onConnectedSubject.OnNext(true);
}

// The subject is private, so an override that does not call this version leaves subscribers
// without the close, on which the manager's reconnection depends.
void WebSocketService::OnConnectionClosed(std::int32_t code) {
    platform::Log::Info("<b>" + _address + " websocket Closed</b>");
    _onDisconnectedSubject.OnNext(code);
}

void WebSocketService::OnError(const std::string& err) { platform::Log::Error("<b>Websocket Error:</b> " + err); }

}  // namespace game
