/*
 * Animates a wild view as a whole by tweening its root rectangle and canvas group, apart from the
 * inherited animations, which scale the content inside. InitializeAdditionalWild hides the view
 * first, and AnimateEntry or SendToDestination then shows it. The tweens are returned so that the
 * caller chooses whether to wait. Both ways of leaving destroy the object themselves, so a caller
 * can drop its reference once one has started.
 */
#include "slots/machines/RaduvOzud/ui/RaduvOzudWildSymbolView.h"

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void RaduvOzudWildSymbolView::InitializeAdditionalWild(platform::Vector2 symbolSize) {
    if (auto rect = GetComponent<platform::RectTransform>()) {
        rect->SetSizeDelta(symbolSize);
        // The root is scaled here, while ResetContent and Pulse work on symbolContent. The two
        // scales multiply, so a content reset does not reveal a hidden wild.
        rect->SetLocalScale({0, 0, 0});
    }
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

// One end value serves as both scale and opacity: 1 shows the view, 0 hides it. A missing
// rectangle or canvas group just leaves its part out.
platform::Tween RaduvOzudWildSymbolView::DoFadeAnim(float end, double duration) {
    auto sequence = platform::Tweens::NewSequence();
    if (auto rect = GetComponent<platform::RectTransform>()) sequence.Join(platform::ScaleTo(*rect, end, duration));
    if (canvasGroup) sequence.Join(platform::FadeTo(*canvasGroup, end, duration));
    sequence.SetTarget(*this);
    return sequence;
}

platform::Tween RaduvOzudWildSymbolView::AnimateEntry(double duration) {
    // Centred first, so the wild grows from its middle.
    if (auto rect = GetComponent<platform::RectTransform>()) RectTransformExtensions::SetPivotInPlace(rect.get(), {0.5f, 0.5f});
    return DoFadeAnim(1, duration);
}

platform::Tween RaduvOzudWildSymbolView::DestroyObjectWithFadeAnim(double duration) {
    // The callback holds its own reference and tests it, since the object may have been destroyed
    // before the fade completes.
    auto object = gameObject().ref();
    return DoFadeAnim(0, duration).OnComplete([object] {
        if (object) platform::GameObject::Destroy(object);
    });
}

platform::Tween RaduvOzudWildSymbolView::AnimateWhenApllyingWild(double duration) {
    auto rect = GetComponent<platform::RectTransform>();
    if (!rect) return {};
    auto* target = rect.get();
    const auto rotate = [target](float to, double time) {
        return platform::Tweens::To<float>([target] { return target->localRotationZ(); },
                                           [target](const float& z) { target->SetLocalRotationZ(z); }, to, time)
            .SetTarget(*target);
    };
    // Each Join runs beside the step appended just before it, which makes two halves. With 0.3 s
    // the view shrinks and tilts to 5 degrees in 0.15 s, then straightens and grows back in 0.15
    // s.
    return platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*rect, 0.85f, duration / 2))
        .Join(rotate(_animationRotationVector.z, duration / 2))
        .Append(rotate(0, duration / 2))
        .Join(platform::ScaleTo(*rect, 1.0f, duration / 2))
        .SetTarget(*this);
}

platform::Tween RaduvOzudWildSymbolView::SendToDestination(platform::Vector2 destination, double duration) {
    SoundsExtensions::PlaySound(moveSound);
    auto sequence = platform::Tweens::NewSequence();
    // For a 0.35 s flight the wild is fully visible after about 0.245 s, before it lands.
    sequence.Join(DoFadeAnim(1, 0.7 * duration));
    if (auto rect = GetComponent<platform::RectTransform>()) {
        auto* target = rect.get();
        // The move starts from wherever the view lies, the container's origin for a newly spawned
        // wild, and the destination is in the same container space.
        sequence.Join(platform::Tweens::To<platform::Vector3>([target] { return target->localPosition(); },
                                                              [target](const platform::Vector3& p) { target->SetLocalPosition(p); },
                                                              platform::Vector3{destination.x, destination.y, 0}, duration)
                          .SetTarget(*target));
    }
    sequence.SetTarget(*this);
    return sequence;
}

platform::Routine RaduvOzudWildSymbolView::DestroyObjectWithDestroyAnimation() {
    // Taken before the wait because the view may be destroyed meanwhile; after it, only this local
    // is used.
    auto object = gameObject().ref();
    const float seconds = DestroyWithAnimation();
    // The wait is the length the destroy animation reported, so with 0 there is no animation time
    // to sit out.
    co_await platform::WaitSeconds{seconds};
    if (object) platform::GameObject::Destroy(object);
}

}  // namespace game
