/*
 * Puts a tooltip and a pointing hand on one element and wires the buttons that go with them.
 * Distinguish starts a routine that waits, then calls InitTooltip and InitHandAnimation; both ask
 * the coordinator for a new object and move it under this element or a given parent. InitButton
 * makes a tap on the element close both again. The higher-layer button is an object apart, with
 * its own pair of create and remove calls. Where there is no coordinator the tooltip and hand are
 * left out, but the buttons still work.
 */
#include "ui/tutorial/TutorialComponent.h"

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

using namespace platform;

namespace {

// Checks for existence first, so callers get null in a scene without a coordinator and can simply
// return.
TutorialsManager* Manager() { return TutorialsManager::instanceExists() ? TutorialsManager::instance() : nullptr; }

// Moves the object under a new parent keeping its local placement.
void ReparentKeepingLocal(GameObject& object, const Ref<GameObject>& parent) {
    // Position and scale are read before the move and written back after it, since changing the
    // parent may alter them. An object at (10, 20) under the old parent ends at (10, 20) under the
    // new one, wherever that stands on screen.
    auto rect = object.GetComponent<RectTransform>();
    const auto anchored = rect ? rect->anchoredPosition() : Vector2{};
    const auto scale = rect ? rect->localScale() : Vector3::one();
    object.SetParent(parent);
    if (rect) {
        rect->SetAnchoredPosition(anchored);
        rect->SetLocalScale(scale);
    }
}

}  // namespace

void TutorialComponent::Distinguish(const std::string& translationKey, float delay, float handAnimationSize,
                                    TooltipAnchor anchor, Vector2 localAnchoredPosition) {
    // The key and position wait in fields and are read by the routine after the delay, while size
    // and anchor travel as its own parameters.
    _tooltipTextKey = translationKey;
    _tooltipPosition = localAnchoredPosition;
    StartRoutine(DistinguishAfter(delay, handAnimationSize, anchor));
}

Routine TutorialComponent::DistinguishAfter(float delay, float handAnimationSize, TooltipAnchor anchor) {
    if (delay > 0) co_await WaitSeconds(delay);
    InitTooltip(_tooltipTextKey, _tooltipPosition, anchor);
    InitHandAnimation(handAnimationSize);
}

void TutorialComponent::InitTooltip(const std::string& translationKey, Vector2 localAnchoredPosition,
                                    TooltipAnchor anchor, const Ref<GameObject>& newParent) {
    auto* manager = Manager();
    if (!manager) return;
    _tooltipTextKey = translationKey;
    _tooltipPosition = localAnchoredPosition;
    _tooltip = manager->CreateNewTooltip();
    if (!_tooltip) return;
    // These settings are made before Show, so they are in place when the tooltip appears.
    _tooltip->autoFadingEnabled = false;
    _tooltip->destroyOnHide = true;
    _tooltip->createBlocker = false;
    _tooltip->Show(I18n::Get(translationKey), localAnchoredPosition, anchor);
    // The tooltip was created under the coordinator. Moving it with its local numbers kept makes
    // localAnchoredPosition count from the new parent, or from this element when none is given.
    ReparentKeepingLocal(_tooltip->gameObject(), newParent ? newParent : gameObject().ref());
}

void TutorialComponent::SetTooltipNewParent(const Ref<GameObject>& parent) {
    if (_tooltip) ReparentKeepingLocal(_tooltip->gameObject(), parent);
}

void TutorialComponent::InitHandAnimation(float size, const Ref<GameObject>& parent) {
    auto* manager = Manager();
    if (!manager) return;
    _handAnimation = manager->CreateNewHandAnimation();
    if (!_handAnimation) return;
    auto rect = _handAnimation->GetComponent<RectTransform>();
    if (parent) {
        _handAnimation->gameObject().SetParent(parent);
        if (rect) rect->SetPosition({0, 0, 0});
    } else {
        const auto world = rect ? rect->position() : Vector3{};
        _handAnimation->gameObject().SetParent(gameObject().ref());
        if (rect) rect->SetPosition(world);
    }
    if (!rect) return;
    // The size multiplies the template's own scale: 1 leaves the hand as built, and 1.5 on a scale
    // of 1 gives 1.5.
    rect->SetLocalScale(rect->localScale() * size);
    // Whichever parent was chosen, the hand ends at its anchor point there; this replaces the
    // placement across the screen made in the branches above.
    rect->SetAnchoredPosition({0, 0});
}

void TutorialComponent::StopHandAnimation() {
    if (!_handAnimation) return;
    // The callback holds this very hand, so it destroys the right one even if InitHandAnimation
    // has put another in the field during the 0.35 s.
    auto hand = _handAnimation;
    auto sequence = Tweens::NewSequence().Join(FadeTo(*hand, 0, kHandStopSeconds));
    if (auto rect = hand->GetComponent<RectTransform>()) sequence.Join(ScaleTo(*rect, 0.0f, kHandStopSeconds));
    sequence.OnComplete([hand] {
        if (hand) GameObject::Destroy(hand->gameObject().ref());
    });
    sequence.SetTarget(*hand);
}

void TutorialComponent::HideTooltip() {
    if (_tooltip) _tooltip->Hide(true);
}

Ref<KvButton> TutorialComponent::InitHigherLayerButton(Vector2 worldPosition, float width, float height,
                                                       const Ref<GameObject>& parent, std::function<void()> clickAction) {
    // One such button exists per component: an earlier one is destroyed before the new one is
    // made.
    DeinitHigherLayerButton();
    auto object = GameObject::Create("HigherLayerButton", parent);
    auto rect = object->AddComponent<RectTransform>();
    auto image = object->AddComponent<Image>();
    image->SetColor(Color::clear());
    auto button = object->AddComponent<KvButton>();
    rect->SetAnchoredPosition({0.5f, 0.5f});
    rect->SetPosition({worldPosition.x, worldPosition.y, 0});
    rect->SetSizeDelta({width, height});
    // The subscription belongs to the new button, not to this component, so the click action goes
    // away together with the button.
    button->onClick()
        .Subscribe([clickAction = std::move(clickAction)](Unit) {
            if (clickAction) clickAction();
        })
        .AddTo(*button);
    _higherLayerButton = object;
    return button;
}

void TutorialComponent::DeinitHigherLayerButton() {
    if (_higherLayerButton) GameObject::Destroy(_higherLayerButton);
    _higherLayerButton = {};
}

// A KvButton on the element itself wins; otherwise the first one found below it is taken, inactive
// ones included. With none at all, nothing is wired.
void TutorialComponent::InitButton() {
    _button = GetComponent<KvButton>();
    if (!_button) {
        for (const auto& found : gameObject().GetComponentsInChildren<KvButton>(true))
            if (&found->gameObject() != &gameObject()) {
                _button = found;
                break;
            }
    }
    if (!_button) return;
    _button->SetEnabled(true);
    _button->SetInteractable(true);
    auto self = RefAs<TutorialComponent>();
    _button->onClick()
        .Subscribe([self](Unit) {
            if (!self) return;
            self->HideTooltip();
            self->StopHandAnimation();
        })
        .AddTo(*this);
}

// Switches the button off and forgets it, so a second call does nothing until InitButton has found
// a button again. The click subscription is tied to the component and stays.
void TutorialComponent::DeinitButton() {
    if (!_button) return;
    _button->SetInteractable(false);
    _button->SetEnabled(false);
    _button = {};
}

}  // namespace game
