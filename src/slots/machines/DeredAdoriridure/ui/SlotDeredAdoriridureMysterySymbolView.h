// DeredAdoriridure's mystery symbol view: a mystery view that knows the cell it stands for and fades out
// before it goes. The reels' views of the line mystery symbol are such views (under TemplateName), and
// the sticky views above the reels are made from the machine's template. Main thread.
#pragma once

#include "platform/toolkit/CanvasGroup.h"
#include "slots/engine/RoundResults.h"
#include "slots/presentation/symbols/KVSlotMysterySymbolView.h"

namespace game {

class SlotDeredAdoriridureMysterySymbolView : public KVSlotMysterySymbolView {
public:
    static constexpr const char* TemplateName = "SlotDeredAdoriridureMysterySymbolView";
    static constexpr float FadeDuration = 0.2f;

    // The cell as reel index and row index.
    SlotPosition Position{0, 0};
    // Editor value.
    platform::Ref<platform::CanvasGroup> canvasGroup;

    // The view shows the given symbol as its own.
    void OverrideSymbol(const SlotSymbol* symbol) { Init(symbol); }
    // Fades the opacity group out, then destroys the view's object.
    void DestroyWithFade();
};

}  // namespace game
