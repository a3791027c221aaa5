/*
 * Destroys all or some of an object's direct children, choosing them before the first is
 * destroyed.
 */
#include "foundation/extensions/TransformExtensions.h"

#include <algorithm>
#include <vector>

namespace game::TransformExtensions {

platform::GameObject& Clear(platform::GameObject& transform) {
    const auto children = transform.children();
    for (const auto& child : children) platform::GameObject::Destroy(child->ref());
    return transform;
}

void RemoveChildCount(platform::GameObject& transform, int childCount, bool startAtTheEnd) {
    const auto& children = transform.children();
    // A negative childCount becomes 0 before the unsigned comparison, and one above the number of
    // children takes them all.
    const auto count = std::min<std::size_t>(childCount > 0 ? static_cast<std::size_t>(childCount) : 0, children.size());
    std::vector<platform::Ref<platform::GameObject>> picked;
    picked.reserve(count);
    // With 5 children and a count of 2, this picks 4 and 3 from the end, or 0 and 1.
    for (std::size_t i = 0; i < count; ++i)
        picked.push_back(children[startAtTheEnd ? children.size() - 1 - i : i]->ref());
    for (const auto& child : picked) platform::GameObject::Destroy(child);
}

}  // namespace game::TransformExtensions
