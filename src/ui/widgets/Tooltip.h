// The game's text balloon: shows a short text near an element, slides and fades it in, and closes on
// a tap anywhere else (through a full-screen blocker drawn just below it) or by itself some seconds
// after it was shown; then it deactivates, or destroys itself when asked to. A balloon has variants
// (one per side it can point from); an anchor corner picks the variant and its alignment. While the
// entry or the exit animates, Show and a plain Hide are ignored. The blocker lives from Show to the
// end of the exit, and never longer than the tooltip is active. A scene component; main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"

namespace game {

enum class TooltipAnchor { LOWER_LEFT = 0, LOWER_RIGHT = 1, UPPER_LEFT = 2, UPPER_RIGHT = 3, UPPER = 4, LOWER = 5 };

class Tooltip : public platform::Component {
public:
    static constexpr double kEntrySeconds = 0.3;
    static constexpr double kFadeSeconds = 0.25;
    static constexpr int kSortingOrder = 30000;

    // One balloon variant: its side, its mirror, its text and its object (active while in use).
    struct AnchoredTooltip {
        TooltipAnchor anchor = TooltipAnchor::UPPER;
        platform::Ref<platform::HorizontalMirror> flip;
        platform::Ref<platform::Text> tooltipText;
        platform::Ref<platform::GameObject> tooltipContainer;
    };

    // Editor values.
    platform::Ref<platform::RectTransform> tooltipObjectRectTransform;
    platform::Ref<platform::RectTransform> tooltipContainer;
    platform::Ref<platform::VerticalLayoutGroup> verticalContainer;
    platform::Ref<platform::ContentSizeFitter> verticalContainerContentSizeFitter;
    platform::Ref<platform::CanvasGroup> tooltipCanvasGroup;
    std::vector<AnchoredTooltip> tooltipsList;
    float animateYPositionLength = 60;
    double autoFadeTime = 5;
    bool destroyOnHide = false;
    bool createBlocker = true;
    bool autoFadingEnabled = true;
    bool horizontalSizeClamped = true;

    void Show(const std::string& content, std::optional<platform::Vector2> position = std::nullopt,
              std::optional<TooltipAnchor> anchor = std::nullopt);
    // Closes with the exit animation; `instant` lets it interrupt a running entry or exit.
    void Hide(bool instant = false);
    // Applies horizontalSizeClamped to the content's size fitter.
    void OnHorizontalSizeClampedValueChanged();

    // Whether the entry or the exit is animating.
    bool IsAnimating() const { return _currentTween.IsActive(); }
    platform::Ref<platform::GameObject> Blocker() const { return _blocker; }

protected:
    void OnDisable() override { DestroyBlocker(); }
    void OnDestroy() override { DestroyBlocker(); }

private:
    void ChooseBalloon(const std::string& content, std::optional<TooltipAnchor> anchor);
    void SetVerticalLayoutGroupAnchor(TooltipAnchor anchor);
    void CreateBlocker();
    void DestroyBlocker();
    void AnimateEntry();
    void AnimateExit();
    platform::Routine AutoFadeSequence();

    platform::Ref<platform::GameObject> _blocker;
    platform::Tween _currentTween;
};

// A tooltip built in code, under parent and moved by offset, inactive until shown: one balloon per
// anchor given (each with its text and mirror; the first one active), over a container that slides,
// with the layout group, size fitter and opacity group the tooltip drives.
platform::Ref<Tooltip> BuildTooltip(const std::string& name, const platform::Ref<platform::GameObject>& parent,
                                    platform::Vector2 size, platform::Vector2 offset,
                                    const std::vector<TooltipAnchor>& balloons = {TooltipAnchor::UPPER});

}  // namespace game
