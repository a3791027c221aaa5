// A template of scene objects: a builder that makes a fresh copy (objects and components) each time
// it is instantiated, standing in for the engine's prefabs. The copy wakes inside Instantiate and
// starts on the next frame, like any created object. A template knows the run-time type of the
// component it hands back, so pools can key by it before building; Instantiate checks the builder
// keeps that promise.
#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace platform {

template <class T>
class Template {
public:
    // The empty template: instantiating it throws.
    Template() = default;

    // A template whose copies are built by `build` and whose component is exactly of type U.
    template <class U>
        requires std::derived_from<U, T>
    static Template Of(std::function<Ref<U>(const Ref<GameObject>& parent)> build) {
        Template t;
        t.type_ = &typeid(U);
        t.build_ = [build = std::move(build)](const Ref<GameObject>& parent) { return Ref<T>(build(parent)); };
        return t;
    }

    explicit operator bool() const { return static_cast<bool>(build_); }
    // The run-time type of the component that copies hand back.
    std::type_index type() const { return std::type_index(*type_); }

    // A new copy under parent, or a root of the active scene.
    Ref<T> Instantiate(const Ref<GameObject>& parent = {}) const {
        if (!build_) throw std::logic_error("Can't instantiate an empty template of " + TypeName<T>());
        auto copy = build_(parent);
        auto* made = copy.get();
        if (!made) throw std::logic_error("The template of " + TypeName<T>() + " built nothing");
        if (typeid(*made) != *type_)
            throw std::logic_error("The template of " + UnqualifiedName(DemangledName(*type_)) + " built a " +
                                   UnqualifiedName(DemangledName(typeid(*made))));
        return copy;
    }

private:
    const std::type_info* type_ = &typeid(void);
    std::function<Ref<T>(const Ref<GameObject>&)> build_;
};

}  // namespace platform
