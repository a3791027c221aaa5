/*
 * Plays tweens and sequences of tweens. Advance turns elapsed time into a position, Render turns
 * the position into a loop and an eased fraction, and the virtual Apply writes the value or, in a
 * sequence, renders the children at their local times. Finish is the one way to end: it marks the
 * core killed before any further callback runs, which is why the steps after a callback check
 * killed again. The handle functions at the end change or read this state.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/Safe.h"
#include "platform/services/Log.h"
#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/TweenSpeed.h"

namespace platform {

namespace detail {

namespace {

// Negative, NaN and infinite times become 0, so durations and delays built from it stay finite.
double Sanitized(double seconds) { return seconds > 0 && std::isfinite(seconds) ? seconds : 0; }

// The animations that play at another speed than 1, until they end; few at a time.
std::unordered_map<const TweenCore*, double>& TimeScales() {
    static std::unordered_map<const TweenCore*, double> scales;
    return scales;
}

bool GoneOrGoing(const GameObject* o) {
    for (; o; o = o->parent().get())
        if (o->IsDestroyed() || o->IsDestroyRequested()) return true;
    return false;
}

}  // namespace

bool TweenTarget::Gone() const {
    // Without a key no target was set, so the tween is not tied to the life of an object.
    if (!key) return false;
    if (isComponent) {
        // An expired weak pointer counts as gone, as does an object with any ancestor that is
        // destroyed or about to be.
        auto c = component.lock();
        return !c || c->IsDestroyed() || c->IsDestroyRequested() || GoneOrGoing(&c->gameObject());
    }
    auto o = gameObject.lock();
    return !o || GoneOrGoing(o.get());
}

// ---- TweenCore -------------------------------------------------------------------------------

TweenCore::TweenCore(double duration_, Ease ease_) : duration(Sanitized(duration_)), ease(ease_) {}

double TweenCore::FullDuration() const {
    // Tested before the loops: an endless tween of no length would otherwise never reach an end.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

int TweenCore::LoopAt(double pos) const {
    if (duration <= 0 || !(pos > 0)) return 0;
    const double index = std::floor(pos / duration);
    const double last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    // The cap keeps the exact end inside the last loop: with duration 2 and 3 loops, position 6
    // gives index 3, capped to 2. It also keeps the cast within int for endless tweens.
    return static_cast<int>(std::min(index, last));
}

void TweenCore::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    SafeCall("tween callback", copy);
}

double TweenCore::Eased(double fraction) const {
    return curve ? static_cast<double>(curve->Evaluate(static_cast<float>(fraction))) : Evaluate(ease, fraction);
}

// Moves to an absolute position and returns true once the end is reached. It does not finish the
// tween; Advance and Complete do that, while a sequence ignores the result so that its children
// can be rendered again in a later loop.
bool TweenCore::Render(double pos) {
    if (killed) return false;
    if (!started) {
        started = true;
        Startup();
        Fire(onStart);
        if (killed) return false;
    }
    const double full = FullDuration();
    // Written as a negation so that a NaN position counts as the end; a duration of 0 ends on the
    // first call.
    const bool end = !(pos < full);
    pos = end ? full : std::max(pos, 0.0);
    auto reversed = [&](int loop) { return loopType == LoopType::Yoyo && loop % 2 == 1; };
    const int to = end ? LoopAt(full) : LoopAt(pos);
    // A huge step over a short loop crosses many ends; the last ones are enough to settle on.
    const int from = std::max(LoopAt(position), to - 1000);
    for (int loop = from; loop < to; ++loop) {
        // Each crossed loop is settled on its final value before its callback runs: progress 1
        // going forward, 0 on a backward Yoyo loop.
        Apply(Eased(reversed(loop) ? 0 : 1), reversed(loop) ? 0 : duration);
        Fire(onStepComplete);
        if (killed) return false;
        // Skipped before a backward loop, where a sequence must run back from its last time
        // instead of starting afresh.
        if (!reversed(loop + 1)) LoopRestarted();
    }
    position = pos;
    double local = end ? duration : pos - to * duration;
    // With duration 2 and Yoyo, position 2.5 is loop 1 and local 0.5; reversed it becomes 1.5, a
    // fraction of 0.75.
    if (reversed(to)) local = duration - local;
    const double fraction = duration > 0 ? local / duration : (reversed(to) ? 0 : 1);
    Apply(Eased(fraction), local);
    Fire(onUpdate);
    if (killed) return false;
    // completed keeps a child that is rendered at its end again from repeating these callbacks;
    // LoopRestarted clears it for the next pass.
    if (end && !completed) {
        completed = true;
        Fire(onStepComplete);
        if (killed) return false;
        Fire(onComplete);
    }
    return end;
}

void TweenCore::Advance(double dt) {
    // An owned tween gets its time from its sequence, so advancing it here as well would move it
    // twice.
    if (killed || owned) return;
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    // Scaled before the delay is counted, so the speed applies to the delay too.
    if (const auto& scales = TimeScales(); !scales.empty())
        if (const auto found = scales.find(this); found != scales.end()) dt *= found->second;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay goes into the tween: delay 0.5, elapsed 0.4 and a step of 0.3
        // leave 0.2 to play.
        dt = delayElapsed - delay;
    }
    if (Render(position + dt) && !killed) Finish(true);
}

void TweenCore::Complete() {
    if (killed || owned) return;
    // An endless tween has no final position, so it is cut at the end of the current loop:
    // duration 2 at position 5 is loop 2, so loops becomes 3 and the end is 6.
    if (loops < 0) loops = LoopAt(position) + 1;
    delayElapsed = delay;
    Render(FullDuration());
    if (!killed) Finish(true);
}

// Ends the tween where it stands, without rendering the end or firing onComplete; onKill still
// fires. A tween owned by a sequence ignores the call.
void TweenCore::Kill() {
    if (!killed && !owned) Finish(true);
}

// Ends without onKill and, unlike Kill, also works on an owned tween.
void TweenCore::Drop() {
    if (!killed) Finish(false);
}

void TweenCore::Finish(bool withCallbacks) {
    if (killed) return;
    // Set first, so a callback that calls Kill or Complete on this tween returns at once.
    killed = true;
    // The map is keyed by address; a leftover entry could pass its speed to a later core allocated
    // at the same place.
    TimeScales().erase(this);
    Ended(withCallbacks);
    if (withCallbacks) Fire(onKill);
}

// ---- OffsetCore ------------------------------------------------------------------------------

OffsetCore::OffsetCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                       std::function<Vector3(double)> offset, double duration)
    : TweenCore(duration, Ease::Linear), getter_(std::move(getter)), setter_(std::move(setter)), offset_(std::move(offset)) {}

void OffsetCore::Startup() {
    // Read at the first Render, after any delay, so the motion starts from the value the target
    // has by then.
    if (getter_) start_ = getter_();
}

void OffsetCore::Apply(double progress, double) {
    if (setter_ && offset_) setter_(start_ + offset_(progress));
}

// ---- SequenceCore ----------------------------------------------------------------------------

bool SequenceCore::CanBuild(const char* what) const {
    // Items are fixed once playing begins, since duration and the loop arithmetic depend on them.
    if (!started && !killed) return true;
    Log::Error(std::string("Sequence: ") + what + " after the sequence started is refused");
    return false;
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween, bool join) {
    if (!CanBuild(join ? "Join" : "Insert")) return;
    if (!tween || tween.get() == this || tween->started || tween->killed || tween->owned) {
        Log::Error("Sequence: only a tween that has not started and belongs to no sequence can be added");
        return;
    }
    at = Sanitized(at);
    if (tween->loops < 0) {
        Log::Warning("Sequence: an endless tween plays once inside a sequence");
        // An endless child would make the sequence's own duration infinite.
        tween->loops = 1;
    }
    // From here Advance, Complete and Kill on the child do nothing; only the sequence renders and
    // ends it.
    tween->owned = true;
    // The child's delay moves into its start time: at 1 with delay 0.5 and length 2, it starts at
    // 1.5 and the sequence lasts at least 3.5.
    const double start = at + tween->delay;
    tween->delay = 0;
    items_.push_back({start, tween, {}});
    if (!join) lastStart_ = at;
    duration = std::max(duration, start + tween->FullDuration());
}

void SequenceCore::AppendInterval(double seconds) {
    // A gap needs no item; a longer duration is enough.
    if (CanBuild("AppendInterval")) duration += Sanitized(seconds);
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (!CanBuild("InsertCallback")) return;
    at = Sanitized(at);
    items_.push_back({at, nullptr, std::move(fn)});
    duration = std::max(duration, at);
}

bool SequenceCore::TargetGone() const {
    if (target.Gone()) return true;
    // One child with a lost target makes the whole sequence count as gone.
    return std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween && i.tween->TargetGone(); });
}

void SequenceCore::Apply(double eased, double time) {
    // Linear time is used as it is, so marks such as a callback at 1.5 s are hit exactly.
    const double t = ease == Ease::Linear && !curve ? time : eased * duration;
    const bool forward = t >= lastTime_;
    // killed is checked on each step because a callback or a child's setter may end the sequence
    // midway.
    for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
        auto& item = items_[i];
        if (!item.tween) {
            // The range excludes lastTime_ and includes t, so a mark is not fired twice in one
            // forward pass, and a backward pass fires none.
            if (forward && item.at > lastTime_ && item.at <= t) Fire(item.callback);
            continue;
        }
        if (t < item.at && !item.reached) continue;  // not reached: its start value is not taken yet
        item.reached = true;
        // Once reached, a child is still rendered when time runs back before its start; the clamp
        // then returns it to its start value.
        const double local = std::clamp(t - item.at, 0.0, item.tween->FullDuration());
        if (local == item.last) continue;  // settled: leave the target to whoever changes it next
        item.last = local;
        item.tween->Render(local);
    }
    lastTime_ = t;
}

void SequenceCore::LoopRestarted() {
    // Below every valid time, so a callback placed at 0 fires again in the new loop.
    lastTime_ = -1;
    for (auto& item : items_)
        if (item.tween) item.tween->completed = false;
}

void SequenceCore::Ended(bool withCallbacks) {
    for (auto& item : items_)
        if (item.tween) item.tween->Finish(withCallbacks);
}

// ---- handle operations -----------------------------------------------------------------------

void SetEase(TweenCore* c, const AnimationCurve& curve) {
    if (!c->killed) c->curve = std::make_shared<const AnimationCurve>(curve);
}

void SetEase(TweenCore* c, Ease ease) {
    // Eased prefers a curve when one is set, so it has to go for the named ease to take effect.
    if (!c->killed) c->curve.reset();
    if (!c->killed) c->ease = ease;
}

void SetDelay(TweenCore* c, double seconds) {
    if (c->started || c->killed) return;
    if (c->owned) {
        Log::Warning("A tween inside a sequence takes its delay when it is added");
        return;
    }
    c->delay = Sanitized(seconds);
}

void SetLoops(TweenCore* c, int loops, LoopType type) {
    if (c->killed) return;
    if (c->owned) {
        Log::Warning("A tween inside a sequence takes its loops when it is added");
        return;
    }
    // Any negative count means endless, and 0 is raised to 1.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
}

void SetUnscaled(TweenCore* c, bool unscaled) { c->unscaled = unscaled; }

void SetTarget(TweenCore* c, Component& target) {
    // The weak pointer lets Gone notice the target's end without keeping it alive.
    c->target = {&target, &target.gameObject(), true, target.weak_from_this(), {}};
}

void SetTarget(TweenCore* c, GameObject& target) { c->target = {&target, &target, false, {}, target.weak_from_this()}; }

void SetId(TweenCore* c, const void* id) { c->id = id; }

void SetCallback(TweenCore* c, Callback which, std::function<void()> fn) {
    if (c->killed) return;
    switch (which) {
        case Callback::Start: c->onStart = std::move(fn); break;
        case Callback::Update: c->onUpdate = std::move(fn); break;
        case Callback::StepComplete: c->onStepComplete = std::move(fn); break;
        case Callback::Complete: c->onComplete = std::move(fn); break;
        case Callback::Kill: c->onKill = std::move(fn); break;
    }
}

void Kill(TweenCore* c, bool complete) {
    if (!c) return;
    // Complete renders the final value and fires onComplete before onKill; Kill leaves the value
    // as it is.
    if (complete)
        c->Complete();
    else
        c->Kill();
}

void Complete(TweenCore* c) {
    if (c) c->Complete();
}

bool IsActive(const TweenCore* c) { return c && !c->killed; }
// Also true while the delay is still running.
bool IsPlaying(const TweenCore* c) { return c && !c->killed && !c->completed; }
bool IsComplete(const TweenCore* c) { return c && c->completed; }

double Duration(const TweenCore* c, bool includeLoops) {
    if (!c) return 0;
    return includeLoops ? c->FullDuration() : c->duration;
}

double Elapsed(const TweenCore* c, bool includeLoops) {
    if (!c) return 0;
    // Time within the current loop: duration 2 at position 5 gives 1. At the very end it gives the
    // full duration, not 0, because LoopAt stays on the last loop.
    return includeLoops ? c->position : c->position - c->LoopAt(c->position) * c->duration;
}

}  // namespace detail

// ---- Sequence --------------------------------------------------------------------------------

namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    // Gives null for an empty handle or a plain tween, and the Sequence methods then do nothing.
    return dynamic_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* s = AsSequence(core())) s->Append(tween.core());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto* s = AsSequence(core())) s->Join(tween.core());
    return *this;
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
    if (auto* s = AsSequence(core())) s->Insert(at, tween.core(), false);
    return *this;
}

Sequence Sequence::AppendInterval(double seconds) const {
    if (auto* s = AsSequence(core())) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    // The time is the sequence's length at this moment; items added later do not move the
    // callback.
    if (auto* s = AsSequence(core())) s->InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(double at, std::function<void()> fn) const {
    if (auto* s = AsSequence(core())) s->InsertCallback(at, std::move(fn));
    return *this;
}

void SetTimeScale(const Tween& tween, double scale) {
    auto* core = tween.core().get();
    // An ended tween is refused because Finish, which removes the entry, will not run for it
    // again.
    if (!core || core->killed) return;
    if (!std::isfinite(scale) || scale <= 0 || scale == 1)
        detail::TimeScales().erase(core);
    else
        detail::TimeScales()[core] = scale;
}

double TimeScale(const Tween& tween) {
    const auto& scales = detail::TimeScales();
    const auto found = scales.find(tween.core().get());
    // No entry means normal speed, which is also the answer for an ended tween.
    return found == scales.end() ? 1 : found->second;
}

}  // namespace platform
