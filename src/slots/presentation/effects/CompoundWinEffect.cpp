#include "slots/presentation/effects/CompoundWinEffect.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace game {

void CompoundWinEffect::Init(std::int32_t stageIndex, std::int64_t wonCoins) {
    _stage = std::max(stageIndex, 0);
    _wonCoins = wonCoins;
}

void CompoundWinEffect::Start() { StartRoutine(EndAutomatically()); }

platform::Routine CompoundWinEffect::EndAutomatically() {
    co_await platform::WaitSeconds{delayBeforeAutomaticallyEffectEnding};
    co_await platform::WaitSeconds{effectEndAnimationDuration};
    platform::GameObject::Destroy(gameObject().ref());
}

}  // namespace game
