/*
 * Checks the text each frame and, only when it has changed, compares its preferred width with its
 * box to choose between scrolling and resting centred. The home position is recorded once, before
 * anything here moves the text, and both outcomes return there first. The mask, once made, is kept
 * for later texts.
 */
#include "ui/widgets/TextScroller.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using namespace platform;

void TextScroller::Update() {
    if (!_textComponent) return;
    auto rect = _textComponent->rectTransform();
    if (!rect) return;
    if (!_textComponentOriginalPos) _textComponentOriginalPos = rect->position().xy();
    const auto& text = _textComponent->text();
    if (_lastText && *_lastText == text) return;
    if (_textComponent->preferredWidth() > rect->rect().width) {
        CreateMask();
        StartScrollingAnimation();
    } else {
        StopScrolling();
        PutHome();
        _textComponent->SetAlignment(TextAlignment::Center);
    }
    _lastText = text;
}

void TextScroller::CreateMask() {
    if (_mask || !_textComponent) return;
    auto rect = _textComponent->rectTransform();
    if (!rect) return;
    auto mask = GameObject::Create("TextMask", gameObject().parent());
    auto maskRect = mask->AddComponent<RectTransform>();
    maskRect->SetSizeDelta(rect->sizeDelta());
    maskRect->SetAnchors(rect->anchorMin(), rect->anchorMax());
    maskRect->SetPivot(rect->pivot());
    maskRect->SetAnchoredPosition(rect->anchoredPosition());
    mask->AddComponent<RectMask2D>();
    // Changing the parent can shift the text, so its world position is taken before and restored
    // after. The recorded home is a world position too, so it still holds under the mask.
    const auto world = rect->position();
    gameObject().SetParent(mask);
    rect->SetPosition(world);  // the same place on the screen
    _mask = mask;
}

void TextScroller::StartScrollingAnimation() {
    StopScrolling();
    // Going home first matters because the move's start is read below: a restart in mid-scroll
    // would otherwise take the shifted place as its start.
    PutHome();
    if (!_textComponent) return;
    auto rect = _textComponent->rectTransform();
    if (!rect) return;
    _textComponent->SetAlignment(TextAlignment::Left);
    // Without a speed the text would never get anywhere: it stays at home, showing its start.
    if (!(scrollSpeed > 0)) return;
    // A text 300 wide in a box of 200 overflows by 100; at scrollSpeed 1 the move takes 100 / 100
    // = 1 second each way.
    const float overflow = _textComponent->preferredWidth() - rect->rect().width;
    const auto anchored = rect->anchoredPosition();
    auto move = MoveAnchoredTo(*rect, {anchored.x - overflow, anchored.y}, overflow / (scrollSpeed * 100.0))
                    .SetEase(Ease::OutSine);
    _scrollingAnim = Tweens::NewSequence()
                         .Append(move)
                         .SetDelay(waitTime)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetTarget(*this)
                         .OnKill([self = RefAs<TextScroller>()] {
                             if (auto* scroller = self.get()) scroller->_scrollingAnim = Tween();
                         });
}

void TextScroller::StopScrolling() {
    // Killing runs OnKill, which overwrites _scrollingAnim, so the kill goes through a copy.
    auto running = _scrollingAnim;
    running.Kill();
    _scrollingAnim = Tween();
}

void TextScroller::PutHome() {
    if (!_textComponent || !_textComponentOriginalPos) return;
    if (auto rect = _textComponent->rectTransform())
        rect->SetPosition({_textComponentOriginalPos->x, _textComponentOriginalPos->y, 0});
}

}  // namespace game
