// Base of every scene script. The frame loop calls the life-cycle steps in this order:
//   Awake      once, when the component is added to an active object or its object first becomes
//              active (inside AddComponent / SetActive, before they return);
//   OnEnable   right after Awake, and on every later enable or activation;
//   Start      once, at the start of the next frame, before the component's first Update;
//   Update     every frame while enabled and active, objects in scene order, components in order added;
//   LateUpdate every frame after all updates, routines and timers;
//   OnDisable  on disable, deactivation, and before OnDestroy;
//   OnDestroy  at the end of the frame in which Destroy was asked (only when Awake ran);
//   OnApplicationPause(paused)  when the app goes to the background (true) or comes back (false),
//              to every active, enabled component (Engine::SetApplicationPaused).
// Disabling or deactivating stops the component's routines; destroying also disposes what was
// added to Disposables(). An exception thrown by any step is logged and the frame goes on.
// Settings a component needs at wake (the editor's values) come through its constructor, or the
// builder creates the object inactive, sets them, then activates it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"

namespace platform {

class GameObject;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return on_; }

    // True once the end-of-frame destruction has run; handles then read as none.
    bool IsDestroyed() const { return destroyed_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    Ref<T> GetComponent() const;

    // Subscriptions and other disposables that end with this component.
    CompositeDisposable& Disposables() { return disposables_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // A weak handle to this component as its own type.
    template <class T>
    Ref<T> RefAs() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class Engine;

    // Brings the component to the state its enabled flag and its object's activity call for.
    void Refresh();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();
    void RunApplicationPause(bool paused);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool on_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    CompositeDisposable disposables_;
    std::vector<RoutineHandle> routines_;
};

}  // namespace platform

#include "platform/engine/GameObject.h"

namespace platform {
template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace platform
