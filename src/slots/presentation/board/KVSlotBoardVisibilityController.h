// Slides the bottom board off the bottom of the screen and back (TRANSLATION), or fades it out and in
// (FADE), while a bonus screen covers the machine. From HideBoard until the ShowBoard that follows has
// finished, uiBlocker lies over the board and takes its touches. The slide distance is the height of
// the canvas the board is on, measured when the controller is created. Each call returns its tween so
// a screen transition can join it to its own sequence. A scene component on the board's object;
// main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

enum class BoardAnimationType { FADE, TRANSLATION };

class KVSlotBoardVisibilityController : public platform::Component {
public:
    // Editor values, set before the controller wakes.
    BoardAnimationType animationType = BoardAnimationType::TRANSLATION;
    platform::Ref<platform::GameObject> uiBlocker;

    platform::Tween ShowBoard(float duration);
    platform::Tween HideBoard(float duration);
    // A plain vertical move of the board's anchored position.
    platform::Tween TranslationAnim(float anchoredHeight, float duration);

    float TranslationDistance() const { return _translationDistance; }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _translationDistance = 0;
};

}  // namespace game
