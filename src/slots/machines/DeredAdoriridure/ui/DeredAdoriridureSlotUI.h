// DeredAdoriridure's round presentation: the reels stop on the screen before the reveal, the mystery
// symbols turn into the round's drawn symbol, the wins are shown (a revealed mystery view that is part
// of a hit stands in for the displayed symbol while the hit plays), and the mystery symbols are covered
// again. A respin chain is played screen by screen with sticky views above the reels; in free spins
// the scatter mystery cells keep sticky views until the last free spin. The paid round that won free
// spins hands the reels the free-spin draw, and the last free spin that won no more hands them the base
// draw again. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureConfiguration.h"
#include "slots/machines/DeredAdoriridure/ui/SlotDeredAdoriridureMysterySymbolView.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class MysterySymbolsRoundResult;

class DeredAdoriridureSlotUI : public BaseSlotUI {
public:
    static constexpr float SpawnWait = 0.3f;
    static constexpr float RevealWait = 0.5f;
    static constexpr float CoverWait = 0.5f;
    static constexpr float HitsShownWait = 0.6f;
    static constexpr float RespinScreenWait = 0.7f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    // The layer the sticky views are placed on; its origin is the centre of the grid.
    platform::Ref<platform::RectTransform> stickyLayer;
    platform::Template<SlotDeredAdoriridureMysterySymbolView> mysterySymbolView;

    // The mystery views of the current presentation.
    const std::vector<platform::Ref<SlotDeredAdoriridureMysterySymbolView>>& MysterySymbols() const {
        return _mysterySymbols;
    }
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ShowMysterySymbolsRound(std::shared_ptr<const BaseSlotRoundResult> round, bool freeSpin);
    platform::Routine ShowMysterySymbolsSession(std::shared_ptr<const BaseSlotRoundResult> round);
    platform::Routine SpawnStickySymbols(const std::vector<SlotPosition>& positions, const SlotSymbol* mysterySymbol);
    platform::Routine RevealAll(const SlotSymbol* symbol);
    platform::Routine CoverAll();
    platform::Routine ShowMysteryLineHits(const std::vector<KVSlotLinesHitResult>& hits, bool freeSpin);
    void RemoveStickySymbols();

    std::vector<platform::Ref<SlotDeredAdoriridureMysterySymbolView>> _mysterySymbols;
    const DeredAdoriridureConfiguration* _config = nullptr;
};

}  // namespace game
