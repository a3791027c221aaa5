// The board's last win: "0" when the board starts, then each win above 0 in engineering notation with
// 4 significant digits; a spin that won nothing leaves the last win shown. A scene component; main
// thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"

namespace game {

class KVSlotLastWinScreen : public platform::Component {
public:
    // Editor value.
    platform::Ref<platform::Text> lastWinText;

    void DisplayLastWinValue(std::int64_t value);

protected:
    void Start() override;
};

}  // namespace game
