// The board's spin button: a passive view with click, double-click and long-press streams and three
// looks, one per mode. NORMAL shows the spin label with the normal and pressed faces; AUTO_SPINS shows
// the stop-auto-spin icon and FREE_SPINS the free spins left, both with the auto-spin faces. A look is
// applied only when the mode changes. The button is a KvButton, which keeps the click that ends a long
// press from counting as a click. The controller decides what the streams do. A scene component;
// main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "slots/engine/KVSlotController.h"
#include "ui/buttons/ButtonDoubleClickListener.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/buttons/KvButton.h"

namespace game {

// The pictures a button shows in its states besides the normal one; empty is none.
struct ButtonSpriteState {
    platform::Sprite highlightedSprite;
    platform::Sprite pressedSprite;
    platform::Sprite selectedSprite;
    platform::Sprite disabledSprite;
    friend bool operator==(const ButtonSpriteState&, const ButtonSpriteState&) = default;
};

class KVSlotSpinButton : public platform::Component {
public:
    // Editor values, set before the button wakes.
    platform::Ref<KvButton> spinButton;
    platform::Ref<ButtonLongPressListener> spinButtonLongPressListener;
    platform::Ref<ButtonDoubleClickListener> spinButtonDoubleClickListener;
    platform::Ref<platform::Text> freeSpinsText;
    platform::Ref<platform::GameObject> freeSpinsTextContainer;
    platform::Ref<platform::Image> buttonImage;
    platform::Sprite buttonPressedSprite;
    platform::Sprite buttonNormalSprite;
    platform::Sprite buttonAutoSpinsSprite;
    platform::Sprite buttonAutoSpinsPressedSprite;
    platform::Ref<platform::GameObject> spinTextContainer;
    platform::Ref<platform::GameObject> stopAutoSpinIcon;

    platform::Observable<platform::Unit> OnClick() const { return _onClick.AsObservable(); }
    // None when the button has no such listener.
    platform::Observable<platform::Unit> SpinButtonLongPressListener() const;
    platform::Observable<platform::Unit> SpinButtonDoubleClickListener() const;

    SpinButtonMode CurrentMode() const { return _currentMode; }
    void SetCurrentMode(SpinButtonMode mode) { UpdateButtonState(mode); }
    // Switches the look when the mode differs from the current one.
    void UpdateButtonState(SpinButtonMode mode);
    // Writes the count, only in FREE_SPINS mode.
    void UpdateFreeSpinsCount(std::int64_t count);

    // The picture states the button uses now (those of its mode).
    const ButtonSpriteState& SpriteState() const { return _spriteState; }
    // The button's rectangle, for whoever points at it (the game tutorial).
    platform::Ref<platform::RectTransform> Transform() const { return GetComponent<platform::RectTransform>(); }

protected:
    // Builds the two picture states and listens to the button.
    void Awake() override;

private:
    platform::Signal _onClick;
    SpinButtonMode _currentMode = SpinButtonMode::NORMAL;
    ButtonSpriteState _normalModeState;
    ButtonSpriteState _otherModesState;
    ButtonSpriteState _spriteState;
};

}  // namespace game
