// What the window spawner and the features below the loot boxes need of the loot-box windows, which
// the loot-box library above them builds: a box's window opened on a box id that says when it closed,
// and a box's probabilities loaded by its id.
#pragma once

#include <cstdint>

#include "platform/rx/Observable.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class ILootBoxWindow : public BaseWindowScript {
public:
    virtual void Init(std::int64_t boxId) = 0;
    // Once, when the window closes itself or by its close button.
    virtual platform::Observable<platform::Unit> OnLootBoxWindowClosed() const = 0;
};

class ILootBoxProbabilitiesWindow : public BaseWindowScript {
public:
    virtual void Init(std::int64_t boxId) = 0;
};

}  // namespace game
