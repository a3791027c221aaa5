/*
 * Plays the tooltip's show and hide animations so that a tap can reverse one midway. The direction
 * comes from the tooltip's active state together with hiding_, since a tooltip on its way out is
 * still active.
 */
#include "clubs/panel/LevelTooltipToggle.h"

#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

bool LevelTooltipToggle::Shown(const platform::Ref<platform::GameObject>& tooltip) const {
    return tooltip && tooltip->activeSelf() && !hiding_;
}

void LevelTooltipToggle::Toggle(const platform::Ref<platform::GameObject>& tooltip) {
    if (!tooltip) return;
    auto rect = tooltip->GetComponent<platform::RectTransform>();
    auto group = tooltip->GetComponent<platform::CanvasGroup>();
    if (!group) group = tooltip->AddComponent<platform::CanvasGroup>();
    // Decided before hiding_ is overwritten, because Shown reads it.
    const bool hide = Shown(tooltip);
    running_.Kill();
    hiding_ = hide;
    // Skipped for a tooltip caught while hiding: it is still active and returns from its present
    // position and alpha.
    if (!hide && !tooltip->activeSelf()) {
        // From where it rests when hidden: lifted away and transparent.
        if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, hiddenY_});
        group->SetAlpha(0);
        tooltip->SetActive(true);
    }
    auto sequence = platform::Tweens::NewSequence();
    if (rect) {
        const platform::Vector2 to{rect->anchoredPosition().x, hide ? hiddenY_ : shownY_};
        sequence.Join(platform::MoveAnchoredTo(*rect, to, kMoveSeconds).SetEase(platform::Ease::InSine));
    }
    sequence.Join(platform::FadeTo(*group, hide ? 0.0f : 1.0f, kFadeSeconds).SetEase(platform::Ease::InSine));
    sequence.SetTarget(*tooltip);
    // Runs when the longer fade ends, at 0.35 s, after the move has finished at 0.3 s.
    if (hide)
        sequence.OnComplete([this, tooltip] {
            hiding_ = false;
            if (tooltip) tooltip->SetActive(false);
        });
    running_ = sequence;
}

}  // namespace game
