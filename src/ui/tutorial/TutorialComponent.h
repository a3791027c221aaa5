// The marker on an element a tutorial points at. It can show a tooltip and a pointing hand beside
// the element (made from the TutorialsManager's templates), wire the element's own KvButton so a tap
// closes both, or lay a transparent button over a darkened area. A scene component; main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "ui/buttons/KvButton.h"
#include "ui/widgets/Tooltip.h"

namespace game {

class TutorialComponent : public platform::Component {
public:
    static constexpr double kHandStopSeconds = 0.35;

    // After `delay` seconds (none when not positive), shows the tooltip and starts the hand.
    void Distinguish(const std::string& translationKey, float delay, float handAnimationSize, TooltipAnchor anchor,
                     platform::Vector2 localAnchoredPosition);
    void InitTooltip(const std::string& translationKey, platform::Vector2 localAnchoredPosition,
                     TooltipAnchor anchor = TooltipAnchor::UPPER_LEFT,
                     const platform::Ref<platform::GameObject>& newParent = {});
    void InitHandAnimation(float size, const platform::Ref<platform::GameObject>& parent = {});
    platform::Ref<KvButton> InitHigherLayerButton(platform::Vector2 worldPosition, float width, float height,
                                                  const platform::Ref<platform::GameObject>& parent,
                                                  std::function<void()> clickAction);
    void DeinitHigherLayerButton();
    void InitButton();
    void DeinitButton();
    void HideTooltip();
    void SetTooltipNewParent(const platform::Ref<platform::GameObject>& parent);
    void StopHandAnimation();

    platform::Ref<Tooltip> CurrentTooltip() const { return _tooltip; }
    platform::Ref<platform::CanvasGroup> HandAnimation() const { return _handAnimation; }

private:
    platform::Routine DistinguishAfter(float delay, float handAnimationSize, TooltipAnchor anchor);

    std::string _tooltipTextKey;
    platform::Ref<Tooltip> _tooltip;
    platform::Ref<platform::CanvasGroup> _handAnimation;
    platform::Ref<KvButton> _button;
    platform::Vector2 _tooltipPosition;
    platform::Ref<platform::GameObject> _higherLayerButton;
};

}  // namespace game
