/*
 * Listens to the view's own position changes and turns arrival at the bottom into one event, with
 * _callbackAvailable as the latch.
 */
#include "ui/widgets/KvScrollRect.h"

#include <cmath>

namespace game {

using namespace platform;

void KvScrollRect::Awake() {
    ScrollRect::Awake();
    auto self = RefAs<KvScrollRect>();
    onValueChanged()
        .Subscribe([self](Vector2 position) {
            if (auto* view = self.get()) view->OnValueChanged(position);
        })
        .AddTo(*this);
}

void KvScrollRect::OnValueChanged(Vector2 position) {
    if (std::fabs(position.y) <= kEndThreshold && _callbackAvailable) _onVerticalScrollReachedEnd.OnNext(Unit{});
    // Positions 0.5, 0.01, 0, 0.3, 0.01 fire at the second and the fifth.
    _callbackAvailable = position.y > kEndThreshold;
}

}  // namespace game
