// One raise row of the pot-bets table: its stake, a plus and a minus button. Each frame the buttons
// take the rules of the composed bet (BetsData): no change with fewer than 3 whole seconds left; plus
// while the raised total stays within the max bet and the balance; minus while a raise is composed.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"

namespace game {

class BetRow : public platform::Component {
public:
    platform::Ref<platform::Button> plusButton;
    platform::Ref<platform::Button> minusButton;
    platform::Ref<platform::Text> stakeText;

    void Init(std::int64_t betValue, std::function<void()> plus, std::function<void()> minus);
    bool CanRaiseBet() const;
    bool CanDecreaseBet() const;
    std::int64_t assignedBetValue() const { return _assignedBetValue; }

protected:
    void Update() override;

private:
    std::int64_t _assignedBetValue = 0;
};

}  // namespace game
