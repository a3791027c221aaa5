// DadedeDurevidu's round presentation: report the free spins left; when the round carries multipliers
// (a feature round, or a free spin with multiplied cells) open the skulls, send one soul per
// multiplied cell from the skulls in turn to its cell in random order, each landing showing the cell's
// multiplier as an overlay badge, and close the skulls; stop the reels onto the round's screen; move
// the multipliers from the overlays onto the symbol views' own badges and remove the overlays; present
// the line hits, then the free-spin scatters. The paid round that won free spins hands the reels the
// free-spin draw, the last free spin the base draw back. A scene component; main thread.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Template.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduRoundResult.h"
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduViews.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DadedeDureviduSlotUI : public BaseSlotUI {
public:
    // The pause after a soul leaves, beyond its appearance, before the next one.
    static constexpr float SoulInterval = 0.3f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Template<SlotDadedeDureviduSymbolMultiplier> symbolMultiplierOverlayTemplate;
    // Its top-left corner is the top-left corner of cell (0, 0).
    platform::Ref<platform::RectTransform> symbolsMultipliersOverlayContainer;
    float multiplierShowAnimationDuration = 0.3f;
    float soulMoveAnimationDuration = 0.5f;
    float soulShowAnimationDuration = 0.2f;
    float soulDestroyAnimationDuration = 0.2f;
    std::vector<platform::Ref<SlotDadedeDureviduSkull>> skulls;

    // One soul flight: the skull that sent it and the cell it flew to.
    struct SoulFlight {
        std::size_t skull;
        SlotPosition cell;
    };

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();
    // The skulls open (or close) together; waits the last skull's clip.
    platform::Routine DoSkullAnimation(bool open);
    platform::Routine ShowMultipliersOnMachineScreen(const DadedeDureviduRoundResult& round);
    // A hidden badge over the cell, one cell in size.
    platform::Ref<SlotDadedeDureviduSymbolMultiplier> SpawnSymbolMultiplierOverlayOnScreen(std::int32_t reel, std::int32_t row);
    // The badge of every multiplier view whose instance carries a multiplier shows it.
    static void ShowMultipliersOnSymbols(const MultipliedSymbolsData& multipliers, const SymbolViewsGrid& views);
    // The flights of the last round with multipliers, in order.
    const std::vector<SoulFlight>& LastFlights() const { return _flights; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    std::vector<SoulFlight> _flights;
};

}  // namespace game
