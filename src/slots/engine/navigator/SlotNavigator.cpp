/*
 * Holds the listener outside any instance, so NavigateToSlot works without one, while Awake
 * installs the hooks through which the interface layer reaches this code.
 */
#include "slots/engine/navigator/SlotNavigator.h"

#include "slots/engine/navigator/SlotDataExtensions.h"
#include "ui/standins/NeighbourServices.h"

namespace game {

namespace {
std::function<void()>& StartedPlayingListener() {
    static std::function<void()> listener;
    return listener;
}
}  // namespace

void SlotNavigator::NavigateToSlot(const SlotData& slot) {
    // Calls a copy, so a listener may replace itself while it runs.
    if (auto listener = StartedPlayingListener()) listener();
    SlotDataExtensions::NavigateToScene(slot);
}

void SlotNavigator::SetUserStartedPlayingListener(std::function<void()> listener) {
    StartedPlayingListener() = std::move(listener);
}

void SlotNavigator::Awake() {
    Singleton::Awake();
    // An object already due for destruction must not install its hooks.
    if (gameObject().IsDestroyRequested()) return;
    NeighbourServices::current().navigateToSlot = [](const SlotData& slot) { NavigateToSlot(slot); };
    NeighbourServices::current().availableBets = [](std::int32_t level) {
        std::vector<LevelBet> bets;
        // The instance is looked up on each call; without one the bet list is empty.
        if (instanceExists())
            for (const auto& bet : instance()->GlobalSlotsData().GetAvailableBets(level))
                bets.push_back({bet.value, bet.requiredLevel});
        return bets;
    };
}

}  // namespace game
