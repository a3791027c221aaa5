/*
 * Drives two win effects, a projectile that fades with optional text and a frame around a cluster
 * that shows its coins. Both start transparent in Awake and become visible through tweens. Each
 * editor reference is tested before use, so a prefab may leave some unset.
 */
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisEffects.h"

#include "foundation/format/EngineeringNotation.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/engine/RoundResults.h"

namespace game {

void RoviraveVovureraAnubisParticleProjectile::Awake() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void RoviraveVovureraAnubisParticleProjectile::SetContent(const std::string& text) {
    // Empty text leaves the content and its container as they were; it doesn't hide them.
    if (text.empty()) return;
    if (contentText) contentText->SetText(text);
    if (contentContainer) contentContainer->SetActive(true);
}

platform::Tween RoviraveVovureraAnubisParticleProjectile::Fade(float value, double duration) {
    // Without a canvas group the tween is a plain wait of the same length, so whatever is chained
    // after it keeps its timing.
    if (!canvasGroup) return platform::Tweens::NewSequence().AppendInterval(duration);
    return platform::FadeTo(*canvasGroup, value, duration);
}

void RoviraveVovureraAnubisClusterHitRectView::Awake() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void RoviraveVovureraAnubisClusterHitRectView::Initialize(float width, float height, float x, float y) {
    if (rectTransform) {
        rectTransform->SetSizeDelta({width, height});
        // The position is read first so that its z survives; only x and y are replaced.
        auto position = rectTransform->position();
        position.x = x;
        position.y = y;
        rectTransform->SetPosition(position);
    }
    if (textContent) textContent->gameObject().SetActive(false);
}

void RoviraveVovureraAnubisClusterHitRectView::ShowValue(std::int64_t value, std::int64_t multiplier, double duration) {
    _shown = EngineeringNotation::Convert(static_cast<double>(CheckedMul(value, multiplier)), 4);
    if (clusterHitValueText) clusterHitValueText->SetText(_shown);
    // Fade-in, hold and fade-out take 20%, 60% and 20%: a duration of 2 gives 0.4, 1.2 and 0.4.
    const double s = 0.2 * duration;
    const double d = 0.6 * duration;
    auto sequence = platform::Tweens::NewSequence();
    if (textContent) {
        textContent->SetLocalScale({0, 1, 1});
        textContent->gameObject().SetActive(true);
        sequence = sequence.Append(platform::ScaleTo(*textContent, 1.3f, s));
    }
    if (canvasGroup) sequence = sequence.Join(platform::FadeTo(*canvasGroup, 1, s));
    sequence = sequence.AppendInterval(d);
    if (canvasGroup) sequence = sequence.Append(platform::FadeTo(*canvasGroup, 0, s));
    if (textContent) sequence = sequence.Join(platform::ScaleTo(*textContent, 0.0f, s));
    // The callback tests its reference because the view may be gone when the sequence ends.
    const auto self = RefAs<RoviraveVovureraAnubisClusterHitRectView>();
    sequence.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
    sequence.SetTarget(*this);
}

}  // namespace game
