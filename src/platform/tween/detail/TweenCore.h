// The animation behind a tween handle, for the tween runner and the helpers that make tweens; game
// code uses the handles (Tween.h). A core's time runs from 0 to its full duration (loops included),
// after its delay. Each step sets the target for that time and runs the callbacks the step crossed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/toolkit/Geometry.h"
#include "platform/tween/Tween.h"

namespace platform::detail {

// What an animation acts on, so that it can be killed by target and dropped with it.
struct TweenTarget {
    const void* key = nullptr;
    const GameObject* object = nullptr;  // the object the target is, or is on
    bool isComponent = false;
    std::weak_ptr<Component> component;
    std::weak_ptr<GameObject> gameObject;
    // Destroyed, or its destruction asked (the object or one above it). False without a target.
    bool Gone() const;
};

class TweenCore {
public:
    TweenCore(double duration, Ease ease);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double duration;  // of one loop
    double delay = 0;
    int loops = 1;    // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease;
    // Set by SetEase with a curve; it then eases in place of ease.
    std::shared_ptr<const AnimationCurve> curve;
    bool unscaled = false;
    TweenTarget target;
    const void* id = nullptr;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool killed = false;
    bool completed = false;
    bool started = false;
    bool owned = false;  // nested in a sequence, which drives it
    double delayElapsed = 0;
    double position = 0;
    std::int64_t bornFrame = 0;

    double FullDuration() const;
    // The eased progress of a linear one, by the curve when there is one.
    double Eased(double fraction) const;
    int LoopAt(double pos) const;
    // Sets the animation at a time of its whole run and runs the callbacks crossed on the way.
    // Returns whether it is at its end. Never kills: ending is the owner's business.
    bool Render(double pos);
    // One frame's step for a top-level animation: delay, render, and the end when reached.
    void Advance(double dt);
    void Complete();
    void Kill();
    // Ends it without any callback: its target is gone, and callbacks would reach a dead object.
    void Drop();
    // Marks it ended (nested tweens too), then runs OnKill when asked.
    void Finish(bool withCallbacks);
    virtual bool TargetGone() const { return target.Gone(); }

protected:
    virtual void Startup() {}
    // Sets the target for one loop's eased progress (0 start, 1 end); time is the same point in
    // seconds of the loop before easing, for timelines that must hit their marks exactly.
    virtual void Apply(double eased, double time) = 0;
    virtual void LoopRestarted() {}
    virtual void Ended(bool withCallbacks) { (void)withCallbacks; }
    void Fire(const std::function<void()>& fn);
};

template <class T>
T Interpolate(const T& a, const T& b, double f) {
    if constexpr (std::is_same_v<T, double>)
        return Lerp(a, b, f);
    else
        return Lerp(a, b, static_cast<float>(f));
}

// A value from its start (read at the start) to a fixed end.
template <class T>
class ValueCore final : public TweenCore {
public:
    ValueCore(std::function<T()> getter, std::function<void(const T&)> setter, T end, double duration, Ease ease)
        : TweenCore(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Startup() override {
        if (getter_) start_ = getter_();
    }
    void Apply(double eased, double) override {
        if (setter_) setter_(Interpolate(start_, end_, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

// A vector moved away from its start by an offset that is a function of the linear progress and is
// zero at the end (punch and shake), so the target comes back to where it started.
class OffsetCore final : public TweenCore {
public:
    OffsetCore(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
               std::function<Vector3(double)> offset, double duration);

protected:
    void Startup() override;
    void Apply(double progress, double) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    std::function<Vector3(double)> offset_;
    Vector3 start_;
};

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(Ease ease) : TweenCore(0, ease) {}

    void Insert(double at, const std::shared_ptr<TweenCore>& tween, bool join);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween, false); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween, true); }
    void AppendInterval(double seconds);
    void InsertCallback(double at, std::function<void()> fn);
    bool TargetGone() const override;

protected:
    void Apply(double eased, double time) override;
    void LoopRestarted() override;
    void Ended(bool withCallbacks) override;

private:
    bool CanBuild(const char* what) const;
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool reached = false;
        double last = -1;
    };
    std::vector<Item> items_;
    double lastStart_ = 0;
    double lastTime_ = -1;
};

}  // namespace platform::detail
