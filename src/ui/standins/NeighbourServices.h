// What the interface layer needs of the subsystems built above it (sign-in and lobby, the slot
// engine), which it cannot call directly: each is a hook those subsystems install when they come,
// with a stand-in until then. An engine service, so every engine (the client's, each test's) starts
// with the stand-ins. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "foundation/model/SlotData.h"
#include "platform/rx/Observable.h"

namespace platform {
class Engine;
}

namespace game {

class NeighbourServices {
public:
    explicit NeighbourServices(platform::Engine&);

    // The session's AuthController.ClearAuthData: drops the signed-in session. Stand-in: the access
    // token is dropped.
    std::function<void()> clearAuthData;
    // The lobby's ShopAdsController.HideBigAd. Stand-in: nothing (no lobby advert exists yet).
    std::function<void()> hideBigAd;
    // The slot engine's SlotNavigator.NavigateToSlot: loads the machine's scene behind the loading
    // screen. Stand-in: the scene by name, once the screen is up; a scene that cannot be loaded (a
    // downloadable one among them, until downloads exist) ends in the critical error.
    std::function<void(const SlotData&)> navigateToSlot;
    // The slot engine's BaseSlotUI.UiEvents.OnSpinCompleted of the machine in the loaded scenes (coins
    // won, bet per paid spin), or none without a machine. Stand-in: none.
    using SlotSpins = platform::Observable<std::pair<std::int64_t, std::int64_t>>;
    std::function<std::optional<SlotSpins>()> loadedSlotSpins;

    static NeighbourServices& current();

    // Run the current engine's hooks; an empty hook does nothing.
    static void ClearAuthData();
    static void HideBigAd();
    static void NavigateToSlot(const SlotData& slotData);
    static std::optional<SlotSpins> LoadedSlotSpins();
};

}  // namespace game
