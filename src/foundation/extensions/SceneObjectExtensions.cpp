/*
 * Walks from the object up through its parents and returns the first canvas that passes every
 * test.
 */
#include "foundation/extensions/SceneObjectExtensions.h"

namespace game::SceneObjectExtensions {

platform::Ref<platform::Canvas> GetRootCanvas(const platform::GameObject& go) {
    for (auto* o = &go; o; o = o->parent().get()) {
        auto canvas = o->GetComponent<platform::Canvas>();
        // A disabled or nested canvas does not end the walk.
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) return canvas;
    }
    return {};
}

}  // namespace game::SceneObjectExtensions
