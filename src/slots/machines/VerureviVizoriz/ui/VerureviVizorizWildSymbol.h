// VerureviVizoriz's wild view, on the reels for each wild kind and above them as a sticky overlay: the
// symbol view with a hit sound, the point its particles start from and the durations of its pulse and
// of its fades. An overlay remembers the cell it covers. A scene component; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/engine/RoundResults.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class VerureviVizorizWildSymbol : public KVSlotSymbolView {
public:
    // The name the wild symbols' "overrideSymbolView" gives, under which the scene offers the template.
    static constexpr const char* TemplateName = "VerureviVizorizWildSymbol";

    // Editor values.
    platform::AudioClipPtr hitSound;
    platform::Ref<platform::RectTransform> particlesSourcePoint;
    float hitAnimationDuration = 0.6f;
    float fadeAnimationDuration = 0.3f;

    // The cell an overlay covers; (-1, -1) on the reels.
    SlotPosition PositionOnScreen{-1, -1};

    // Where its particles start: particlesSourcePoint, or the view itself without one.
    platform::Ref<platform::RectTransform> ParticlesSource() const;
};

}  // namespace game
