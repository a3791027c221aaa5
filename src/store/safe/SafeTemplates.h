// The safe's views as this layer builds them in code: the safe picture, the header's safe button, the
// safe window, the safe info window and the store's safe group.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Geometry.h"
#include "store/safe/SafeController.h"
#include "store/safe/SafeView.h"

namespace game {

struct SafeSprites {
    static constexpr const char* FilledZero = "Safe/filled_0";
    static constexpr const char* FilledOne = "Safe/filled_1";
    static constexpr const char* FilledTwentyFive = "Safe/filled_25";
    static constexpr const char* FilledFifty = "Safe/filled_50";
    static constexpr const char* FilledSeventyFive = "Safe/filled_75";
    static constexpr const char* FilledFull = "Safe/filled_full";
    static constexpr const char* FullBadge = "Safe/full_badge";
    static constexpr const char* Coin = "Safe/coin";
};

// A safe picture of the size: the contents, the door's animator ("Closed", "Open", "Close"), the four
// particle bands and the full badge, both hidden.
platform::Ref<SafeView> BuildSafeView(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                      platform::Vector2 offset);
// The header's "SafeButton": a small safe with the coins' fly-in.
platform::Ref<SafeController> BuildSafeButton(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                              platform::Vector2 offset);

}  // namespace game
