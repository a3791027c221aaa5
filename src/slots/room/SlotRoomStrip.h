// The slot room's strip built in code, for machine scenes made without the editor: kSeats seats in a
// column along the right edge ("Seat1" ... with their "Avatar1" and "Applause1" buttons), the table and
// its controller for the machine's UI and slot id. Main thread.
#pragma once

#include <cstdint>

#include "slots/room/SlotPlayersTableController.h"

namespace game {

struct SlotRoomStrip {
    static constexpr int kSeats = 4;

    static platform::Ref<SlotPlayersTableController> Build(const platform::Ref<platform::GameObject>& parent,
                                                           const platform::Ref<BaseSlotUI>& ui, std::int64_t slotId);
};

}  // namespace game
