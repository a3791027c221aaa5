// The scene component behind every visible countdown. By duration: one completion after that many
// milliseconds of game time. By end time: a tick at once, then every tickRate seconds of unscaled time,
// with the time left on a clock (server-anchored UTC unless given), completing in the frame whose tick
// shows zero or less. Any start replaces the running countdown, whatever its mode; listeners of a
// completion may start the next one. Streams hear before the editor handlers. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/time/MarkedDateTime.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace game {

enum class CountdownTimerType { NORMAL = 0, TICKING = 1 };

class CountdownTimer : public platform::Component {
public:
    using CurrentTimeGetter = std::function<MarkedDateTime()>;

    // Set up by the scene (the editor's bindings); each runs after its stream.
    std::function<void(std::chrono::milliseconds)> onTick;
    std::function<void()> onCountdownCompleted;

    platform::Observable<platform::Unit> OnCountDownComplete() const { return _onCountdownComplete.AsObservable(); }
    // The time left at each tick.
    platform::Observable<std::chrono::milliseconds> OnTick() const { return _onTick.AsObservable(); }
    platform::Observable<platform::Unit> OnCountDownStarted() const { return _onCountdownStarted.AsObservable(); }

    bool DuringCountdown() const { return _duringCountdown; }

    // By duration. countdownTime ≤ 0 completes at once, without a start.
    void StartCountdown(std::int64_t countdownTime);
    // By end time. An end at or before now completes at once: no start, no tick.
    void StartCountdown(MarkedDateTime endTime, float tickRate, CurrentTimeGetter currentTimeGetter = {});

    // The server-anchored UTC now.
    static CurrentTimeGetter DefaultCurrentTimeGetter();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::chrono::milliseconds TimeLeft() const;
    void Tick(std::chrono::milliseconds left);
    // Ticks with the time left and completes when it is zero or less, unless a listener of the tick
    // started another countdown.
    void TickAndMaybeComplete();
    void Complete();

    platform::Subject<platform::Unit> _onCountdownComplete;
    platform::Subject<std::chrono::milliseconds> _onTick;
    platform::Subject<platform::Unit> _onCountdownStarted;
    MarkedDateTime _endTime;
    float _tickRate = 1;
    float _tickTime = 0;
    CountdownTimerType _type = CountdownTimerType::NORMAL;
    // The one-shot timer of a NORMAL countdown; every start cancels it.
    platform::Disposable _observableTimer;
    CurrentTimeGetter _currentTimeGetter;
    bool _duringCountdown = false;
    // Counts starts, so a step that called out to listeners can tell that one of them started anew.
    std::uint64_t _starts = 0;
};

}  // namespace game
