// The game's button: the toolkit button that plays the click sound on every click. With a
// ButtonLongPressListener on the same object, a long press plays the sound once and swallows the
// click its own release would fire: the mark belongs to that press, so a release away from the
// button or the next press clears it and a later click is never lost. A scene component; main thread.
#pragma once

#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "ui/buttons/ButtonLongPressListener.h"

namespace game {

class KvButton : public platform::Button {
public:
    // Editor values.
    bool useDefaultSound = true;
    platform::AudioClipPtr customSound;
    bool keepPressedAfterLongPress = false;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;

    // Plays the click sound; a failure is logged as a warning and goes no further.
    void TryToPlaySound();
    void PlaySound();

    // A long press fired during the current press and its click is still to be swallowed.
    bool AfterLongPress() const { return _afterLongPress; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLongPress();

    platform::Ref<ButtonLongPressListener> _longPressListener;
    bool _afterLongPress = false;
    bool _isInArea = false;
};

}  // namespace game
