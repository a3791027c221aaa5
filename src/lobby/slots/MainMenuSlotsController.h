// Feeds the lobby's two tile lists: the full list from every display list of the slot list (the
// current one at once when there is one), the quick-play row from the quick-play data source; a
// download finished on one list's tile marks the same machine on the other list as on the device.
#pragma once

#include "lobby/slots/SlotsListView.h"

namespace game {

class MainMenuSlotsController : public platform::Component {
public:
    platform::Ref<SlotsListView> slotsListView;
    platform::Ref<SlotsListView> slotsQuickPlayListView;

protected:
    void Start() override;
};

}  // namespace game
