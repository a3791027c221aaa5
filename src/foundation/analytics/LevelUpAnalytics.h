// Logs "level_up" each time the signed-in player's level changes after this component started. The
// first level seen is only remembered. It watches the user that is signed in when it starts, so it
// belongs in the scenes after sign-in; started without a player it watches nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Singleton.h"

namespace game {

class LevelUpAnalytics : public Singleton<LevelUpAnalytics> {
protected:
    void Start() override;

private:
    std::optional<std::int32_t> _lastKnownLevel;
};

}  // namespace game
