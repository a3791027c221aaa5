/*
 * Plays each update as one tween sequence that ends by deactivating the object. The running
 * sequence is kept in _currentTween so that the next update or the bar's destruction can kill it.
 */
#include "slots/presentation/board/CompassDropChanceProgressBar.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void CompassDropChanceProgressBar::Awake() {
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    if (progressBar) progressBar->SetFillAmount(0);
    gameObject().SetActive(false);
}

void CompassDropChanceProgressBar::OnDestroy() { _currentTween.Kill(); }

bool CompassDropChanceProgressBar::Visible() const { return gameObject().activeSelf(); }

void CompassDropChanceProgressBar::InstantUpdate(float progress) {
    if (progressBar) progressBar->SetFillAmount(progress);
}

void CompassDropChanceProgressBar::UpdateProgress(float progress, bool increasing, bool isMaximum, bool silent) {
    gameObject().SetActive(true);
    // Killed before the new sequence is built, so that two never drive the same fill and opacity.
    _currentTween.Kill();
    if (!silent) SoundsExtensions::PlaySound(increasing ? increaseProgressSound : decreaseProgressSound);

    auto sequence = platform::Tweens::NewSequence();
    if (_canvasGroup) sequence.Append(platform::FadeTo(*_canvasGroup, 1, showDuration));
    if (progressBar) {
        auto shiny = compassShiny;
        auto fill = platform::FillTo(*progressBar, progress, progressUpdateAnimDuration)
                        .SetEase(platform::Ease::Linear)
                        .OnComplete([isMaximum, shiny] {
                            if (isMaximum && shiny) shiny->Play();
                        });
        // Joined to the fade-in: with the default times the fade ends at 0.2 s, the fill at 0.5 s,
        // the hold at 3.5 s and the fade-out at 4.5 s.
        sequence.Join(fill);
    }
    sequence.AppendInterval(visibilityTime);
    if (_canvasGroup) sequence.Append(platform::FadeTo(*_canvasGroup, 0, hideDuration));
    // Used only for comparison: the kill handler clears _currentTween only while it still holds
    // this sequence, so an old one ending cannot drop its successor.
    const auto* core = sequence.core().get();
    sequence.SetTarget(*this)
        .OnComplete([this] { gameObject().SetActive(false); })
        .OnKill([this, core] {
            if (_currentTween.core().get() == core) _currentTween = {};
        });
    _currentTween = sequence;
}

}  // namespace game
