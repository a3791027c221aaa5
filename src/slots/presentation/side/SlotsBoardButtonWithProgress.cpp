/*
 * Draws a value out of a maximum as a bar, a text and a full or unfilled look. UpdateProgress is
 * the main path: it caps the value, ends the running animation, then either applies everything at
 * once or builds a sequence in which the bar and the text move together and ApplyLook comes when
 * the bar is done. _progressTween holds that sequence, and _lastProgressText holds the last
 * counter text so that a custom text can be undone. Scene references are checked before use, so a
 * button with some parts unset still updates the rest.
 */
#include "slots/presentation/side/SlotsBoardButtonWithProgress.h"

#include <algorithm>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ref;

platform::Observable<platform::Unit> SlotsBoardButtonWithProgress::OnButtonClick() const {
    return button ? button->onClick() : platform::Observable<platform::Unit>::Empty();
}

float SlotsBoardButtonWithProgress::Fill(std::int32_t maximum, std::int32_t value) {
    if (maximum <= 0) return 1;
    // The casts keep this from being an integer division: 30 out of 40 gives 0.75, not 0. A
    // negative value is clamped to 0.
    return std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f);
}

void SlotsBoardButtonWithProgress::Awake() { SetProgress(0); }

// The sequence's callbacks capture this, so it must not outlive the component.
void SlotsBoardButtonWithProgress::OnDestroy() { _progressTween.Kill(); }

void SlotsBoardButtonWithProgress::SetProgress(float progress) {
    if (progressBar) progressBar->SetProgress(progress);
}

void SlotsBoardButtonWithProgress::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SlotsBoardButtonWithProgress::WriteProgressText(std::int32_t maximum, std::int32_t value) {
    // Stored even when there is no text object, as ResetCustomText and LastProgressText read it.
    _lastProgressText = std::to_string(value) + "/" + std::to_string(maximum);
    if (progressText) progressText->SetText(_lastProgressText);
}

void SlotsBoardButtonWithProgress::ApplyLook(std::int32_t maximum, std::int32_t value) {
    const bool full = value >= maximum;
    if (fullProgressBar) fullProgressBar->SetActive(full);
    if (progressBar) progressBar->SetProgressBarAlpha(full ? 0.0f : 1.0f);
    if (progressPanel) progressPanel->SetSprite(full ? fullProgressPanelIcon : incompleteProgressPanelIcon);
    if (collectText) collectText->gameObject().SetActive(full);
    if (progressText) progressText->gameObject().SetActive(!full);
    WriteProgressText(maximum, value);
}

void SlotsBoardButtonWithProgress::UpdateProgress(std::int32_t maximum, std::int32_t endValue, bool instant,
                                                  std::function<void()> onProgressUpdated) {
    // Caps the shown value: 120 out of 100 is written as "100/100" and fills the bar exactly.
    const std::int32_t value = std::min(endValue, maximum);
    const float fill = Fill(maximum, value);
    _progressTween.Kill();
    if (instant) {
        SetProgress(fill);
        ApplyLook(maximum, value);
        if (onProgressUpdated) onProgressUpdated();
        return;
    }
    auto sequence = platform::Tweens::NewSequence();
    auto done = [this, maximum, value, callback = std::move(onProgressUpdated)] {
        if (callback) callback();
        ApplyLook(maximum, value);
    };
    // The smooth fill needs the bar's inner image; without it the final look is applied by a plain
    // callback in the sequence.
    if (progressBar && progressBar->progressBar) {
        sequence.Append(progressBar->UpdateProgressSmoothly(fill).OnComplete(done));
    } else {
        sequence.AppendCallback(done);
    }
    if (progressText) {
        auto rect = progressText->GetComponent<platform::RectTransform>();
        if (rect) {
            const double half = textUpdateAnimationDuration / 2.0;
            // An earlier pulse may have been ended halfway, so the text goes back to full size
            // before it shrinks again. With the default 0.15, each half lasts 0.075 seconds and
            // the new text is written at the smallest size.
            rect->SetLocalScale({1, 1, 1});
            auto text = platform::Tweens::NewSequence()
                            .Append(platform::ScaleTo(*rect, 0.8f, half))
                            .AppendCallback([this, maximum, value] { WriteProgressText(maximum, value); })
                            .Append(platform::ScaleTo(*rect, 1.0f, half));
            sequence.Join(text);
        }
    }
    // The pointer is only compared, never followed. It lets the kill handler clear _progressTween
    // only while that still holds this sequence, so ending an old one cannot wipe a newer one.
    const auto* core = sequence.core().get();
    sequence.SetTarget(*this).OnKill([this, core] {
        if (_progressTween.core().get() == core) _progressTween = {};
    });
    _progressTween = sequence;
}

// Leaves _lastProgressText alone, which is what makes ResetCustomText possible. The next progress
// update overwrites the custom text in progressText, but not the one in collectText.
void SlotsBoardButtonWithProgress::SetCustomText(const std::string& text) {
    if (progressText) progressText->SetText(text);
    if (collectText) collectText->SetText(text);
}

void SlotsBoardButtonWithProgress::ResetCustomText() {
    if (progressText) progressText->SetText(_lastProgressText);
    if (collectText) collectText->SetText(I18n::GetOr("COLLECT", "Collect"));
}

}  // namespace game
