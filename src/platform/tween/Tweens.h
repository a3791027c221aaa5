// Making and controlling tweens. The tween runner, an engine service, advances every tween once per
// frame in the engine's late phase (after timers and routines, before LateUpdate), in the order the
// tweens were made. A tween made during a frame, or between two frames, first advances on the next
// frame, with that frame's delta: scaled game time, or unscaled time for SetUnscaled tweens.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/toolkit/Geometry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/TweenCore.h"

namespace platform {

class Engine;

// Before each step the runner checks the tween's target (and, for a sequence, every nested tween's):
// once it is destroyed or its destruction asked, the tween is dropped with no callback at all, since
// the callbacks would reach a dead object. Explicit Kill and Complete always run the callbacks they
// promise.
class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(const std::shared_ptr<detail::TweenCore>& tween);
    // Ends every top-level tween that matches (tweens nested in sequences are the sequence's).
    int Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    std::size_t ActiveCount() const;

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    // Shakes draw their directions from the runner's own seeded generator, so runs repeat.
    void SetRandomSeed(std::uint64_t seed) { random_ = seed; }
    double NextRandom();

private:
    void Tick();

    Engine& engine_;
    std::uint64_t hook_ = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    Ease defaultEase_ = Ease::OutQuad;
    std::uint64_t random_ = 0x5EED;
};

// The current engine's tween runner, for game code.
class Tweens {
public:
    // A value from what getter reads when the tween starts to endValue. Give it a target (SetTarget)
    // when the value lives on a scene object, so the tween ends with it.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, T endValue, double duration) {
        return Add(std::make_shared<detail::ValueCore<T>>(std::move(getter), std::move(setter), endValue, duration,
                                                          runner().defaultEase()));
    }
    // A plain number from a fixed start, handed to onValue at every step.
    static Tween Value(float from, float to, double duration, std::function<void(float)> onValue);

    // Knocks a vector towards punch and lets it swing back to where it started: vibrato half-swings,
    // dying out; elasticity (0 to 1) is how far it swings past the start. Linear in time.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 punch,
                       double duration, int vibrato = 10, float elasticity = 1);
    // Shakes a vector around where it started, about vibrato times a second, up to strength on each
    // axis, each shake turning about 180 degrees from the last, give or take randomness degrees;
    // fadeOut makes the shakes shrink to nothing. Ends where it started.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 strength,
                       double duration, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // An empty sequence, eased linearly unless told otherwise.
    static Sequence NewSequence();

    // Each returns how many tweens it ended.
    static int Kill(const Component& target, bool complete = false);
    // The object's own tweens and those of its components.
    static int Kill(const GameObject& target, bool complete = false);
    static int KillById(const void* id, bool complete = false);
    static int KillAll(bool complete = false);
    static std::size_t ActiveCount();

    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);
    static void SetRandomSeed(std::uint64_t seed);

private:
    static TweenRunner& runner();
    static Tween Add(std::shared_ptr<detail::TweenCore> core);
};

}  // namespace platform
