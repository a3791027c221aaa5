/*
 * Wires the lobby's lists once at start: the data sources push whole lists into the views, and the
 * two rows' tile events are passed across to each other. The handlers capture the views, not the
 * controller, and test them at each call, so a view that is gone is skipped.
 */
#include "lobby/slots/MainMenuSlotsController.h"

#include "lobby/slots/SlotsDataSource.h"
#include "lobby/slots/SlotsQuickPlayDataSource.h"

namespace game {

void MainMenuSlotsController::Start() {
    // Both rows are required: with either one absent nothing is wired, while the page may be
    // missing.
    if (!slotsListView || !slotsQuickPlayListView) return;
    auto full = slotsListView;
    auto quick = slotsQuickPlayListView;
    auto page = allSlotsPageListView;
    // An empty list is not pushed, so the views stay as they are until a change arrives.
    if (!SlotsDataSource::AllSlotsData().empty()) {
        full->UpdateSlotsList(SlotsDataSource::AllSlotsData(), false);
        if (page) page->UpdateSlotsList(SlotsDataSource::AllSlotsData(), false);
    }
    SlotsDataSource::OnSlotsDataChangedObservable()
        .Subscribe([full, page](const std::vector<SlotData>& slots) {
            if (full) full->UpdateSlotsList(slots, false);
            if (page) page->UpdateSlotsList(slots, false);
        })
        .AddTo(*this);
    SlotsQuickPlayDataSource::OnQuickPlaySlotsListChangedObservable()
        .Subscribe([quick](const std::vector<SlotData>& slots) {
            if (quick) quick->UpdateSlotsList(slots, true);
        })
        .AddTo(*this);
    full->OnSlotTileAssetUpdate()
        .Subscribe([quick](std::int32_t id) {
            if (quick) quick->UpdateAssetsState(id);
        })
        .AddTo(*this);
    quick->OnSlotTileAssetUpdate()
        .Subscribe([full](std::int32_t id) {
            if (full) full->UpdateAssetsState(id);
        })
        .AddTo(*this);
}

}  // namespace game
