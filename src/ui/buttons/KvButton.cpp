/*
 * Adds sounds and long-press handling on top of the toolkit button. Clicks and long presses arrive
 * as subscriptions made in Start, and both end in TryToPlaySound. The pointer overrides keep two
 * flags, whether the pointer is inside and whether a long press has fired, and from these
 * OnPointerClick decides if the click reaches the base class. A swallowed click never gets there,
 * so neither its sound nor its subscribers run.
 */
#include "ui/buttons/KvButton.h"

#include <exception>

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/services/Log.h"

namespace game {

using namespace platform;

void KvButton::Awake() {
    Button::Awake();
    _longPressListener = GetComponent<ButtonLongPressListener>();
}

void KvButton::Start() {
    Button::Start();
    // A listener added after the button woke is found here.
    if (!_longPressListener) _longPressListener = GetComponent<ButtonLongPressListener>();
    auto self = RefAs<KvButton>();
    onClick()
        .Subscribe([self](Unit) {
            if (self) self->TryToPlaySound();
        })
        .AddTo(*this);
    if (_longPressListener) {
        _longPressListener->OnLongPress()
            .Subscribe([self](Unit) {
                if (self) self->OnLongPress();
            })
            .AddTo(*this);
    }
}

void KvButton::OnLongPress() {
    _afterLongPress = true;
    TryToPlaySound();
    // Drops the pressed look although the pointer is still down, unless the button is set to keep
    // it.
    if (!keepPressedAfterLongPress && IsInteractable()) InstantClearState();
}

void KvButton::OnPointerDown(PointerEventData& data) {
    _afterLongPress = false;  // a new press: whatever the last one left is over
    Button::OnPointerDown(data);
}

void KvButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    // A release outside brings no click to use up the mark, so it is cleared here. Inside, it must
    // outlive this call, because the click arrives after the release.
    if (!_isInArea) _afterLongPress = false;
}

void KvButton::OnPointerEnter(PointerEventData& data) {
    Button::OnPointerEnter(data);
    _isInArea = true;
}

void KvButton::OnPointerExit(PointerEventData& data) {
    Button::OnPointerExit(data);
    _isInArea = false;
    if (IsInteractable()) DoStateTransition(SelectionState::Normal, false);
}

void KvButton::OnPointerClick(PointerEventData& data) {
    if (_afterLongPress) {
        _afterLongPress = false;
        return;
    }
    Button::OnPointerClick(data);
}

void KvButton::PlaySound() {
    if (useDefaultSound) {
        // A game without the sound manager (a headless tool, a test scene) has no click to play.
        if (SoundController::instanceExists()) SoundController::PlayBaseButtonSound();
        return;
    }
    if (customSound) SoundsExtensions::PlaySound(customSound);
}

void KvButton::TryToPlaySound() {
    // This runs inside the click and long-press notifications, where an exception from the sound
    // would otherwise reach their publisher.
    try {
        PlaySound();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Button sound failed: ") + e.what());
    }
}

}  // namespace game
