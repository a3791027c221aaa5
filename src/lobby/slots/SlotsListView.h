// One list of machine tiles in the lobby (the full list, or the quick-play row): tiles made from the
// template and reused by position from one list to the next, laid out in the container's grid
// (columns left to right, rows of the grid's fixed row count), each named "{slot id:000}_{name}". The
// view hears each tile's finished download, and plays the rows' entrance each time it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/model/SlotData.h"
#include "lobby/slots/MainMenuTilesAppearAnimation.h"
#include "lobby/slots/SlotTile.h"
#include "platform/engine/Template.h"
#include "platform/rx/Subject.h"

namespace game {

class SlotsListView : public platform::Component {
public:
    // Set by the lobby's builder.
    platform::Template<SlotTile> tileTemplate;
    platform::Ref<platform::GameObject> gridLayout;
    platform::Ref<MainMenuTilesAppearAnimation> tilesAppearAnimation;

    void UpdateSlotsList(const std::vector<SlotData>& slots, bool quickPlay);
    void UpdateAssetsState(std::int32_t slotId);
    platform::Observable<std::int32_t> OnSlotTileAssetUpdate() const { return _onSlotTileAssetUpdate.AsObservable(); }
    // The tiles made so far, shown or not.
    const std::vector<platform::Ref<SlotTile>>& Tiles() const { return _slotTileViews; }

protected:
    void OnEnable() override;

private:
    void Place(SlotTile& tile, int index) const;
    // Widens the grid to hold that many tiles when it fits its content's preferred width.
    void FitToTiles(int count) const;

    std::vector<platform::Ref<SlotTile>> _slotTileViews;
    // The tiles whose downloads reach the view's own stream.
    std::vector<platform::Ref<SlotTile>> _forwarding;
    platform::Subject<std::int32_t> _onSlotTileAssetUpdate;
};

}  // namespace game
