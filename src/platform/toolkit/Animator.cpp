/*
 * Keeps one current state with its elapsed time and fires the events of that state's clip.
 * SetController, Awake, Play and SetTrigger all switch state through EnterState, which rewinds the
 * time and loads the clip's events. Update then advances the time and passes it to FireEventsUpTo,
 * whose listeners may themselves switch state.
 */
#include "platform/toolkit/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/services/Log.h"

namespace platform {

const AnimationClip* RuntimeAnimatorController::FindClip(std::string_view name) const {
    auto it = std::find_if(animationClips.begin(), animationClips.end(), [&](const auto& c) { return c.name == name; });
    return it == animationClips.end() ? nullptr : &*it;
}

const AnimatorState* RuntimeAnimatorController::FindState(std::string_view name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // Without states the name is empty, which keeps Update idle.
    EnterState(controller_ && !controller_->states.empty() ? controller_->states.front().name : std::string());
}

void Animator::EnterState(std::string state) {
    state_ = std::move(state);
    time_ = 0;
    fired_ = 0;
    events_.clear();
    if (const auto* clip = CurrentClip()) {
        events_ = clip->events;
        // The stable sort keeps events with equal times in the clip's own order.
        std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }
}

const AnimationClip* Animator::CurrentClip() const {
    const auto* state = controller_ ? controller_->FindState(state_) : nullptr;
    return state ? controller_->FindClip(state->clip) : nullptr;
}

void Animator::FireEventsUpTo(float time) {
    const auto entered = state_;
    // With events at 0.2 and 0.5, a time of 0.6 fires both and leaves fired_ at 2. An event at 0
    // fires on the first update.
    while (fired_ < events_.size() && events_[fired_].time <= time) {
        // Copied and counted before the listeners run, because a listener that enters a state
        // replaces events_ and resets fired_.
        const auto event = events_[fired_++];
        // A copy: a listener may add listeners.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            try {
                listener(event);
            } catch (...) {
                Log::Exception(std::current_exception(), name());
            }
        }
        // A listener that changed the state ends this clip's events.
        if (state_ != entered || !enabled()) return;
    }
}

std::int32_t Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids can be compared with ids made elsewhere.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes bytes above 127 hash alike whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

bool Animator::HasState(std::string_view name) const { return controller_ && controller_->FindState(name); }

void Animator::SetTrigger(std::int32_t id) {
    // Recorded first, so a trigger that matches no state, or comes before a controller is set,
    // still shows in firedTriggers.
    triggers_.push_back(id);
    if (!controller_) return;
    for (const auto& state : controller_->states)
        if (StringToHash(state.name) == id) {
            EnterState(state.name);
            return;
        }
}

std::int32_t Animator::GetInteger(std::int32_t id) const {
    auto found = integers_.find(id);
    return found == integers_.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) {
        Log::Warning("Animator has no state \"" + std::string(state) + "\"", name());
        return;
    }
    EnterState(std::string(state));
}

float Animator::currentStateNormalizedTime() const {
    const auto* clip = CurrentClip();
    // A state whose clip is not found also counts as over. The negated test catches a NaN length
    // as well.
    if (!clip || !(clip->length > 0)) return 1;
    // Not capped or wrapped: 3 seconds into a 2-second clip gives 1.5.
    return time_ / clip->length;
}

void Animator::Awake() {
    // A state entered before waking, through Play for example, is kept.
    if (state_.empty() && controller_ && !controller_->states.empty()) EnterState(controller_->states.front().name);
}

void Animator::Update() {
    const auto dt = static_cast<float>(Time::deltaTime()) * speed_;
    // One infinite or NaN step added to time_ would stay there until the next state is entered.
    if (!std::isfinite(dt) || state_.empty()) return;
    time_ += dt;
    FireEventsUpTo(time_);
}

}  // namespace platform
