/*
 * Shows a text balloon with a slide and a fade, and hides it again on a call, a timer or a click
 * on an optional blocker. Show activates the object, fills the balloons, makes the blocker and
 * plays the entry; Hide plays the exit, whose completion removes the blocker and then deactivates
 * or destroys the object. _currentTween works as a lock between them: while it is active, Show
 * returns at once and Hide goes on only when instant.
 */
#include "ui/widgets/Tooltip.h"

#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/ui/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Canvas.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/toolkit/Image.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

void Tooltip::Show(const std::string& content, std::optional<Vector2> position, std::optional<TooltipAnchor> anchor) {
    // A call during an entry or exit is dropped whole: its content, position and anchor are not
    // kept for later.
    if (_currentTween.IsActive()) return;
    gameObject().SetActive(true);
    if (tooltipContainer) {
        const auto local = tooltipContainer->localPosition();
        tooltipContainer->SetLocalPosition({local.x, 0, 0});
    }
    ChooseBalloon(content, anchor);
    if (position && tooltipObjectRectTransform) tooltipObjectRectTransform->SetAnchoredPosition(*position);
    CreateBlocker();
    if (!horizontalSizeClamped && verticalContainerContentSizeFitter)
        verticalContainerContentSizeFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    AnimateEntry();
    if (autoFadingEnabled) StartRoutine(AutoFadeSequence());
}

// Without an anchor the text goes to the first balloon whose object is active, and visibility,
// alignment and pivot stay as they are. With one, each balloon is shown or hidden by comparing its
// own anchor with the requested corner.
void Tooltip::ChooseBalloon(const std::string& content, std::optional<TooltipAnchor> anchor) {
    if (!anchor) {
        for (auto& variant : tooltipsList) {
            if (!variant.tooltipContainer || !variant.tooltipContainer->activeSelf()) continue;
            if (variant.tooltipText) variant.tooltipText->SetText(content);
            return;
        }
        return;
    }
    const TooltipAnchor a = *anchor;
    const bool upperCorner = a == TooltipAnchor::UPPER_LEFT || a == TooltipAnchor::UPPER_RIGHT;
    const bool lowerCorner = a == TooltipAnchor::LOWER_LEFT || a == TooltipAnchor::LOWER_RIGHT;
    const bool rightCorner = a == TooltipAnchor::LOWER_RIGHT || a == TooltipAnchor::UPPER_RIGHT;
    for (auto& variant : tooltipsList) {
        // Only a balloon of the opposite vertical side is hidden: for UPPER_LEFT a LOWER balloon
        // goes off, while an UPPER one, or one with a corner anchor, is shown with the text.
        if ((variant.anchor == TooltipAnchor::LOWER && upperCorner) ||
            (variant.anchor == TooltipAnchor::UPPER && lowerCorner)) {
            if (variant.tooltipContainer) variant.tooltipContainer->SetActive(false);
            continue;
        }
        if (rightCorner && variant.flip) variant.flip->horizontal = true;
        SetVerticalLayoutGroupAnchor(a);
        if (variant.tooltipContainer) variant.tooltipContainer->SetActive(true);
        if (variant.tooltipText) variant.tooltipText->SetText(content);
    }
}

// The pivot's y follows the side, 0 for lower corners and 1 for upper ones, so the container grows
// upwards or downwards from its position as its content gets taller. Anchors that are not corners
// change nothing.
void Tooltip::SetVerticalLayoutGroupAnchor(TooltipAnchor anchor) {
    TextAnchor alignment;
    Vector2 pivot;
    switch (anchor) {
        case TooltipAnchor::LOWER_LEFT: alignment = TextAnchor::LowerLeft, pivot = {0.5f, 0}; break;
        case TooltipAnchor::LOWER_RIGHT: alignment = TextAnchor::LowerRight, pivot = {0.5f, 0}; break;
        case TooltipAnchor::UPPER_LEFT: alignment = TextAnchor::UpperLeft, pivot = {0.5f, 1}; break;
        case TooltipAnchor::UPPER_RIGHT: alignment = TextAnchor::UpperRight, pivot = {0.5f, 1}; break;
        default: return;
    }
    if (verticalContainer) verticalContainer->childAlignment = alignment;
    if (tooltipContainer) tooltipContainer->SetPivot(pivot);
}

void Tooltip::CreateBlocker() {
    auto rootCanvas = SceneObjectExtensions::GetRootCanvas(gameObject());
    // The old blocker goes first, even when no new one is wanted, so repeated shows do not stack
    // them.
    DestroyBlocker();
    if (!rootCanvas || !createBlocker) return;
    auto& balloon = tooltipObjectRectTransform ? tooltipObjectRectTransform->gameObject() : gameObject();
    // The balloon gets a canvas of its own because the sorting override belongs to a canvas; its
    // order is set before the blocker is built from it.
    auto canvas = SceneObjectExtensions::GetOrAddComponent<Canvas>(balloon);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);
    _blocker = UIUtils::CreateFullscreenBlockerForUiElement(rootCanvas, canvas);
    if (!_blocker) return;
    auto self = RefAs<Tooltip>();
    if (auto button = _blocker->GetComponent<Button>()) {
        button->onClick()
            .Subscribe([self](Unit) {
                // A click during the entry has no effect, since Hide(false) gives way to a running
                // tween.
                if (self) self->Hide(false);
            })
            .AddTo(*button);
    }
}

void Tooltip::DestroyBlocker() {
    if (_blocker) GameObject::Destroy(_blocker);
    _blocker = {};
}

void Tooltip::AnimateEntry() {
    if (tooltipCanvasGroup) tooltipCanvasGroup->SetAlpha(0);
    auto sequence = Tweens::NewSequence();
    if (tooltipContainer) {
        const auto local = tooltipContainer->localPosition();
        tooltipContainer->SetLocalPosition({local.x, animateYPositionLength, local.z});
        sequence.Join(MoveLocalYTo(*tooltipContainer, 0, kEntrySeconds));
    }
    if (tooltipCanvasGroup) sequence.Join(FadeTo(*tooltipCanvasGroup, 1, kFadeSeconds));
    // The timeline lasts the entry even when a part is missing.
    if (sequence.Duration() < kEntrySeconds) sequence.AppendInterval(kEntrySeconds - sequence.Duration());
    // Held until the timeline ends, so the padding above also sets how long Show and a plain Hide
    // are refused.
    _currentTween = sequence.SetEase(Ease::InSine).SetTarget(*this);
}

void Tooltip::AnimateExit() {
    auto sequence = Tweens::NewSequence();
    if (tooltipContainer) sequence.Join(MoveLocalYTo(*tooltipContainer, animateYPositionLength, kEntrySeconds));
    if (tooltipCanvasGroup) sequence.Join(FadeTo(*tooltipCanvasGroup, 0, kFadeSeconds));
    if (sequence.Duration() < kEntrySeconds) sequence.AppendInterval(kEntrySeconds - sequence.Duration());
    auto self = RefAs<Tooltip>();
    // The cleanup waits for the end of the exit, so the blocker stays in place while the tooltip
    // fades. Unless destroyOnHide is set the object is only deactivated, and a later Show can use
    // it again.
    sequence.OnComplete([self] {
        if (!self) return;
        self->DestroyBlocker();
        if (self->destroyOnHide)
            GameObject::Destroy(self->gameObject().ref());
        else
            self->gameObject().SetActive(false);
    });
    _currentTween = sequence.SetEase(Ease::InSine).SetTarget(*this);
}

// The instant flag lets the call cut off a running animation; the exit that follows still plays in
// full.
void Tooltip::Hide(bool instant) {
    if (_currentTween.IsActive() && !instant) return;
    if (_currentTween.IsActive()) _currentTween.Kill();
    AnimateExit();
}

Routine Tooltip::AutoFadeSequence() {
    co_await WaitSeconds(autoFadeTime);
    // An exit already running when the wait ends is not started again.
    if (!_currentTween.IsActive()) Hide(false);
}

// Applies horizontalSizeClamped to the fitter in both directions, while Show sets only the
// unclamped case.
void Tooltip::OnHorizontalSizeClampedValueChanged() {
    if (!verticalContainerContentSizeFitter) return;
    verticalContainerContentSizeFitter->horizontalFit =
        horizontalSizeClamped ? ContentSizeFitter::FitMode::Unconstrained : ContentSizeFitter::FitMode::PreferredSize;
}

Ref<Tooltip> BuildTooltip(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                          const std::vector<TooltipAnchor>& balloons) {
    auto root = GameObject::Create(name, parent);
    // Inactive while it is assembled, so the tooltip's fields are filled before it first becomes
    // active. It is returned that way, and Show activates it.
    root->SetActive(false);
    auto rect = ui::Centred(root, size, offset);
    auto container = GameObject::Create("Container", root);
    auto containerRect = ui::Centred(container, size);
    auto tooltip = root->AddComponent<Tooltip>();
    tooltip->tooltipObjectRectTransform = rect;
    tooltip->tooltipContainer = containerRect;
    tooltip->verticalContainer = container->AddComponent<VerticalLayoutGroup>();
    tooltip->verticalContainerContentSizeFitter = container->AddComponent<ContentSizeFitter>();
    tooltip->tooltipCanvasGroup = root->AddComponent<CanvasGroup>();
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        auto balloon = GameObject::Create(i == 0 ? "Balloon" : "Balloon" + std::to_string(i), container);
        ui::Centred(balloon, size);
        balloon->AddComponent<Image>()->SetRaycastTarget(false);
        Tooltip::AnchoredTooltip variant;
        variant.anchor = balloons[i];
        variant.flip = balloon->AddComponent<HorizontalMirror>();
        variant.tooltipText = ui::Label("Text", balloon, {size.x - 20, size.y - 10}, {});
        variant.tooltipContainer = balloon;
        // Only the first balloon starts active, so a first Show without an anchor writes into that
        // one.
        balloon->SetActive(i == 0);
        tooltip->tooltipsList.push_back(variant);
    }
    return tooltip;
}

}  // namespace game
