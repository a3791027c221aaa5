// Base of the single-instance managers (data sources, controllers, spawners, the session, ...):
// at most one live component of each type T is registered, reachable from anywhere through T.
//   class I18n : public Singleton<I18n> { void Awake() override { Singleton::Awake(); ... } };
// Derived types call the base wake step first. A second instance asks for the destruction of its own
// object and the first stays. Nothing unregisters: a destroyed instance simply reads as none, and the
// next one to wake takes the slot. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeName.h"
#include "platform/services/Log.h"

namespace game {

// A single-instance type that some code of the program asks for through instance(): its name and
// whether an instance is registered now. Each such type is listed once, before main, so a check can
// find a manager that code asks for and no scene places.
struct AskedSingleton {
    std::string (*typeName)();
    bool (*exists)();
};

inline std::vector<AskedSingleton>& AskedSingletons() {
    static std::vector<AskedSingleton> asked;
    return asked;
}

template <class T>
class Singleton : public platform::Component {
public:
    // The registered instance; when there is none, logs "<Type> Singleton instance does not exist!"
    // and gives nullptr. Callers that may run before registration test instanceExists first.
    static T* instance() {
        (void)asked_;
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
    // Made only for the types whose instance() is compiled into the program.
    static inline const bool asked_ = (AskedSingletons().push_back({&platform::TypeName<T>, &instanceExists}), true);
};

}  // namespace game
