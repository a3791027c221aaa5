// Work on an object's direct children and own components: emptying a container, dropping some rows,
// walking the children, removing every component of a type. Destruction is the engine's: marked at
// once, carried out at the end of the frame, so until then the container still counts (and these
// operations still see) the children it asked to destroy. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "foundation/extensions/detail/LazySequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game::TransformExtensions {

// Destroys every direct child's object; returns the same object.
platform::GameObject& Clear(platform::GameObject& transform);

// Destroys childCount direct children: the first ones in order, or with startAtTheEnd the last, then
// the one before it, and so on. All are picked before any is destroyed; a count beyond the number of
// children takes them all, and a count of 0 or less takes none.
void RemoveChildCount(platform::GameObject& transform, int childCount, bool startAtTheEnd);

namespace detail {
struct ChildCursor {
    platform::Ref<platform::GameObject> parent;
    std::size_t next = 0;
    std::optional<platform::Ref<platform::GameObject>> Next() {
        if (!parent || next >= parent->childCount()) return std::nullopt;
        return parent->GetChild(next++);
    }
};
}  // namespace detail

// The direct children in order, read as the sequence is walked; each walk starts again from the
// first child. Ends early once the object is destroyed.
inline game::detail::LazySequence<detail::ChildCursor> GetChildren(platform::GameObject& transform) {
    return game::detail::LazySequence<detail::ChildCursor>(
        [parent = transform.ref()] { return detail::ChildCursor{parent}; });
}

// Destroys every component of type T on the object itself; its children keep theirs.
template <class T>
void DestroyAllComponentsOfType(platform::GameObject& transform) {
    const auto components = transform.components();  // a copy: destroying may touch the list
    for (const auto& component : components)
        if (dynamic_cast<T*>(component.get()) && !component->IsDestroyed())
            platform::GameObject::Destroy(*component);
}

}  // namespace game::TransformExtensions
