// The time until the daily quests of the selected list reset. App quests reset at the next UTC
// midnight; partner quests at 05:24 partner time on the partner-zone date of now + 24 h, so between
// 00:00 and 05:24 partner time the coming reset is skipped and the countdown runs past 24 h. The
// partner zone is UTC+2 from 26 March to 29 October (both included) of the device's calendar year and
// UTC+1 otherwise, chosen from the device's UTC date when the countdown wakes. Now is the
// server-anchored clock. Every frame.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/toolkit/Text.h"

namespace game {

// Which list a quests tab shows: the partner game's quests or this game's.
enum class VarnholdQuestType { Varnhold = 0, Zrv = 1 };

class VarnholdQuestResetCountdown : public platform::Component {
public:
    platform::Ref<platform::Text> countdownText;

    void UpdateQuestType(VarnholdQuestType type) { _questType = type; }
    VarnholdQuestType QuestType() const { return _questType; }
    std::chrono::minutes PartnerOffset() const { return _partnerOffset; }

    // The partner zone's offset on that device date (milliseconds since 1970-01-01 UTC).
    static std::chrono::minutes PartnerOffsetOn(std::int64_t deviceUtcMillis);
    // The next reset of the list after now.
    static std::int64_t ResetTime(VarnholdQuestType type, std::int64_t nowMillis, std::chrono::minutes partnerOffset);

protected:
    void Awake() override;
    void Update() override;

private:
    VarnholdQuestType _questType = VarnholdQuestType::Zrv;
    std::chrono::minutes _partnerOffset{60};
};

}  // namespace game
