/*
 * Runs the notifications socket as a small state machine over _connectionState. Awake builds the
 * service or leaves it null, and Start subscribes to its streams before the first connect. An
 * opening leads to CONNECTED; a reported close or a throwing connect goes through OnClosed, which
 * marks the loss and lets Reconnect decide whether to try now, later or not at all. Pausing and
 * destroying set flags that Reconnect checks, so a close arriving meanwhile is not answered with a
 * new connection.
 */
#include "server/socket/UniversalWebSocketManager.h"

#include "foundation/config/ServerConfigManager.h"
#include "platform/rx/Scheduling.h"
#include "platform/services/Log.h"

namespace game {

namespace {
// Lives outside the component, so options can be set before an instance exists; they are read
// once, when Awake builds the service.
std::optional<platform::WebSocketOptions>& SocketOptions() {
    static std::optional<platform::WebSocketOptions> options;
    return options;
}
}  // namespace

void UniversalWebSocketManager::SetSocketOptions(std::optional<platform::WebSocketOptions> options) {
    SocketOptions() = options;
}

std::optional<platform::Observable<UniversalSocketMessage>> UniversalWebSocketManager::OnMessageReceived() {
    auto* manager = instance();
    if (!manager) return std::nullopt;
    return manager->_onMessageReceived.AsObservable();
}

std::optional<platform::Observable<SocketConnectionState>> UniversalWebSocketManager::ConnectionState() {
    auto* manager = instance();
    if (!manager) return std::nullopt;
    return manager->_connectionState.AsObservable();
}

void UniversalWebSocketManager::SendSocketMessage(const WebSocketService::EventMessage& eventMessage) {
    if (_wsService) _wsService->SendMessage(eventMessage);
}

void UniversalWebSocketManager::Awake() {
    Singleton::Awake();
    if (!instanceExists() || instance() != this) return;  // a duplicate, on its way out
    try {
        // A build without a notifications server plays on without the socket, trying nothing.
        if (ServerConfigManager::GetSelectedServerConfiguration().chat.empty()) {
            platform::Log::Info("No notifications server is configured: running without notifications");
            return;
        }
        // If this throws, _wsService stays null, and the methods that use it check for that.
        _wsService = std::make_unique<UniversalWebSocketService>(SocketOptions().value_or(platform::WebSocketOptions{}));
    } catch (const std::exception& e) {
        platform::Log::Exception(e, "UniversalWebSocketManager");
    }
}

void UniversalWebSocketManager::Start() {
    if (!_wsService) return;
    // Subscribed before connecting, because a subject does not replay events to late subscribers.
    _wsService->OnConnectedObservable().Subscribe([this](bool) { OnOpened(); }).AddTo(*this);
    _wsService->OnDisconnectedObservable().Subscribe([this](std::int32_t) { OnClosed(); }).AddTo(*this);
    _wsService->OnMessageNotification()
        .Subscribe([this](const WebSocketService::EventMessage& e) { OnEnvelope(e); })
        .AddTo(*this);
    _connectionState.SetValue(SocketConnectionState::CONNECTING);
    ConnectSocket();
}

void UniversalWebSocketManager::ConnectSocket() {
    if (!_wsService || _destroying) return;
    try {
        _wsService->Connect();
    } catch (const std::exception& e) {
        // An address that cannot be connected to counts as a failed attempt.
        platform::Log::Exception(e, "UniversalWebSocketManager");
        OnClosed();
    }
}

void UniversalWebSocketManager::OnOpened() {
    _reconnectionAttempts = 0;
    _connectionState.SetValue(SocketConnectionState::CONNECTED);
}

void UniversalWebSocketManager::OnClosed() {
    _connectionState.SetValue(SocketConnectionState::ERROR_DISCONNECTED);
    Reconnect();
}

void UniversalWebSocketManager::Reconnect() {
    if (_destroying || _isPaused) return;
    // A waiting timer and a connection under way are both CONNECTING, so a call during either
    // starts nothing.
    if (_connectionState.Value() != SocketConnectionState::ERROR_DISCONNECTED) return;
    _connectionState.SetValue(SocketConnectionState::CONNECTING);
    _reconnectingTimerDisposable.Set(platform::Disposable());
    _timerPending = false;
    // Example: an open connection leaves the count at 0, so its loss connects at once and makes it
    // 1; if that attempt closes too, the next waits 3 s.
    if (_reconnectionAttempts <= 0) {
        ConnectSocket();
    } else {
        // Tells a waiting timer from a connection under way, which the state alone does not;
        // OnApplicationPause needs the difference.
        _timerPending = true;
        _reconnectingTimerDisposable.Set(platform::Timer(kReconnectDelaySeconds).Subscribe([this](std::int64_t) {
            _timerPending = false;
            ConnectSocket();
        }));
    }
    ++_reconnectionAttempts;
}

void UniversalWebSocketManager::OnApplicationPause(bool paused) {
    _isPaused = paused;
    if (paused) {
        // A reconnection waiting on its timer would otherwise connect in the background.
        if (_timerPending) {
            _reconnectingTimerDisposable.Set(platform::Disposable());
            _timerPending = false;
            // The previous attempt has already ended, so no further close is due to mark the loss;
            // left at CONNECTING, the state would keep resuming from reconnecting.
            _connectionState.SetValue(SocketConnectionState::ERROR_DISCONNECTED);
        }
        if (_wsService) _wsService->Disconnect();
        return;
    }
    _reconnectionAttempts = 0;  // back in the foreground: try at once
    // If the close caused by pausing has not arrived yet, the state is still the old one, and
    // OnClosed reconnects when it does.
    if (_connectionState.Value() == SocketConnectionState::ERROR_DISCONNECTED) Reconnect();
}

void UniversalWebSocketManager::OnDestroy() {
    // Set first, so that nothing happening during teardown can start a connection.
    _destroying = true;
    if (_wsService) _wsService->Disconnect();
    _wsService.reset();
    _reconnectingTimerDisposable.Dispose();
}

void UniversalWebSocketManager::OnEnvelope(const WebSocketService::EventMessage& envelope) {
    const auto type = EnumFromName<UniversalSocketMessageType>(envelope.event);
    if (!type) {
        platform::Log::Error("event message's type \"" + envelope.event + "\" does not match any known event!");
        return;
    }
    _onMessageReceived.OnNext(UniversalSocketMessage(*type, envelope.data));
}

}  // namespace game
