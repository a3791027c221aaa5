// Base of the single-instance managers (data sources, controllers, spawners, the session, ...):
// at most one live component of each type T is registered, reachable from anywhere through T.
//   class I18n : public Singleton<I18n> { void Awake() override { Singleton::Awake(); ... } };
// Derived types call the base wake step first. A second instance asks for the destruction of its own
// object and the first stays. Nothing unregisters: a destroyed instance simply reads as none, and the
// next one to wake takes the slot. Main thread only.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeName.h"
#include "platform/services/Log.h"

namespace game {

template <class T>
class Singleton : public platform::Component {
public:
    // The registered instance; when there is none, logs "<Type> Singleton instance does not exist!"
    // and gives nullptr. Callers that may run before registration test instanceExists first.
    static T* instance() {
        if (auto* live = instance_.get()) return live;
        platform::Log::Error(platform::TypeName<T>() + " Singleton instance does not exist!");
        return nullptr;
    }

    static bool instanceExists() { return static_cast<bool>(instance_); }

protected:
    void Awake() override {
        if (instanceExists()) {
            platform::GameObject::Destroy(gameObject().ref());
            return;
        }
        instance_ = RefAs<T>();
    }

private:
    static inline platform::Ref<T> instance_;
};

}  // namespace game
