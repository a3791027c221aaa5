// The header's experience-boost badge: "X" and the total multiplier (a timed boost's plus the global
// one), the boost's remaining time (or "EVENT" for the global boost alone) and a tooltip. A change of
// the multipliers plays out on the badge: it dissolves, shows, then grows or shrinks to the new total,
// each step as long as its clip; the same multipliers again, or a change while one plays, do nothing.
// The badge's own object stays active so the animation can run while the badge is hidden.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/Tooltip.h"
#include "platform/engine/Component.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"

namespace game {

class ExpBoostView : public platform::Component {
public:
    // Set by the header's builder.
    platform::Ref<platform::GameObject> badge;
    platform::Ref<platform::Text> multiplierText;
    platform::Ref<platform::Text> remainTimeText;
    platform::Ref<Tooltip> tooltip;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Animator> multiplierAnimator;
    // The clips the triggers play; their lengths are the waits.
    platform::AnimationClip dissolveAnim{"Dissolve", 0.3f};
    platform::AnimationClip increaseAnim{"Increase", 0.5f};
    platform::AnimationClip decreaseAnim{"Decrease", 0.5f};

    void UpdateMultiplierView(std::optional<double> currentMultiplier, std::optional<double> globalMultiplier,
                              std::function<void()> onCompleted, bool animate);
    void ShowTooltip(std::optional<double> currentMultiplier, std::optional<double> globalMultiplier);
    void UpdateTime(const std::string& text);
    void SetBadgeShown(bool shown);

    double ShownCurrentMultiplier() const { return _currentMultiplier; }
    double ShownGlobalMultiplier() const { return _globalMultiplier; }
    bool AnimationRunning() const { return _animationRunning; }

    static std::string MultiplierText(double total);

private:
    platform::Routine Animate(double current, double global, bool anyGiven, std::function<void()> onCompleted);
    void Fire(const platform::AnimationClip& clip);

    double _currentMultiplier = 0;
    double _globalMultiplier = 0;
    bool _animationRunning = false;
};

}  // namespace game
