#include "slots/presentation/effects/KvSlotEffect.h"

#include <exception>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"

namespace game {

void KvSlotEffect::Start() { StartRoutine(Live()); }

platform::Routine KvSlotEffect::Live() {
    if (sound) SoundsExtensions::PlaySound(sound);
    co_await platform::WaitSeconds{FadeDuration};
    co_await platform::WaitSeconds{customAnimationTime};
    co_await platform::WaitSeconds{FadeDuration};
    if (stopSoundOnDestroy && sound) {
        try {
            SoundsExtensions::StopSound(sound);
        } catch (...) {
            platform::Log::Exception(std::current_exception());
        }
    }
    platform::GameObject::Destroy(gameObject().ref());
}

}  // namespace game
