// Handles to running tweens and sequences, made by Tweens (Tweens.h) and UiTweens.h and advanced by
// the frame loop. A handle is a shared reference to one animation: copies control the same animation,
// the empty handle controls nothing, and every call on a handle whose animation has ended (completed
// or killed) does nothing and reads as inactive. Setting a callback replaces the earlier one.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

class AnimationCurve;
class Component;
class GameObject;
class Tween;

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every second loop runs backwards
};

// The handles' ways into the implementation (Tween.cpp), declared ahead of the templates that call them.
namespace detail {
class TweenCore;
enum class Callback { Start, Update, StepComplete, Complete, Kill };
void SetEase(TweenCore*, Ease);
void SetEase(TweenCore*, const AnimationCurve&);
void SetDelay(TweenCore*, double seconds);
void SetLoops(TweenCore*, int loops, LoopType type);
void SetUnscaled(TweenCore*, bool unscaled);
void SetTarget(TweenCore*, Component& target);
void SetTarget(TweenCore*, GameObject& target);
void SetId(TweenCore*, const void* id);
void SetCallback(TweenCore*, Callback, std::function<void()>);
void Kill(TweenCore*, bool complete);
void Complete(TweenCore*);
bool IsActive(const TweenCore*);
bool IsPlaying(const TweenCore*);
bool IsComplete(const TweenCore*);
double Duration(const TweenCore*, bool includeLoops);
double Elapsed(const TweenCore*, bool includeLoops);
}  // namespace detail

// What tweens and sequences share. Setters return the handle, so calls chain.
// Callbacks: OnStart once, when the animation starts (after its delay; its start value is taken
// then); OnUpdate after every step; OnStepComplete at the end of each loop; OnComplete once at the
// end; OnKill last, whenever the animation ends, completed or not. A callback that throws is logged.
// A tween put into a sequence belongs to the sequence: its callbacks still run, but Kill, Complete,
// delays and loops on its own handle do nothing from then on.
template <class Self>
class TweenOptions {
public:
    // Overrides the default ease. A sequence eases its whole timeline.
    Self SetEase(Ease ease) const { return Do([&](auto* c) { detail::SetEase(c, ease); }); }
    // Eases by an editor curve instead: the progress is the curve's value at the linear progress (a
    // copy of the curve is kept, so the caller's may change or go).
    Self SetEase(const AnimationCurve& curve) const { return Do([&](auto* c) { detail::SetEase(c, curve); }); }
    // Waits this long before starting. Only before the animation has started.
    Self SetDelay(double seconds) const { return Do([&](auto* c) { detail::SetDelay(c, seconds); }); }
    // Runs this many loops in all; -1 loops for ever (inside a sequence, once). 0 counts as 1.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Do([&](auto* c) { detail::SetLoops(c, loops, type); });
    }
    // Advances on unscaled time, ignoring the time scale.
    Self SetUnscaled(bool unscaled = true) const { return Do([&](auto* c) { detail::SetUnscaled(c, unscaled); }); }
    // What the animation acts on: Tweens::Kill(target) ends it, and once the target is destroyed (or
    // its destruction asked) the frame loop drops it without calling anything.
    Self SetTarget(Component& target) const { return Do([&](auto* c) { detail::SetTarget(c, target); }); }
    Self SetTarget(GameObject& target) const { return Do([&](auto* c) { detail::SetTarget(c, target); }); }
    // A tag for Tweens::KillById, for animations of things that are not scene objects.
    Self SetId(const void* id) const { return Do([&](auto* c) { detail::SetId(c, id); }); }

    Self OnStart(std::function<void()> fn) const { return On(detail::Callback::Start, std::move(fn)); }
    Self OnUpdate(std::function<void()> fn) const { return On(detail::Callback::Update, std::move(fn)); }
    Self OnStepComplete(std::function<void()> fn) const { return On(detail::Callback::StepComplete, std::move(fn)); }
    Self OnComplete(std::function<void()> fn) const { return On(detail::Callback::Complete, std::move(fn)); }
    Self OnKill(std::function<void()> fn) const { return On(detail::Callback::Kill, std::move(fn)); }

    // Ends the animation where it is (OnKill runs), or first jumps to its end when complete is set.
    void Kill(bool complete = false) const {
        auto keep = core_;  // a callback may drop the handle this was called on
        detail::Kill(keep.get(), complete);
    }
    // Jumps to the end at once, running OnUpdate, OnComplete and OnKill before it returns. An endless
    // animation ends at the end of its current loop.
    void Complete() const {
        auto keep = core_;
        detail::Complete(keep.get());
    }

    // Not ended yet (waiting out its delay counts).
    bool IsActive() const { return detail::IsActive(core_.get()); }
    // Active and not at its end; there is no pausing here, so while a tween runs it plays.
    bool IsPlaying() const { return detail::IsPlaying(core_.get()); }
    bool IsComplete() const { return detail::IsComplete(core_.get()); }
    // Seconds without the delay; with loops, infinite for an endless animation.
    double Duration(bool includeLoops = true) const { return detail::Duration(core_.get(), includeLoops); }
    double Elapsed(bool includeLoops = true) const { return detail::Elapsed(core_.get(), includeLoops); }

    // True for a handle made by the tween runner, ended or not.
    explicit operator bool() const { return core_ != nullptr; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

private:
    template <class F>
    Self Do(F f) const {
        if (core_) f(core_.get());
        return static_cast<const Self&>(*this);
    }
    Self On(detail::Callback which, std::function<void()> fn) const {
        return Do([&](auto* c) { detail::SetCallback(c, which, std::move(fn)); });
    }
    std::shared_ptr<detail::TweenCore> core_;
};

class Sequence;

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
    // A sequence is a tween too.
    Tween(const Sequence& sequence);

    friend bool operator==(const Tween& a, const Tween& b) { return a.core() == b.core(); }
};

// A timeline of tweens, intervals and callbacks. Building is allowed until the sequence starts (its
// first frame): adding later, adding a tween that already started, ended or belongs to another
// sequence is refused with an error in the log. A nested tween takes its start value when the
// timeline first reaches it; its delay moves its place on the timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // At the current end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the same time as the tween appended or inserted last.
    Sequence Join(const Tween& tween) const;
    // At a given time from the start.
    Sequence Insert(double at, const Tween& tween) const;
    Sequence AppendInterval(double seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(double at, std::function<void()> fn) const;
};

inline Tween::Tween(const Sequence& sequence) : TweenOptions(sequence.core()) {}

}  // namespace platform
