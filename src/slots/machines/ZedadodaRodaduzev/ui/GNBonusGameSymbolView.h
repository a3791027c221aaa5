// One picture of ZedadodaRodaduzev's board: a bonus symbol with its multiplier "x{n}", or the
// transparent picture of an empty cell with no number. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/ZedadodaRodaduzev/GNBonusGameTypes.h"

namespace game {

class GNBonusGameSymbolView : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Image> image;
    std::string transparentImage = "Slots/ZedadodaRodaduzev/empty_cell";
    platform::Ref<platform::Text> counterText;
    platform::AudioClipPtr updateMultiplierSound;
    std::int32_t currentMultiplierValue = 0;

    // None: an empty cell.
    void Init(const GnBonusSymbol* symbol);
    // The number "x{value}", with its sound.
    void UpdateMultiplierValue(std::int32_t value);

    const GnBonusSymbol* Symbol() const { return _symbol; }

private:
    const GnBonusSymbol* _symbol = nullptr;
};

}  // namespace game
