// The machine the signed-in player opened last, kept in the preferences under "last_played_slot_{0}"
// ({0} the user's id) as the slot id, so that the lobby's quick play can offer it again after a
// restart. A machine's controller records it when the machine opens. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Preferences;
}

namespace game {

struct LastPlayedSlot {
    // The key for the signed-in user (id 0 while nobody is signed in).
    static std::string PrefsKey();
    // Stores the id and saves the preferences at once (the engine's, or the given store).
    static void Update(std::int32_t slotId);
    static void Update(platform::Preferences& prefs, std::int32_t slotId);
    // The stored id, -1 when there is none.
    static std::int64_t Get();
};

}  // namespace game
