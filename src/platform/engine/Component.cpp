/*
 * Turns a component's flags into life-cycle callbacks. Activation, deactivation and SetEnabled all
 * end in Refresh, which compares the wanted state with on_ and fires only the difference; the
 * engine later drives the Run methods, which check the flags again. Flags change before the
 * callback they announce, except destroyed_, which is set after OnDestroy so that handles still
 * resolve inside it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Safe.h"

namespace platform {

Component::~Component() = default;

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (destroyed_ || !owner_) return;
    auto keep = shared_from_this();
    bool active = owner_->activeInHierarchy() && !owner_->destroyed_;
    if (active && !awoken_) {
        // Set before the call, so a SetEnabled inside Awake re-enters Refresh without waking the
        // component twice.
        awoken_ = true;
        SafeCall("Awake", [&] { Awake(); });
        if (destroyRequested_ || owner_->destroyRequested_) return;  // no enable, no start
        // Awake may have deactivated its own object (a view that starts hidden).
        active = owner_->activeInHierarchy() && !owner_->destroyed_;
    }
    const bool shouldBeOn = active && enabled_ && awoken_ && !destroyed_;
    if (shouldBeOn && !on_) {
        on_ = true;
        if (!started_ && !startQueued_) {
            // Keeps a single queue entry when the component is toggled off and on before the next
            // frame.
            startQueued_ = true;
            Engine::Current().QueueStart(keep);
        }
        SafeCall("OnEnable", [&] { OnEnable(); });
    } else if (!shouldBeOn && on_) {
        on_ = false;
        StopAllRoutines();
        SafeCall("OnDisable", [&] { OnDisable(); });
    }
}

void Component::RunStart() {
    startQueued_ = false;
    // If the component was switched off before its turn, startQueued_ is already clear and the
    // next enable queues Start again.
    if (started_ || !on_ || destroyed_ || destroyRequested_) return;
    started_ = true;
    SafeCall("Start", [&] { Start(); });
}

void Component::RunUpdate() {
    if (on_ && started_ && !destroyed_) SafeCall("Update", [&] { Update(); });
}

void Component::RunLateUpdate() {
    if (on_ && started_ && !destroyed_) SafeCall("LateUpdate", [&] { LateUpdate(); });
}

void Component::RunApplicationPause(bool paused) {
    if (on_ && !destroyed_) SafeCall("OnApplicationPause", [&] { OnApplicationPause(paused); });
}

void Component::RunDestroy() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    if (on_) {
        on_ = false;
        StopAllRoutines();
        SafeCall("OnDisable", [&] { OnDisable(); });
    }
    StopAllRoutines();
    if (awoken_) SafeCall("OnDestroy", [&] { OnDestroy(); });
    destroyed_ = true;
    disposables_.Dispose();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!on_) return {};  // like the engine: an inactive component cannot run routines
    std::weak_ptr<Component> self = weak_from_this();
    // The callback needs a handle that Start has yet to return, so both sides share a slot filled
    // afterwards.
    auto slot = std::make_shared<RoutineHandle>();
    auto handle = Engine::Current().routines().Start(std::move(routine), [self, slot] {
        if (auto c = self.lock()) std::erase(c->routines_, *slot);
    });
    *slot = handle;
    // A routine that already finished during its first run is not kept.
    if (handle && Engine::Current().routines().IsRunning(handle)) routines_.push_back(handle);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine::HasCurrent()) Engine::Current().routines().Stop(handle);
    std::erase(routines_, handle);
}

void Component::StopAllRoutines() {
    // Emptied first, so callbacks erasing from routines_ cannot disturb the loop below.
    auto handles = std::move(routines_);
    routines_.clear();
    if (!Engine::HasCurrent()) return;
    for (auto h : handles) Engine::Current().routines().Stop(h);
}

}  // namespace platform
