/*
 * Runs one countdown at a time, either as a one-shot timer subscription or as ticks that Update
 * paces and a clock measures; both end in Complete. Each start takes a new number from _starts.
 * Code that calls out to listeners compares that number afterwards, so a replaced countdown stops
 * there and leaves its successor alone.
 */
#include "ui/widgets/CountdownTimer.h"

#include "foundation/time/AbsoluteTime.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Scheduling.h"

namespace game {

void CountdownTimer::StartCountdown(std::int64_t countdownTime) {
    const std::uint64_t start = ++_starts;
    _type = CountdownTimerType::NORMAL;
    _observableTimer.Dispose();
    if (countdownTime <= 0) {
        Complete();
        return;
    }
    _duringCountdown = true;
    _onCountdownStarted.OnNext(platform::Unit{});
    // A listener of the start event may have started another countdown; going on would overwrite
    // its timer handle with this older one.
    if (_starts != start) return;
    auto self = RefAs<CountdownTimer>();
    _observableTimer = platform::Timer(static_cast<double>(countdownTime) / 1000.0).Subscribe([self, start](std::int64_t) {
        if (auto* timer = self.get(); timer && timer->_starts == start) timer->Complete();
    });
}

void CountdownTimer::StartCountdown(MarkedDateTime endTime, float tickRate, CurrentTimeGetter currentTimeGetter) {
    const std::uint64_t start = ++_starts;
    // A one-shot countdown still pending would otherwise end this one early.
    _observableTimer.Dispose();
    _endTime = endTime;
    _tickRate = tickRate;
    _type = CountdownTimerType::TICKING;
    _currentTimeGetter = currentTimeGetter ? std::move(currentTimeGetter) : DefaultCurrentTimeGetter();
    _tickTime = 0;
    const std::chrono::milliseconds left = TimeLeft();
    if (left.count() <= 0) {
        Complete();
        return;
    }
    _duringCountdown = true;
    _onCountdownStarted.OnNext(platform::Unit{});
    if (_starts != start) return;
    Tick(left);
}

CountdownTimer::CurrentTimeGetter CountdownTimer::DefaultCurrentTimeGetter() {
    return [] { return AbsoluteTime::GetUtcTime(); };
}

void CountdownTimer::OnEnable() {
    // Ticks stop while inactive; a shown text is refreshed at once rather than at the next tick.
    if (_duringCountdown && _type == CountdownTimerType::TICKING && _currentTimeGetter) TickAndMaybeComplete();
}

void CountdownTimer::Update() {
    if (!_duringCountdown || _type != CountdownTimerType::TICKING || !_currentTimeGetter) return;
    _tickTime += static_cast<float>(platform::Time::unscaledDeltaTime());
    if (_tickTime < _tickRate) return;
    // The overshoot is dropped, not carried over: at a rate of 1 with frames of 0.4 s, ticks come
    // 1.2 s apart. The time shown stays right, since it is read from the clock.
    _tickTime = 0;
    TickAndMaybeComplete();
}

void CountdownTimer::OnDestroy() { _observableTimer.Dispose(); }

std::chrono::milliseconds CountdownTimer::TimeLeft() const {
    // Calls the getter unchecked, and an empty std::function throws; the start sets it, and
    // OnEnable and Update test it first.
    return std::chrono::milliseconds(_endTime.FieldsAsUnixMillis() - _currentTimeGetter().FieldsAsUnixMillis());
}

void CountdownTimer::Tick(std::chrono::milliseconds left) {
    _onTick.OnNext(left);
    if (onTick) onTick(left);
}

void CountdownTimer::TickAndMaybeComplete() {
    const std::uint64_t start = _starts;
    const std::chrono::milliseconds left = TimeLeft();
    Tick(left);
    if (left.count() <= 0 && _starts == start) Complete();
}

void CountdownTimer::Complete() {
    // Cleared before the events, because a listener may start the next countdown and a later reset
    // would switch that one off.
    _duringCountdown = false;
    _tickTime = 0;
    _onCountdownComplete.OnNext(platform::Unit{});
    if (onCountdownCompleted) onCountdownCompleted();
}

}  // namespace game
