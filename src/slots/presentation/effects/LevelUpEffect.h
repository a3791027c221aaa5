// The level-up celebration, started by whichever feature sees the player's level rise: initialised with
// the new level right after it is created, it stays until the player closes it and then removes its own
// object. Callers that must wait for it wait until the object is gone. A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace game {

class LevelUpEffect : public platform::Component {
public:
    void Init(std::int32_t level) { _level = level; }
    std::int32_t Level() const { return _level; }

    // The player's dismissal.
    void Close();

private:
    std::int32_t _level = 0;
};

}  // namespace game
