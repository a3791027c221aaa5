// Copies of displayed symbol views for the machines whose symbols fly across the screen (free-spin
// symbols to a counter or to the spin button): a new view of the same symbol, from the same template
// the reels use, under a container at the view's place and size on the screen. The reel's own view is
// left where it is. Main thread.
#pragma once

#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

// None without a container or a template to copy from.
platform::Ref<KVSlotSymbolView> CopySymbolView(const BaseSlotUI& ui, const KVSlotSymbolView& view,
                                               const platform::Ref<platform::RectTransform>& container);

}  // namespace game
