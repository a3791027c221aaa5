/*
 * Sizes a sticky view and its picture separately, binds the symbol through the base view and ends
 * with a fade.
 */
#include "slots/machines/DodozOvov/ui/SlotDodozOvovStickySymbolView.h"

#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/common/FadeOutAndDestroy.h"

namespace game {

// Only the picture grows with the symbol: a cell of 100 by 80 and three rows give a root of 100 by
// 80 and a picture of 100 by 240.
void SlotDodozOvovStickySymbolView::InitializeStickySymbol(float cellWidth, float cellHeight, const SlotSymbol* symbol,
                                                           std::int32_t heightInRows) {
    if (auto rect = gameObject().GetComponent<platform::RectTransform>()) rect->SetSizeDelta({cellWidth, cellHeight});
    Init(symbol);
    if (symbolImage)
        if (auto picture = symbolImage->gameObject().GetComponent<platform::RectTransform>())
            picture->SetSizeDelta({cellWidth, cellHeight * static_cast<float>(heightInRows)});
}

void SlotDodozOvovStickySymbolView::DestroyWithFade() { FadeOutAndDestroy(*this, canvasGroup, FadeDuration); }

}  // namespace game
