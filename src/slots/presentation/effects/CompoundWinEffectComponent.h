// A decorative piece of the win overlay with a sound of its own, played through the interface-sound
// routine when the piece first runs (its first frame). Without a clip it stays silent. A scene
// component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"

namespace game {

class CompoundWinEffectComponent : public platform::Component {
public:
    // Editor value.
    platform::AudioClipPtr effectSound;

protected:
    void Start() override;
};

}  // namespace game
