/*
 * Takes a reference to the view's object first, so the completion callback needs neither the view
 * nor the group, and does nothing if that reference is empty by then.
 */
#include "slots/machines/common/FadeOutAndDestroy.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace game {

void FadeOutAndDestroy(platform::Component& view, const platform::Ref<platform::CanvasGroup>& canvasGroup,
                       float duration) {
    auto object = view.gameObject().ref();
    if (!canvasGroup) {
        platform::GameObject::Destroy(object);
        return;
    }
    platform::FadeTo(*canvasGroup, 0, duration).OnComplete([object] {
        if (object) platform::GameObject::Destroy(object);
    });
}

}  // namespace game
