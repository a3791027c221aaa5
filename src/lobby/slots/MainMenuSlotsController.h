// Feeds the lobby's tile lists: the full list (and the page of every machine) from every display
// list of the slot list (the current one at once when there is one), the quick-play row from the quick-play data source; a
// download finished on one list's tile marks the same machine on the other list as on the device.
#pragma once

#include "lobby/slots/SlotsListView.h"

namespace game {

class MainMenuSlotsController : public platform::Component {
public:
    platform::Ref<SlotsListView> slotsListView;
    platform::Ref<SlotsListView> slotsQuickPlayListView;
    // The page of every machine behind the lobby's tall slots tile, when there is one.
    platform::Ref<SlotsListView> allSlotsPageListView;

protected:
    void Start() override;
};

}  // namespace game
