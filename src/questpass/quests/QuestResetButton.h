// The button under the quest list that resets the selected period's quests before their natural
// reset, for tokens or for a rewarded advert as the state offers. It counts down to the period's
// natural reset (UTC days; weeks from Monday; months from the first) on the server-anchored clock and
// shows the price. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "questpass/window/QuestPassStateFeed.h"

namespace game {

class QuestResetButton : public platform::Component {
public:
    static constexpr const char* kAdPlacement = "quest-reset";

    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::GameObject> tokenIcon;
    platform::Ref<platform::GameObject> adIcon;
    platform::Ref<platform::Button> button;

    void ChangeTimePeriod(QuestTimePeriod period);
    QuestTimePeriod TimePeriod() const { return _timePeriod; }
    // Milliseconds from now to the period's next natural reset.
    static std::int64_t MillisToReset(QuestTimePeriod period, std::int64_t nowMillis);

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
    void OnTap();
    void ResetForAdvert();
    void ResetForTokens(const QuestPassQuestReset& entry);

    QuestTimePeriod _timePeriod = QuestTimePeriod::DAILY;
    std::map<QuestTimePeriod, QuestPassQuestReset> _resetPriceByQuestPeriod;
};

}  // namespace game
