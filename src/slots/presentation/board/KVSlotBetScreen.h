// The board's bet display: the current bet text, the bet-choice button and the two bet buttons, which
// follow every new bet. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "slots/presentation/board/KVSlotBetScreenButton.h"

namespace game {

class KVSlotBetScreen : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> currentBetText;
    platform::Ref<platform::Button> betChoiceButton;
    platform::Ref<KVSlotBetScreenButton> increaseBetButton;
    platform::Ref<KVSlotBetScreenButton> decreaseBetButton;

    // Writes the text; both bet buttons follow the bet.
    void UpdateCurrentBetValue(const std::string& betText, std::int64_t minBet, std::int64_t maxBet,
                               std::int64_t currentBet);
    void UpdateBetButtonsState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet);
    void UpdateIncreaseButtonState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet);

    const platform::Ref<platform::Button>& BetChoiceButton() const { return betChoiceButton; }
    const platform::Ref<KVSlotBetScreenButton>& IncreaseBetButton() const { return increaseBetButton; }
    const platform::Ref<KVSlotBetScreenButton>& DecreaseBetButton() const { return decreaseBetButton; }
};

}  // namespace game
