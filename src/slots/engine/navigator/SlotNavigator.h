// The way into a slot machine, and the game-wide slot data every machine reads: the bet list by level,
// the machine the game tutorial plays and every machine of the build. Opening a machine tells whoever
// listens that the player is going into a game (the lobby's promotions), then loads the machine's
// scene behind the loading screen. A single instance, kept with the lobby's managers; while one is
// awake, the interface layer's navigation opens machines through it. Main thread only.
#pragma once

#include <functional>
#include <utility>

#include "foundation/Singleton.h"
#include "foundation/model/SlotData.h"
#include "slots/engine/SlotConfig.h"

namespace game {

class SlotNavigator : public Singleton<SlotNavigator> {
public:
    SlotNavigator() = default;
    explicit SlotNavigator(::game::GlobalSlotsData data) : globalSlotsData(std::move(data)) {}

    ::game::GlobalSlotsData globalSlotsData;
    const ::game::GlobalSlotsData& GlobalSlotsData() const { return globalSlotsData; }

    // Tells the listener that a game starts, then SlotDataExtensions::NavigateToScene. Works without
    // an instance: only the slot data needs one.
    static void NavigateToSlot(const SlotData& slot);

    // Who hears that the player goes into a game; the layer above installs it (an empty one: nobody).
    static void SetUserStartedPlayingListener(std::function<void()> listener);

protected:
    void Awake() override;
};

}  // namespace game
