// What the window spawner and the features below the clubs need of the club windows, which the
// clubs library above them builds: the card of a club the caller already has, or of a club id
// alone; and the confirmation of a club skill's upgrade with its costs.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/model/Club.h"
#include "server/rest/ClubsWS.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class IClubCardWindow : public BaseWindowScript {
public:
    virtual void Init(const Club& club) = 0;
    virtual void Init(std::int64_t clubId) = 0;
};

class IUpgradeSkillWindow : public BaseWindowScript {
public:
    // Shows the skill's costs; confirming runs the action and closes the window.
    virtual void Init(const ClubSkillModel& skill, std::function<void()> confirmButtonAction) = 0;
};

}  // namespace game
