/*
 * Turns the current mode into what the button shows and relays its input as streams. Awake
 * prepares the two picture states, and UpdateButtonState then picks one of them and switches the
 * three inner displays. The mode also decides whether a free spins count is accepted.
 */
#include "slots/presentation/board/KVSlotSpinButton.h"

#include <string>

#include "platform/engine/GameObject.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void KVSlotSpinButton::Awake() {
    _normalModeState.pressedSprite = buttonPressedSprite;
    _otherModesState.pressedSprite = buttonAutoSpinsPressedSprite;
    // Matches the NORMAL mode the component starts in; because this overwrites _spriteState, mode
    // changes belong after waking.
    _spriteState = _normalModeState;
    if (!spinButton) return;
    spinButton->onClick().Subscribe([this](platform::Unit) { _onClick.OnNext(platform::Unit{}); }).AddTo(*this);
}

platform::Observable<platform::Unit> KVSlotSpinButton::SpinButtonLongPressListener() const {
    // Never neither emits nor completes, so callers can subscribe without checking for a listener.
    return spinButtonLongPressListener ? spinButtonLongPressListener->OnLongPress()
                                       : platform::Observable<platform::Unit>::Never();
}

platform::Observable<platform::Unit> KVSlotSpinButton::SpinButtonDoubleClickListener() const {
    return spinButtonDoubleClickListener ? spinButtonDoubleClickListener->OnDoubleClick()
                                         : platform::Observable<platform::Unit>::Never();
}

void KVSlotSpinButton::UpdateButtonState(SpinButtonMode mode) {
    if (mode == _currentMode) return;
    _currentMode = mode;
    const bool normal = mode == SpinButtonMode::NORMAL;
    _spriteState = normal ? _normalModeState : _otherModesState;
    if (buttonImage) buttonImage->SetSprite(normal ? buttonNormalSprite : buttonAutoSpinsSprite);
    Show(spinTextContainer, normal);
    Show(stopAutoSpinIcon, mode == SpinButtonMode::AUTO_SPINS);
    Show(freeSpinsTextContainer, mode == SpinButtonMode::FREE_SPINS);
}

void KVSlotSpinButton::UpdateFreeSpinsCount(std::int64_t count) {
    // A count that comes before the switch to FREE_SPINS is lost, not kept for later.
    if (_currentMode != SpinButtonMode::FREE_SPINS || !freeSpinsText) return;
    freeSpinsText->SetText(std::to_string(count));
}

}  // namespace game
