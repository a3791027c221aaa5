#include "slots/machines/DeredAdoriridure/ui/SlotDeredAdoriridureMysterySymbolView.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"

namespace game {

void SlotDeredAdoriridureMysterySymbolView::DestroyWithFade() {
    auto object = gameObject().ref();
    if (!canvasGroup) {
        platform::GameObject::Destroy(object);
        return;
    }
    platform::FadeTo(*canvasGroup, 0, FadeDuration).OnComplete([object] {
        if (object) platform::GameObject::Destroy(object);
    });
}

}  // namespace game
