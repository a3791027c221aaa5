// Lookups on a scene object that features repeat everywhere: a component that must be there, and the
// root canvas an element is drawn on (popups parent their blockers to it). Main thread only.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Canvas.h"

namespace game::SceneObjectExtensions {

// The object's component of type T, or a new one added with T's default settings.
template <class T>
platform::Ref<T> GetOrAddComponent(platform::GameObject& go) {
    if (auto existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

// The root canvas (no active canvas above it) of the active canvases on the object and its
// ancestors, or none when the object is drawn on no canvas.
platform::Ref<platform::Canvas> GetRootCanvas(const platform::GameObject& go);

}  // namespace game::SceneObjectExtensions
