/*
 * Moves the screen between the view of all wheels and the focus on one. A tap or a finished advert
 * runs SelectWheel, which sinks and fades everything, and then Focus; the back action runs
 * Deselect and then ShowAllWheels. The second step of each pair starts when the first one's tween
 * sequence completes. Input is switched off when a change begins and comes back only when its
 * second step is done, so an added early exit must not skip that.
 */
#include "events/wheel/WheelOfFortuneSelector.h"

#include <algorithm>

#include "events/wheel/WheelOfFortuneView.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/navigation/HeaderBackAction.h"
#include "ui/windows/InputManager.h"

namespace game {

using platform::Ease;
using platform::Ref;
using platform::Tweens;
using platform::Vector2;

namespace {

// The engine has no exponential eases; the quartic ones are the nearest.

Ref<platform::RectTransform> RectOf(const Ref<WheelOfFortuneView>& wheel) {
    return wheel ? wheel->GetComponent<platform::RectTransform>() : Ref<platform::RectTransform>{};
}

Ref<platform::CanvasGroup> GroupOf(const Ref<WheelOfFortuneView>& wheel) {
    return wheel ? wheel->GetComponent<platform::CanvasGroup>() : Ref<platform::CanvasGroup>{};
}

}  // namespace

void WheelOfFortuneSelector::Awake() {
    if (freeSpinsButtonImage) _freeSpinsButton = freeSpinsButtonImage->GetComponent<platform::Button>();
}

void WheelOfFortuneSelector::Start() { StartRoutine(StartUp()); }

platform::Routine WheelOfFortuneSelector::StartUp() {
    // What is read after this wait becomes the fixed point of all later moves, so the wheels and
    // the spin button must be at their resting places by then.
    co_await platform::NextFrame{};
    if (spinButton) _hideButtonPos = spinButton->anchoredPosition().x;
    // Buttons and wheels are paired by index; surplus entries on either side are left without a
    // click action.
    const auto buttons = std::min(wheelsButtons.size(), wheels.size());
    auto self = RefAs<WheelOfFortuneSelector>();
    for (std::size_t j = 0; j < buttons; ++j) {
        if (!wheelsButtons[j]) continue;
        wheelsButtons[j]
            ->onClick()
            .Subscribe([self, wheel = wheels[j]](platform::Unit) {
                if (self) self->SelectWheel(wheel);
            })
            .AddTo(*this);
    }
    wheelsPositions.resize(std::max(wheelsPositions.size(), buttons));
    for (std::size_t i = 0; i < buttons; ++i)
        if (auto rect = RectOf(wheels[i])) wheelsPositions[i] = rect->anchoredPosition();
}

void WheelOfFortuneSelector::Update() {
    // Derived from isSelected every frame, so no other step has to switch the buttons. While a
    // wheel is focused, a tap on it does not select it again.
    for (const auto& button : wheelsButtons)
        if (button) button->SetInteractable(!isSelected);
}

std::vector<Ref<platform::CanvasGroup>> WheelOfFortuneSelector::Labels() const {
    return {wheelBronzeLabel, wheelSilverLabel, wheelGoldLabel};
}

void WheelOfFortuneSelector::SelectWheelForFreeSpin(const Ref<WheelOfFortuneView>& wheel, bool adSkipped) {
    if (!wheel) return;
    // Both flags have to be set before the selection starts, because the end of Focus reads
    // IsFreeSpinForAd to decide whether to spin by itself.
    wheel->IsFreeSpinForAd = true;
    wheel->IsFSSkipped = adSkipped;
    SelectWheel(wheel);
}

void WheelOfFortuneSelector::SelectWheel(const Ref<WheelOfFortuneView>& wheel) {
    if (!wheel) return;
    if (auto* header = HeaderBackAction::Find()) {
        header->OverrideBackAction([self = RefAs<WheelOfFortuneSelector>()] {
            if (self) self->Deselect();
        });
        header->SetBackActionButtonSprite();
    }
    // isSelected stays false until Focus, so during this first part only the blocked input keeps a
    // second wheel from being tapped.
    InputManager::SetInputActive(false);
    auto sequence = Tweens::NewSequence();
    // The chosen wheel sinks and fades with the others; Focus then raises it from there to the
    // centre. The joined tweens run side by side, so the completion waits for the longest.
    for (const auto& each : wheels) {
        auto rect = RectOf(each);
        if (!rect) continue;
        sequence = sequence.Join(platform::MoveAnchoredTo(*rect, rect->anchoredPosition() - Vector2{0, wheelDownShift}, hideWheelDuration)
                                     .SetEase(Ease::OutQuad));
        if (auto group = GroupOf(each)) sequence = sequence.Join(platform::FadeTo(*group, 0, fadeAllWheelsDuration));
    }
    for (const auto& label : Labels())
        if (label) sequence = sequence.Join(platform::FadeTo(*label, 0, fadeLabelDuration));
    sequence.SetTarget(*this).OnComplete([self = RefAs<WheelOfFortuneSelector>(), wheel] {
        if (self) self->Focus(wheel);
    });
}

void WheelOfFortuneSelector::Focus(const Ref<WheelOfFortuneView>& wheel) {
    if (spinButton) {
        Tweens::Kill(*spinButton, true);
        // The target is counted from the recorded hiding place, not from the current position, so
        // repeated changes cannot make the button drift.
        platform::MoveAnchoredTo(*spinButton, {_hideButtonPos - 500, spinButton->anchoredPosition().y}, showWheelDuration)
            .SetEase(Ease::InOutQuart)
            .SetTarget(*spinButton);
    }
    if (spinButtonGroup) platform::FadeTo(*spinButtonGroup, 1, fadeInWheelDuration).SetTarget(*spinButtonGroup);
    isSelected = true;
    _selectedWheel = wheel;
    // Stays off for as long as a wheel is focused; ShowAllWheels switches it on again.
    if (_freeSpinsButton) _freeSpinsButton->SetInteractable(false);
    auto sequence = Tweens::NewSequence();
    if (auto rect = RectOf(wheel)) {
        auto move = platform::MoveAnchoredTo(*rect, {0, -170}, showWheelDuration);
        auto scale = platform::ScaleTo(*rect, 1.0f, showWheelDuration);
        // An empty curve is not applied, which leaves the tweens their default easing.
        if (toCenterEase.length() > 0) {
            move = move.SetEase(toCenterEase);
            scale = scale.SetEase(toCenterEase);
        }
        sequence = sequence.Join(move).Join(scale);
    }
    if (auto group = GroupOf(wheel)) sequence = sequence.Join(platform::FadeTo(*group, 1, fadeInWheelDuration));
    if (freeSpinsButtonCanvasGroup) sequence = sequence.Join(platform::FadeTo(*freeSpinsButtonCanvasGroup, 0, 0.5));
    sequence.SetTarget(*this).OnComplete([wheel] {
        InputManager::SetInputActive(true);
        // Only a spin earned by an advert starts by itself; otherwise the wheel waits for the
        // player. The IsSpinning test avoids starting a second spin on top of a running one.
        if (wheel && wheel->IsFreeSpinForAd && !wheel->IsSpinning) wheel->Spin();
    });
}

void WheelOfFortuneSelector::Deselect() {
    if (auto* header = HeaderBackAction::Find()) header->SetHomeActionButtonSprite();
    InputManager::SetInputActive(false);
    if (spinButton) {
        Tweens::Kill(*spinButton, true);
        platform::MoveAnchoredTo(*spinButton, {_hideButtonPos, spinButton->anchoredPosition().y}, showWheelDuration)
            .SetEase(Ease::InOutQuart)
            .SetTarget(*spinButton);
    }
    if (spinButtonGroup) platform::FadeTo(*spinButtonGroup, 0, fadeInWheelDuration).SetTarget(*spinButtonGroup);
    isSelected = false;
    // Kept in a local because the member is cleared at once while the tweens below still need the
    // wheel.
    auto wheel = _selectedWheel;
    _selectedWheel = {};
    auto sequence = Tweens::NewSequence();
    if (auto rect = RectOf(wheel)) {
        // Only the focused wheel has to leave, as the others are still faded out from SelectWheel.
        // The 0.5 is the scale the scene builds the wheels with, so this has to change together
        // with it.
        sequence = sequence.Join(platform::MoveAnchoredTo(*rect, {0, -wheelDownShift}, showWheelDuration).SetEase(Ease::OutQuart))
                       .Join(platform::ScaleTo(*rect, 0.5f, showWheelDuration).SetEase(Ease::OutQuart));
    }
    if (auto group = GroupOf(wheel)) sequence = sequence.Join(platform::FadeTo(*group, 0, fadeAllWheelsDuration));
    sequence.SetTarget(*this).OnComplete([self = RefAs<WheelOfFortuneSelector>()] {
        if (self) self->ShowAllWheels();
    });
    if (auto* header = HeaderBackAction::Find()) header->ResetBackAction();
}

void WheelOfFortuneSelector::ShowAllWheels() {
    _selectedWheel = {};
    bool first = true;
    for (std::size_t j = 0; j < wheels.size() && j < wheelsPositions.size(); ++j) {
        auto rect = RectOf(wheels[j]);
        if (!rect) continue;
        // Each wheel starts below its own column, so all rise straight up, even the one that was
        // focused and left at x = 0.
        rect->SetAnchoredPosition({wheelsPositions[j].x, -700});
        auto sequence = Tweens::NewSequence().Join(
            platform::MoveAnchoredTo(*rect, wheelsPositions[j], hideWheelDuration).SetEase(Ease::OutQuart));
        if (auto group = GroupOf(wheels[j])) sequence = sequence.Join(platform::FadeTo(*group, 1, fadeAllWheelsDuration));
        sequence.SetTarget(*this);
        // One sequence is enough to give input back, since the wheels all use the same durations.
        if (first) sequence.OnComplete([] { InputManager::SetInputActive(true); });
        first = false;
    }
    // With no wheel to move, no sequence was made that could switch input on, so it is done here.
    if (first) InputManager::SetInputActive(true);
    if (freeSpinsButtonCanvasGroup)
        platform::FadeTo(*freeSpinsButtonCanvasGroup, 1, 0.5)
            .SetTarget(*this)
            .OnComplete([button = _freeSpinsButton] {
                // Tappable only once fully faded in; without a group to fade, the branch below
                // enables it straight away.
                if (button) button->SetInteractable(true);
            });
    else if (_freeSpinsButton)
        _freeSpinsButton->SetInteractable(true);
    for (const auto& label : Labels())
        if (label) platform::FadeTo(*label, 1, fadeLabelDuration).SetTarget(*this);
}

// ---- WheelOfFortuneLights ----

void WheelOfFortuneLights::Start() { StartRoutine(Blink()); }

platform::Routine WheelOfFortuneLights::Blink() {
    // At least 1, since the remainders below would otherwise divide by zero.
    const std::int32_t ring = std::max<std::int32_t>(step, 1);
    std::int32_t phase = 0;
    while (true) {
        // With a step of 3, lights 0, 3, 6 and so on are lit first, then 1, 4, 7, then 2, 5, 8.
        // With a step of 1 all stay lit.
        for (std::size_t i = 0; i < lights.size(); ++i)
            if (lights[i]) lights[i]->SetSprite(static_cast<std::int32_t>(i % static_cast<std::size_t>(ring)) == phase ? lightOn : lightOff);
        phase = (phase + 1) % ring;
        // The loop has no end of its own; this wait is what hands control back after each round.
        co_await platform::WaitSeconds{cycleInterval};
    }
}

}  // namespace game
