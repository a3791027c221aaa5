#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"

namespace game {

void SlotsCompassReceivingAnimation::ShowCompassReceiveAnimation() {
    platform::Ref<ReceivedCompassView> compass;
    if (compassView) compass = compassView.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    SoundsExtensions::PlaySound(sound);
    if (!compass) return;
    platform::Ref<platform::GameObject> object = compass->gameObject().ref();
    platform::Engine::Current().timers().Schedule(compassAppearAnimDuration + compassMoveAnimDuration, [object] {
        if (object) platform::GameObject::Destroy(object);
    }).AddTo(*this);
}

}  // namespace game
