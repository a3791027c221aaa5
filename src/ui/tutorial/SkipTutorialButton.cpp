/*
 * Brings the skip button in and out, either with a fade and a small hop or at once, and asks for
 * confirmation when it is clicked. Both ways of switching kill the stored sequence first, so the
 * latest request wins over a fade still running. A click hides the button at once and opens the
 * dialog; confirming runs the caller's action and leaves the button hidden, while cancelling
 * brings it back.
 */
#include "ui/tutorial/SkipTutorialButton.h"

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

using namespace platform;

void SkipTutorialButton::Animate(float alpha, float rise, bool clickableAtEnd) {
    _sequence.Kill();
    auto sequence = Tweens::NewSequence();
    // The jump goes from where the button stands now, a little up or down.
    if (auto rect = GetComponent<RectTransform>())
        sequence.Append(LocalJumpTo(*rect, rect->localPosition() + Vector3{0, rise, 0}, kJumpHeight, 1, kJumpSeconds));
    if (canvasGroup) sequence.Join(FadeTo(*canvasGroup, alpha, kFadeSeconds));
    // Without a canvas group the sequence holds just the 0.5 s jump, so 0.5 s of waiting is added
    // and the end still comes after 1 s.
    if (sequence.Duration() < kFadeSeconds) sequence.AppendInterval(kFadeSeconds - sequence.Duration());
    auto group = canvasGroup;
    // The clickable flags change when the sequence completes, so a button fading in from hidden
    // takes no tap until it is fully opaque.
    sequence.OnComplete([group, clickableAtEnd] {
        if (group) group->SetInteractable(clickableAtEnd);
        if (group) group->SetBlocksRaycasts(clickableAtEnd);
    });
    _sequence = sequence.SetTarget(*this);
}

void SkipTutorialButton::SetAtOnce(bool shown) {
    _sequence.Kill();
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    canvasGroup->SetInteractable(shown);
    canvasGroup->SetBlocksRaycasts(shown);
}

void SkipTutorialButton::ShowButton(bool instant) {
    if (!instant) {
        // Showing moves down by 10 and hiding moves up by 10. A finished hide takes the button
        // from y 100 to 110, and the next finished show takes it back to 100.
        Animate(1, -kJumpDistance, true);
        return;
    }
    SetAtOnce(true);
}

void SkipTutorialButton::HideButton(bool instant) {
    if (!instant) {
        Animate(0, kJumpDistance, false);
        return;
    }
    SetAtOnce(false);
}

void SkipTutorialButton::OnClick(std::function<void()> skipAction) {
    if (!button) return;
    auto self = RefAs<SkipTutorialButton>();
    button->onClick()
        .Subscribe([self, skipAction = std::move(skipAction)](Unit) {
            if (!self) return;
            // Hidden before the dialog opens, so that a second tap cannot open another one on top.
            self->HideButton(true);
            DialogBuilder(I18n::Get("TUTORIAL"), I18n::Get("SKIP_TUTORIAL_INFO"), false)
                .Alert(
                    [skipAction] {
                        if (skipAction) skipAction();
                    },
                    [self] {
                        if (self) self->ShowButton(true);
                    },
                    I18n::Get("SKIP"), I18n::Get("CANCEL"))
                .Show();
        })
        .AddTo(*this);
}

}  // namespace game
