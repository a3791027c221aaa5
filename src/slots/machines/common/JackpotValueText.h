// The counting text of a jackpot shown above a machine's reels: a titled label under the machine's
// screen whose value counts to each new jackpot in full digits. Main thread.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/animations/TextValueIncrementationAnimation.h"
#include "ui/windows/UiBuilders.h"

namespace game {

// An object `name` at offset from the screen's centre, holding the title and the counting value.
platform::Ref<TextValueIncrementationAnimation> BuildJackpotValueText(const platform::Ref<platform::GameObject>& screen,
                                                                      const std::string& name, const std::string& title,
                                                                      platform::Vector2 offset);
// The same with a translated title.
platform::Ref<TextValueIncrementationAnimation> BuildJackpotValueText(const platform::Ref<platform::GameObject>& screen,
                                                                      const std::string& name, const ui::Key& title,
                                                                      platform::Vector2 offset);

}  // namespace game
