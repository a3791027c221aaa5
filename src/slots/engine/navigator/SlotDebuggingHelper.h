// A marker that development tools look for on a machine's scene; it does nothing itself.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class SlotDebuggingHelper : public platform::Component {};

}  // namespace game
