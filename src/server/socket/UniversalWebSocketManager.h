// Owns the notifications socket for as long as it lives: connects when it starts, keeps the
// connection state, reconnects after every loss (the first attempt at once, each further one 3 s
// after the previous failed, the count going back to zero when a connection opens), closes while the
// app is paused and reconnects at once on resuming, turns each envelope into a typed message on the
// main thread and offers one stream of them to every reader. After it is destroyed no timer or
// connection runs. Without a notifications address in the build description it makes no socket and
// stays CONNECTING. A single-instance component; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "server/socket/UniversalSocketMessage.h"
#include "server/socket/UniversalWebSocketService.h"

namespace game {

class UniversalWebSocketManager : public Singleton<UniversalWebSocketManager> {
public:
    static constexpr double kReconnectDelaySeconds = 3;

    // The typed messages of the single instance, on the main thread; none (and the lookup's error
    // logged) when there is no instance.
    static std::optional<platform::Observable<UniversalSocketMessage>> OnMessageReceived();
    // The connection state of the single instance, current value first; none without an instance.
    static std::optional<platform::Observable<SocketConnectionState>> ConnectionState();

    // Sends through the socket; dropped silently when the socket is not alive.
    void SendSocketMessage(const WebSocketService::EventMessage& eventMessage);

    // Set before the component wakes (tests shorten the socket's ping timings).
    static void SetSocketOptions(std::optional<platform::WebSocketOptions> options);

    SocketConnectionState State() const { return _connectionState.Value(); }
    std::int32_t ReconnectionAttempts() const { return _reconnectionAttempts; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ConnectSocket();
    void OnOpened();
    void OnClosed();
    void Reconnect();
    void OnEnvelope(const WebSocketService::EventMessage& envelope);

    std::unique_ptr<UniversalWebSocketService> _wsService;
    platform::ReactiveProperty<SocketConnectionState> _connectionState{SocketConnectionState::CONNECTING};
    platform::Subject<UniversalSocketMessage> _onMessageReceived;
    bool _isPaused = false;
    bool _destroying = false;
    bool _timerPending = false;
    std::int32_t _reconnectionAttempts = 0;
    platform::SerialDisposable _reconnectingTimerDisposable;
};

}  // namespace game
