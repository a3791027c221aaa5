// What the window spawner and the features below the clubs need of the club card, which the clubs
// library above them builds: the card of a club the caller already has, or of a club id alone.
#pragma once

#include <cstdint>

#include "foundation/model/Club.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class IClubCardWindow : public BaseWindowScript {
public:
    virtual void Init(const Club& club) = 0;
    virtual void Init(std::int64_t clubId) = 0;
};

}  // namespace game
