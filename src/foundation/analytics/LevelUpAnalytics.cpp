/*
 * Subscribes to the signed-in player's level and reports a level only when it differs from the
 * last one seen. Levels arriving as 7, 7, 8 log just 8.
 */
#include "foundation/analytics/LevelUpAnalytics.h"

#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "platform/services/Log.h"

namespace game {

void LevelUpAnalytics::Start() {
    const auto& user = GameData::User();
    if (!user || !user->profile) {
        platform::Log::Warning("LevelUpAnalytics started without a signed-in player; no level-up will be logged");
        return;
    }
    user->profile->level
        .Subscribe([this](const std::int32_t& level) {
            if (!_lastKnownLevel) {
                _lastKnownLevel = level;
                return;
            }
            if (level == *_lastKnownLevel) return;
            // Stored before logging, so a failure in the analytics call does not make the same
            // level count as new again.
            _lastKnownLevel = level;
            platform::Log::Info("Logging Level up analytics event");
            GameAnalytics::LogLevelUpEffect(level);
        })
        .AddTo(*this);
}

}  // namespace game
