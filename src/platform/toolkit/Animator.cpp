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
    state_.clear();
    time_ = 0;
    if (controller_ && !controller_->states.empty()) state_ = controller_->states.front().name;
}

std::int32_t Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids can be compared with ids made elsewhere.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

bool Animator::HasState(std::string_view name) const { return controller_ && controller_->FindState(name); }

void Animator::SetTrigger(std::int32_t id) {
    triggers_.push_back(id);
    if (!controller_) return;
    for (const auto& state : controller_->states)
        if (StringToHash(state.name) == id) {
            state_ = state.name;
            time_ = 0;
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
    state_ = std::string(state);
    time_ = 0;
}

float Animator::currentStateNormalizedTime() const {
    const auto* state = controller_ ? controller_->FindState(state_) : nullptr;
    const auto* clip = state ? controller_->FindClip(state->clip) : nullptr;
    if (!clip || !(clip->length > 0)) return 1;
    return time_ / clip->length;
}

void Animator::Awake() {
    if (state_.empty() && controller_ && !controller_->states.empty()) state_ = controller_->states.front().name;
}

void Animator::Update() {
    const auto dt = static_cast<float>(Time::deltaTime()) * speed_;
    if (std::isfinite(dt) && !state_.empty()) time_ += dt;
}

}  // namespace platform
