// The masks over RovovAvivarud's reels, one opacity group per reel: the scene's own animations show
// one reel by hiding its mask and showing the others, or fade single masks in and out, each fade
// lasting fadeDuration. Nothing in the round's code calls them. A scene component; main thread.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"

namespace game {

class RovovAvivarudReelsMask : public platform::Component {
public:
    // Editor values.
    std::vector<platform::Ref<platform::CanvasGroup>> reelMasks;
    float fadeDuration = 0.25f;

    float FadeDuration() const { return fadeDuration; }
    // The reel's mask to 0, every other to 1.
    void HideReelMask(std::size_t reelIndex);
    void ShowMask(std::size_t reelIndex);
    void HideMask(std::size_t reelIndex);
    void HideAllReelMasks();

private:
    void Fade(std::size_t reelIndex, float alpha);
};

}  // namespace game
