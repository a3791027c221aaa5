/*
 * Sweeps a symbol view's soft mask as a coroutine, and stores and prints a multiplier symbol's
 * value. The sweep spans many waits, so it holds a reference to its own view and stops once that
 * view is gone.
 */
#include "slots/machines/RoviraveVovureraAnubis/ui/Symbols/RoviraveVovureraAnubisSymbolView.h"

#include <string>

namespace game {

platform::Routine RoviraveVovureraAnubisSymbolView::OnClusterHitHighlight() {
    const auto self = RefAs<RoviraveVovureraAnubisSymbolView>();
    _highlighting = true;
    if (rectMask) rectMask->SetEnabled(true);
    if (imageMask) imageMask->SetColor(highlightColor);
    int softness = 1;
    if (rectMask) rectMask->SetSoftness(softness);
    for (; softness < HighestSoftness; ++softness) {
        co_await platform::WaitSeconds{SoftnessStepWait};
        if (!self) co_return;
        if (rectMask) rectMask->SetSoftness(softness + 1);
    }
    // Goes on from the 30 the first loop left, so the whole sweep takes 29 waits up and 30 down,
    // 59 in all.
    for (; softness > 0; --softness) {
        co_await platform::WaitSeconds{SoftnessStepWait};
        if (!self) co_return;
        if (rectMask) rectMask->SetSoftness(softness - 1);
    }
    if (rectMask) rectMask->SetEnabled(false);
    if (imageMask) imageMask->SetColor(platform::Color::black());
    _highlighting = false;
}

void RoviraveVovureraAnubisMultiplierSymbolView::SetMultiplierValue(std::int32_t value, ::game::MultiplierType type) {
    _multiplier = value;
    _type = type;
    // The value and type are stored even when no text is wired.
    if (multiplierValueText)
        multiplierValueText->SetText((type == ::game::MultiplierType::MULTIPLY ? "x" : "+") + std::to_string(value));
}

}  // namespace game
