#include "lobby/slots/SlotsListView.h"

#include <algorithm>
#include <cstdio>

#include "foundation/ui/UIUtils.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

using namespace platform;

void SlotsListView::UpdateSlotsList(const std::vector<SlotData>& slots, bool quickPlay) {
    if (!gridLayout) return;
    UIUtils::UpdateListWithReusedItems(&slots, tileTemplate, _slotTileViews, gridLayout,
                                       [this, quickPlay](SlotTile& tile, const SlotData& slot, int index) {
                                           tile.Init(slot, quickPlay);
                                           const bool forwarded = std::any_of(
                                               _forwarding.begin(), _forwarding.end(),
                                               [&tile](const Ref<SlotTile>& t) { return t == &tile; });
                                           if (!forwarded) {
                                               _forwarding.push_back(tile.RefAs<SlotTile>());
                                               auto subject = _onSlotTileAssetUpdate;
                                               tile.OnSlotTileAssetUpdate()
                                                   .Subscribe([subject](std::int32_t id) { subject.OnNext(id); })
                                                   .AddTo(tile);
                                           }
                                           char id[16];
                                           std::snprintf(id, sizeof id, "%03d", slot.id);
                                           tile.gameObject().SetName(std::string(id) + "_" + slot.name);
                                           Place(tile, index);
                                       });
    FitToTiles(static_cast<int>(slots.size()));
}

void SlotsListView::FitToTiles(int count) const {
    auto fitter = gridLayout->GetComponent<ContentSizeFitter>();
    auto grid = gridLayout->GetComponent<GridLayoutGroup>();
    auto rect = gridLayout->GetComponent<RectTransform>();
    if (!fitter || fitter->horizontalFit != ContentSizeFitter::FitMode::PreferredSize || !grid || !rect) return;
    const int rows = grid->constraint == GridLayoutGroup::Constraint::FixedRowCount && grid->constraintCount > 0
                         ? grid->constraintCount
                         : 1;
    const int columns = (count + rows - 1) / rows;
    const float width = static_cast<float>(grid->padding.left + grid->padding.right) +
                        static_cast<float>(columns) * grid->cellSize.x +
                        static_cast<float>(std::max(0, columns - 1)) * grid->spacing.x;
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void SlotsListView::Place(SlotTile& tile, int index) const {
    auto rect = tile.GetComponent<RectTransform>();
    if (!rect) return;
    auto grid = gridLayout->GetComponent<GridLayoutGroup>();
    const Vector2 cell = grid ? grid->cellSize : rect->sizeDelta();
    const Vector2 spacing = grid ? grid->spacing : Vector2{};
    const int rows = grid && grid->constraint == GridLayoutGroup::Constraint::FixedRowCount && grid->constraintCount > 0
                         ? grid->constraintCount
                         : 1;
    const int column = index / rows;
    const int row = index % rows;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(cell);
    const float left = grid ? static_cast<float>(grid->padding.left) : 0;
    const float top = grid ? static_cast<float>(grid->padding.top) : 0;
    rect->SetAnchoredPosition({left + static_cast<float>(column) * (cell.x + spacing.x),
                               -(top + static_cast<float>(row) * (cell.y + spacing.y))});
}

void SlotsListView::UpdateAssetsState(std::int32_t slotId) {
    for (const auto& tile : _slotTileViews)
        if (tile) tile->UpdateSceneDataUI(slotId);
}

void SlotsListView::OnEnable() {
    if (!tilesAppearAnimation) return;
    std::vector<Ref<RectTransform>> rects;
    for (const auto& tile : _slotTileViews)
        if (tile && tile->gameObject().activeSelf()) rects.push_back(tile->GetComponent<RectTransform>());
    tilesAppearAnimation->ShowAppearAnimation(rects);
}

}  // namespace game
