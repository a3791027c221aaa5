/*
 * Produces the tweens that take the board away and bring it back, and switches the blocker around
 * them. Awake looks up the parts to animate and the slide distance. HideBoard raises the blocker
 * at once, whereas ShowBoard lowers it only when its tween completes, so touches stay blocked
 * during both moves.
 */
#include "slots/presentation/board/KVSlotBoardVisibilityController.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void KVSlotBoardVisibilityController::Awake() {
    _rectTransform = GetComponent<platform::RectTransform>();
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    auto canvas = platform::Canvas::Of(gameObject());
    auto canvasRect = canvas ? canvas->GetComponent<platform::RectTransform>() : platform::Ref<platform::RectTransform>{};
    // With no canvas rectangle, the screen height is used in its place.
    _translationDistance =
        canvasRect ? canvasRect->rect().height : static_cast<float>(platform::Screen::height());
}

void KVSlotBoardVisibilityController::Start() {
    if (uiBlocker) uiBlocker->SetActive(false);
}

platform::Tween KVSlotBoardVisibilityController::TranslationAnim(float anchoredHeight, float duration) {
    if (!_rectTransform) return {};
    auto rect = _rectTransform;
    // The start height is read from the rectangle, so the move begins where the board is; x is
    // kept.
    return platform::Tweens::To<float>([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                                       [rect](const float& y) {
                                           if (!rect) return;
                                           auto position = rect->anchoredPosition();
                                           position.y = y;
                                           rect->SetAnchoredPosition(position);
                                       },
                                       anchoredHeight, duration)
        .SetTarget(*_rectTransform);
}

platform::Tween KVSlotBoardVisibilityController::HideBoard(float duration) {
    if (uiBlocker) uiBlocker->SetActive(true);
    // On a canvas 1080 high the anchored y goes from 0 to -1080, which puts the top of a 220-high
    // strip at -860.
    if (animationType == BoardAnimationType::TRANSLATION) return TranslationAnim(-_translationDistance, duration);
    return _canvasGroup ? platform::FadeTo(*_canvasGroup, 0, duration) : platform::Tween{};
}

platform::Tween KVSlotBoardVisibilityController::ShowBoard(float duration) {
    auto tween = animationType == BoardAnimationType::TRANSLATION
                     ? TranslationAnim(0, duration)
                     : (_canvasGroup ? platform::FadeTo(*_canvasGroup, 1, duration) : platform::Tween{});
    // Copied so that the callback does not need this controller to be alive.
    auto blocker = uiBlocker;
    // With nothing to animate there is no completion to wait for, so the blocker goes off right
    // away.
    if (!tween) {
        if (blocker) blocker->SetActive(false);
        return tween;
    }
    return tween.OnComplete([blocker] {
        if (blocker) blocker->SetActive(false);
    });
}

}  // namespace game
