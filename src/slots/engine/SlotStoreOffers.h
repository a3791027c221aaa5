// Where a machine's scene gets its store and offers from: the store installs its factory when it is
// linked in; without one (the machines' own tests) the coins-short path opens the store window the
// window spawner has (none, logged, without the store) and logs that there is no offer. Main thread
// only.
#pragma once

#include <functional>
#include <memory>

#include "slots/engine/KVSlotController.h"

namespace game {

class SlotStoreOffers {
public:
    using Factory = std::function<std::unique_ptr<ISlotStoreOffers>()>;

    SlotStoreOffers() = delete;

    // An empty factory brings back the default.
    static void SetFactory(Factory factory);
    static std::unique_ptr<ISlotStoreOffers> Make();
};

}  // namespace game
