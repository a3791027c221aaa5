// Whose profile a window shows: the signed-in player's own, or another player's.
#pragma once

namespace game {

enum class PlayerProfileVisibilityMode { SELF = 0, STRANGER = 1 };

}  // namespace game
