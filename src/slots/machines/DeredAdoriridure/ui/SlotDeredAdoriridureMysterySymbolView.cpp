/*
 * Passes the view, its opacity group and the fade time to the common fade-out helper.
 */
#include "slots/machines/DeredAdoriridure/ui/SlotDeredAdoriridureMysterySymbolView.h"

#include "slots/machines/common/FadeOutAndDestroy.h"

namespace game {

void SlotDeredAdoriridureMysterySymbolView::DestroyWithFade() { FadeOutAndDestroy(*this, canvasGroup, FadeDuration); }

}  // namespace game
