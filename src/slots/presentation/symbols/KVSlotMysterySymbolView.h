// The view of a mystery symbol: it hides the symbol it will turn into (shown on the picture
// underneath) and reveals or covers it with its own animation and sound. The mystery respins decide
// which symbol it becomes; machines drive these views. Main thread.
#pragma once

#include <cstdint>

#include "platform/services/Audio.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class KVSlotMysterySymbolView : public KVSlotSymbolView {
public:
    // Editor values.
    platform::Ref<platform::Image> symbolUnderneathImage;
    platform::Ref<platform::Animator> symbolAnimator;
    platform::AudioClipPtr revealSound;
    platform::AudioClipPtr coverSound;

    virtual void InitializeMysterySymbol(platform::Vector2 symbolSize);
    // Keeps the symbol underneath, shows its picture and reveals it.
    virtual void SetSymbol(const SlotSymbol* slotSymbol);
    virtual void RevealMysterySymbolWithAnimation();
    virtual void CoverMysterySymbolWithAnimation();

    const SlotSymbol* SymbolUnderneath() const { return _symbolUnderneath; }

protected:
    static inline const std::int32_t RevealAnimTrigger = platform::Animator::StringToHash("Reveal");
    static inline const std::int32_t CoverAnimTrigger = platform::Animator::StringToHash("Cover");

    const SlotSymbol* _symbolUnderneath = nullptr;
};

}  // namespace game
