// What the interface layer needs of the subsystems built above it (sign-in and lobby, the slot
// engine, the store), which it cannot call directly: each is a hook those subsystems install when they come,
// with a stand-in until then. An engine service, so every engine (the client's, each test's) starts
// with the stand-ins. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <optional>
#include <string>
#include <utility>

#include "foundation/model/SlotData.h"
#include "platform/engine/Template.h"
#include "platform/rx/Observable.h"
#include "ui/ads/AdsResult.h"

namespace platform {
class Engine;
}

namespace game {

class BaseWindowScript;

// A bet of the global bet list as the level-up effect reads it.
struct LevelBet {
    std::int64_t value = 0;
    std::int32_t requiredLevel = 0;
};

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
    // The lobby's SlotsDataSource.AllSlotsData: every machine of the lobby's list. Stand-in: none.
    std::function<std::vector<SlotData>()> allSlotsData;
    // The slot engine's GlobalSlotsData.GetAvailableBets: the bets unlocked at a level, smallest
    // first. Stand-in: none.
    std::function<std::vector<LevelBet>(std::int32_t level)> availableBets;
    // The slot engine's BaseSlotUI.UiEvents.OnSpinCompleted of the machine in the loaded scenes (coins
    // won, bet per paid spin), or none without a machine. Stand-in: none.
    using SlotSpins = platform::Observable<std::pair<std::int64_t, std::int64_t>>;
    std::function<std::optional<SlotSpins>()> loadedSlotSpins;
    // The store's AdsController.ShowAd: one rewarded-advert request (the ad-choice window, the
    // coupons, the advert), a cold stream of one result. Stand-in: no advert network, so every
    // request ends at once with ERROR_NOT_READY.
    using AdRequest = platform::Observable<AdsResult>;
    std::function<AdRequest(const std::string& message, const std::string& placement)> showAd;
    // The store's windows (the store window, the not-enough-tokens window), which WindowsSpawner opens
    // when its own slots are empty. Stand-in: none, so the spawner says the store is not available.
    platform::Template<BaseWindowScript> storeWindow;
    platform::Template<BaseWindowScript> notEnoughTokensWindow;

    static NeighbourServices& current();

    // Run the current engine's hooks; an empty hook does nothing.
    static void ClearAuthData();
    static void HideBigAd();
    static void NavigateToSlot(const SlotData& slotData);
    static std::vector<SlotData> AllSlotsData();
    static std::vector<LevelBet> AvailableBets(std::int32_t level);
    static std::optional<SlotSpins> LoadedSlotSpins();
    static AdRequest ShowAd(const std::string& message, const std::string& placement);
};

}  // namespace game
