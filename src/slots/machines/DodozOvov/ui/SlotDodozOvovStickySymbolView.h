// A DodozOvov sticky symbol shown above the reels during a free-spin session: one cell wide, its
// symbol's rows tall, knowing the cell (reel, symbol index) it stands on, and fading out before it
// goes. Made from the machine's template. Main thread.
#pragma once

#include "platform/toolkit/CanvasGroup.h"
#include "slots/machines/DodozOvov/DodozOvovStickySymbolsSession.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class SlotDodozOvovStickySymbolView : public KVSlotSymbolView {
public:
    static constexpr float FadeDuration = 0.2f;

    DodozOvovCell Position{0, 0};
    // Editor value.
    platform::Ref<platform::CanvasGroup> canvasGroup;

    // The view one cell large, bound to the symbol, its picture a cell wide and heightInRows cells tall.
    void InitializeStickySymbol(float cellWidth, float cellHeight, const SlotSymbol* symbol, std::int32_t heightInRows);
    // Fades the opacity group out over 0.2 s, then destroys the view's object.
    void DestroyWithFade();
};

}  // namespace game
