/*
 * Fades the masks over the reels, with every public call going through Fade, which skips an index
 * past the list or an unset mask.
 */
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudReelsMask.h"

#include "platform/tween/UiTweens.h"

namespace game {

void RovovAvivarudReelsMask::Fade(std::size_t reelIndex, float alpha) {
    if (reelIndex < reelMasks.size() && reelMasks[reelIndex]) platform::FadeTo(*reelMasks[reelIndex], alpha, fadeDuration);
}

void RovovAvivarudReelsMask::HideReelMask(std::size_t reelIndex) {
    // An index past the last mask matches none, so all masks are raised.
    for (std::size_t i = 0; i < reelMasks.size(); ++i) Fade(i, i == reelIndex ? 0.0f : 1.0f);
}

void RovovAvivarudReelsMask::ShowMask(std::size_t reelIndex) { Fade(reelIndex, 1); }
void RovovAvivarudReelsMask::HideMask(std::size_t reelIndex) { Fade(reelIndex, 0); }

void RovovAvivarudReelsMask::HideAllReelMasks() {
    for (std::size_t i = 0; i < reelMasks.size(); ++i) Fade(i, 0);
}

}  // namespace game
