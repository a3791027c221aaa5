// The lobby's full-screen promotion. This build keeps the part the rest of the game relies on: the
// mark that the player went into a game (the slot navigator sets it), so that the next lobby entry
// may show a promotion, and the hide that log-out asks for. No promotion pools are configured yet,
// so none is ever shown. A single instance kept with the lobby's managers; while one is awake the
// slot navigator and the interface layer reach it. Main thread only.
#pragma once

#include "foundation/Singleton.h"

namespace game {

class ShopAdsController : public Singleton<ShopAdsController> {
public:
    // Marks that the player started playing on a machine; nothing without a controller.
    static void NotifyUserStartedPlayingOnSlot();
    // Takes the shown promotion away; nothing without a controller or a promotion.
    static void HideBigAd();

    bool UserLeftFromSlot() const { return _userLeftFromSlot; }

protected:
    void Awake() override;

private:
    bool _userLeftFromSlot = true;
};

}  // namespace game
