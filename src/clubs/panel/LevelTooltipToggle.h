// The level tooltips of the clubs header and of the club card's general page. A tap on a shown
// tooltip lifts it away and fades it out together (eased in-sine) and deactivates it at the end; a
// tap on a hidden one activates it and brings it back into place as it fades in. A tap during either
// turns it the other way from where it stands.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

class LevelTooltipToggle {
public:
    static constexpr double kMoveSeconds = 0.3;
    static constexpr double kFadeSeconds = 0.35;

    // shownY and hiddenY: the tooltip's anchored Y in place and when lifted away.
    LevelTooltipToggle(float shownY, float hiddenY) : shownY_(shownY), hiddenY_(hiddenY) {}

    void Toggle(const platform::Ref<platform::GameObject>& tooltip);
    // Shown, or on its way in.
    bool Shown(const platform::Ref<platform::GameObject>& tooltip) const;

private:
    float shownY_;
    float hiddenY_;
    bool hiding_ = false;
    platform::Tween running_;
};

}  // namespace game
