/*
 * Reads and writes one integer preference, whose key is rebuilt on each call so that a change of
 * user switches entries.
 */
#include "slots/engine/navigator/LastPlayedSlot.h"

#include "foundation/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/services/Preferences.h"

namespace game {

namespace {
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
}  // namespace

std::string LastPlayedSlot::PrefsKey() {
    const auto& user = GameData::User();
    return "last_played_slot_" + std::to_string(user ? user->id : 0);
}

void LastPlayedSlot::Update(std::int32_t slotId) { Update(Prefs(), slotId); }

void LastPlayedSlot::Update(platform::Preferences& prefs, std::int32_t slotId) {
    prefs.SetInt(PrefsKey(), slotId);
    prefs.Save();
}

// Reads the engine's store, even if the last Update was given another one.
std::int64_t LastPlayedSlot::Get() { return Prefs().GetInt(PrefsKey(), -1); }

}  // namespace game
