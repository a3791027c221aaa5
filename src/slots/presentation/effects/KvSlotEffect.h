// A self-removing overlay over the reels (free spins won, a bonus game hit, a jackpot): a caller
// creates it under the slot UI's effects container and waits until its object is gone. It fades in
// over 0.5 s, plays its sound, lives for its lifetime, fades out over 0.5 s and removes itself.
// A scene component of the effect template; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Audio.h"

namespace game {

class KvSlotEffect : public platform::Component {
public:
    static constexpr double FadeDuration = 0.5;

    // Editor values.
    platform::AudioClipPtr sound;
    bool stopSoundOnDestroy = true;
    float customAnimationTime = 0;

protected:
    void Start() override;

private:
    platform::Routine Live();
};

}  // namespace game
