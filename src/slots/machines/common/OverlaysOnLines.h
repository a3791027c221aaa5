// The machines that lay sticky overlays over their reels present line hits on the overlays: for each
// hit, along its whole line (one row per reel), a cell an overlay covers shows that overlay in the
// displayed views, so the hit presentation animates the overlay rather than the reel symbol under it.
// Main thread.
#pragma once

#include <functional>
#include <vector>

#include "slots/presentation/presenters/HitInfo.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

// overlayAt gives the overlay covering a cell, or none.
void PutOverlaysOnLines(SymbolViewsGrid& views, const std::vector<KVSlotLinesHitResult>& hits,
                        const std::function<platform::Ref<KVSlotSymbolView>(SlotPosition)>& overlayAt);

}  // namespace game
