// A background with two looks, the normal one and the bonus one, switched by one eased animation: two
// sets of images cross-fade while a wide picture slides sideways by half its parent's width. ZiviVizori
// switches it when its bonus game starts and ends; a page swiper can drive it too (the bonus look for
// its second page). It starts in the normal look. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class ZiviVizoriBonusGameBackgroundTransition : public platform::Component {
public:
    // Editor values.
    // Shown in the normal look, hidden in the bonus look.
    std::vector<platform::Ref<platform::Image>> bonusGameTransparentImages;
    // Hidden in the normal look, shown in the bonus look.
    std::vector<platform::Ref<platform::Image>> bonusGameOpaqueImages;
    // The sliding picture and its parent, whose width sets the slide.
    platform::Ref<platform::RectTransform> backgroundRT;
    platform::Ref<platform::RectTransform> backgroundParent;

    // Fades both sets and moves the picture to x = -w·s/2 (bonus) or w·s/2 (normal) in world space, w the
    // parent's width and s its horizontal scale, together over animationDuration seconds, eased in-out
    // sine; ends when the animation has. Asking for the look already shown keeps it; 0 s reaches it on the
    // tweens' next update.
    platform::Routine StartBonusGameTransition(bool isBonusGame, float animationDuration);
    // The editor's try-out: the other look than the one it chose last, over 1 s.
    void Test();

protected:
    // The normal look: the opaque set white and transparent, the other white and opaque.
    void Start() override;

private:
    bool _test = false;
};

}  // namespace game
