// ReravuDorezi's multiplier display: "x" and the value with one decimal up to 10.05, the whole part
// alone above it ("x10"), coloured by the value: the negative colour below 0.95, the additive one
// above 1.05, the normal one between. A scene component; main thread.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Text.h"

namespace game {

class ReravuDoreziMultiplierScreen : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> multiplierValueText;
    platform::Color negativeMultiplierColor{0.9f, 0.2f, 0.2f, 1};
    platform::Color normalMultiplierColor = platform::Color::white();
    platform::Color additiveMultiplierColor{0.2f, 0.9f, 0.3f, 1};

    void UpdateMultiplier(double multiplier);
    platform::Color GetCetColorByMultiplier(double multiplier) const;
    static std::string MultiplierText(double multiplier);
};

}  // namespace game
