/*
 * Keeps the list of running top-level animations, steps it once a frame from an engine hook, and
 * builds the punch and shake motions. A factory makes a core, registers it with the current
 * engine's runner and returns a handle that shares it, so list and handles point at one animation.
 * The passes that step or end tweens walk a copy of the list, because callbacks may add or end
 * tweens meanwhile. A core leaves the list by its flags: killed, or owned by a sequence.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace platform {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it before the runner goes away.
    hook_ = engine_.AddFrameHook(FramePhase::Late, [this] { Tick(); });
}

TweenRunner::~TweenRunner() { engine_.RemoveFrameHook(hook_); }

void TweenRunner::Add(const std::shared_ptr<detail::TweenCore>& tween) {
    // Tick passes over a tween until the frame count exceeds this stamp: one made in frame 10
    // first advances in frame 11.
    tween->bornFrame = engine_.time().frameCount;
    tweens_.push_back(tween);
}

void TweenRunner::Tick() {
    const auto& time = engine_.time();
    const auto snapshot = tweens_;  // callbacks may make and end tweens
    for (auto& tween : snapshot) {
        // The flags are read again for each tween, since a callback earlier in the same pass may
        // have ended it or put it into a sequence while the snapshot still holds it.
        if (tween->killed || tween->owned || tween->bornFrame >= time.frameCount) continue;
        if (tween->TargetGone()) {
            tween->Drop();
            continue;
        }
        tween->Advance(tween->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Runs after the loop on the live list, so tweens that callbacks added during the pass stay in
    // it.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->owned; });
}

int TweenRunner::Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
    int count = 0;
    const auto snapshot = tweens_;
    for (auto& tween : snapshot) {
        // A tween already ended by the callback of an earlier one is skipped, so it is neither
        // ended nor counted twice.
        if (tween->killed || tween->owned || !match(*tween)) continue;
        if (complete)
            tween->Complete();
        else
            tween->Kill();
        ++count;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->owned; });
    return count;
}

// Counts by the flags rather than the list size, as ended tweens stay listed until the next Tick
// or Kill sweeps them out.
std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->owned; }));
}

double TweenRunner::NextRandom() {
    // splitmix64: small, fast, and the same on every platform.
    std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits over 2^53 fit a double exactly, so the result is at least 0 and always below
    // 1.
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

// ---- Tweens ----------------------------------------------------------------------------------

TweenRunner& Tweens::runner() { return Engine::Current().Service<TweenRunner>(); }

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
    runner().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Value(float from, float to, double duration, std::function<void(float)> onValue) {
    return To<float>([from] { return from; },
                     [onValue = std::move(onValue)](const float& v) {
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 punch,
                    double duration, int vibrato, float elasticity) {
    // With vibrato 10 and elasticity 0.5, progress 0.05 gives sine 1 and 0.95 of punch; progress
    // 0.15 gives sine -1, halved and faded to -0.425. At progress 1 the fade factor is 0, which
    // brings the value home.
    const double halfSwings = std::max(vibrato, 1);
    const double overshoot = std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    auto offset = [punch, halfSwings, overshoot](double p) {
        double wave = std::sin(std::numbers::pi * halfSwings * p);
        if (wave < 0) wave *= overshoot;
        return punch * static_cast<float>(wave * (1 - p));
    };
    return Add(std::make_shared<detail::OffsetCore>(std::move(getter), std::move(setter), offset, duration));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 strength,
                    double duration, int vibrato, float randomness, bool fadeOut) {
    auto& r = runner();
    const double seconds = duration > 0 && std::isfinite(duration) ? duration : 0;
    // Vibrato 10 over 0.5 seconds makes 5 steps. At least 2 are needed to have a displaced point
    // between the two resting ends, and the cap bounds the table.
    const int count = std::clamp(static_cast<int>(std::lround(std::max(vibrato, 1) * seconds)), 2, 10000);
    const double spread = std::clamp(std::isnan(randomness) ? 0.0 : static_cast<double>(randomness), 0.0, 180.0);
    // Offsets at equal steps, from zero back to zero.
    std::vector<Vector3> points(static_cast<std::size_t>(count) + 1);
    double angle = r.NextRandom() * 360;
    for (int i = 1; i < count; ++i) {
        // With a spread of 90 the turn lies between 90 and 270 degrees. The order of the draws
        // matters: changing it changes the shake a given seed produces.
        angle += 180 + (r.NextRandom() * 2 - 1) * spread;
        const double radians = angle * std::numbers::pi / 180;
        const double fade = fadeOut ? 1 - static_cast<double>(i) / count : 1;
        // The angle covers only x and y, so z gets a random sign at full faded strength.
        const double depth = r.NextRandom() < 0.5 ? -1 : 1;
        points[static_cast<std::size_t>(i)] = Vector3(static_cast<float>(std::cos(radians) * fade) * strength.x,
                                                      static_cast<float>(std::sin(radians) * fade) * strength.y,
                                                      static_cast<float>(depth * fade) * strength.z);
    }
    // All random draws are done by now, so the offset depends on progress alone and replays the
    // same path.
    auto offset = [points = std::move(points), count](double p) {
        const double at = std::clamp(p, 0.0, 1.0) * count;
        // For 5 steps, progress 0.5 lies halfway between points 2 and 3. Progress 1 would give
        // index 5 and read past the table, so it is capped at 4 and the blend reaches point 5.
        const auto i = std::min(static_cast<std::size_t>(at), static_cast<std::size_t>(count) - 1);
        return Lerp(points[i], points[i + 1], static_cast<float>(at - static_cast<double>(i)));
    };
    return Add(std::make_shared<detail::OffsetCore>(std::move(getter), std::move(setter), offset, duration));
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>(Ease::Linear);
    runner().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(const Component& target, bool complete) {
    return runner().Kill([&](const detail::TweenCore& t) { return t.target.key == &target; }, complete);
}

int Tweens::Kill(const GameObject& target, bool complete) {
    return runner().Kill([&](const detail::TweenCore& t) { return t.target.key && t.target.object == &target; },
                         complete);
}

int Tweens::KillById(const void* id, bool complete) {
    // Passed on, null would match every tween whose id is null.
    if (!id) return 0;
    return runner().Kill([&](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return runner().Kill([](const detail::TweenCore&) { return true; }, complete);
}

std::size_t Tweens::ActiveCount() { return runner().ActiveCount(); }
Ease Tweens::defaultEase() { return runner().defaultEase(); }
void Tweens::SetDefaultEase(Ease ease) { runner().SetDefaultEase(ease); }
void Tweens::SetRandomSeed(std::uint64_t seed) { runner().SetRandomSeed(seed); }

}  // namespace platform
