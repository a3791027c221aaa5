// An animation state machine stand-in: a controller lists its clips (name and length) and its named
// states, each playing one clip. The animator enters the controller's first state when it wakes,
// switches state on Play, and advances the state's time on scaled game time in Update, so code that
// waits for "the clip's length" finishes on the frame clock. No curves are evaluated. Triggers are
// named by their id (StringToHash); a fired trigger is kept in order and enters the state of the same
// name when the controller has one (the only transition the stand-in knows). Integer parameters are
// kept by id for the clips' transitions, which the stand-in does not run. One layer only.
//
// A clip may carry events (a name and a time into the clip): while its state plays, each event fires
// once, in time order, on the first frame whose state time reaches it (a long frame fires every event
// it passes, in order). Entering a state starts its clip's events afresh; a state left (or an
// animator disabled) before an event's time never fires it. A listener that throws is logged and
// the other listeners and later events still run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace platform {

struct AnimationEvent {
    std::string functionName;
    float time = 0;
    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationEvent> events{};
    friend bool operator==(const AnimationClip&, const AnimationClip&) = default;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // the name of one of the controller's clips
};

struct RuntimeAnimatorController {
    std::vector<AnimationClip> animationClips;
    std::vector<AnimatorState> states;

    const AnimationClip* FindClip(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;
};

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const RuntimeAnimatorController> controller = {})
        : controller_(std::move(controller)) {}

    // None when no controller is set.
    const RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);

    // The id the animation system gives a state, trigger or parameter name.
    static std::int32_t StringToHash(std::string_view name);

    bool HasState(std::string_view name) const;
    void SetTrigger(std::int32_t id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    // Every trigger fired, oldest first.
    const std::vector<std::int32_t>& firedTriggers() const { return triggers_; }
    void SetInteger(std::int32_t id, std::int32_t value) { integers_[id] = value; }
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { bools_[StringToHash(name)] = value; }
    // False for a parameter never set.
    bool GetBool(std::string_view name) const {
        const auto found = bools_.find(StringToHash(name));
        return found != bools_.end() && found->second;
    }
    // 0 for a parameter never set.
    std::int32_t GetInteger(std::int32_t id) const;
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    // Enters the state from its start. An unknown state is logged as a warning; nothing changes.
    void Play(std::string_view state);
    // Empty before the first state is entered.
    const std::string& currentState() const { return state_; }
    // Seconds since the state was entered, and that over the length of its clip (1 for a clip of no
    // length: it is over as soon as it starts).
    float currentStateTime() const { return time_; }
    float currentStateNormalizedTime() const;
    // Called for every event the playing clip fires, in the order added.
    using EventListener = std::function<void(const AnimationEvent&)>;
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void Awake() override;
    void Update() override;

private:
    void EnterState(std::string state);
    const AnimationClip* CurrentClip() const;
    void FireEventsUpTo(float time);

    std::shared_ptr<const RuntimeAnimatorController> controller_;
    std::string state_;
    // The current clip's events in time order, and how many of them have fired.
    std::vector<AnimationEvent> events_;
    std::size_t fired_ = 0;
    std::vector<EventListener> listeners_;
    std::vector<std::int32_t> triggers_;
    std::unordered_map<std::int32_t, std::int32_t> integers_;
    std::unordered_map<std::int32_t, bool> bools_;
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace platform
