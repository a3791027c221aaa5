/*
 * Builds the whole flight as one tween sequence when it is called and keeps nothing in the
 * component. The sequence first scales the picture, then moves and shrinks the compass's own
 * rectangle, and its completion destroys the object. Missing parts of the template are replaced by
 * pauses of the same length or skipped, so the sequence still ends in the removal.
 */
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"

#include <algorithm>
#include <memory>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Vector3;

void SlotsCompassReceivingAnimation::ShowCompassReceiveAnimation() {
    platform::Ref<ReceivedCompassView> compass;
    if (compassView) compass = compassView.Instantiate(container ? container->gameObject().ref() : gameObject().ref());
    SoundsExtensions::PlaySound(sound);
    // The sound has been started by now, so it is heard even when no compass could be created.
    if (!compass) return;
    auto rect = compass->GetComponent<platform::RectTransform>();
    auto picture = compass->CompassRectTransform();
    // The rectangle is in the container's local coordinates, so its middle holds for any pivot: x
    // = -200 with width 400 gives 0.
    if (container && rect) {
        const auto area = container->rect();
        rect->SetLocalPosition({area.x + area.width / 2, area.y + area.height / 2, 0});
    }
    if (picture) picture->SetLocalScale({0, 0, 0});

    auto object = compass->gameObject().ref();
    auto sequence = platform::Tweens::NewSequence().SetTarget(*compass);
    // The pause keeps the flight's start at the same moment when there is no picture to grow.
    if (picture)
        sequence.Append(platform::ScaleTo(*picture, Vector3{kAppearScale, kAppearScale, 0}, compassAppearAnimDuration)
                            .SetEase(platform::Ease::OutBack));
    else
        sequence.AppendInterval(compassAppearAnimDuration);
    // The picture's scale is animated above and the outer rectangle's here, so the two scale
    // tweens do not fight over one value.
    if (rect) {
        // Start and end are taken when the flight starts, where the compass and the target are then.
        auto from = std::make_shared<Vector3>();
        // Shared by the start callback, which fills them, and the update callback, which reads
        // them on later frames, after this method has returned.
        auto to = std::make_shared<Vector3>();
        auto destination = target;
        auto flight = platform::Tweens::Value(0, 1, compassMoveAnimDuration,
                                              [rect, from, to](float eased) {
                                                  if (!rect) return;
                                                  const float p = std::clamp(eased, 0.0f, 1.0f);
                                                  // With a start of (0, 0) and an end of (100, -200),
                                                  // p = 0.5 gives (50, -50): half the way across but a
                                                  // quarter of the way down.
                                                  rect->SetPosition({from->x + p * (to->x - from->x),
                                                                     from->y + p * p * (to->y - from->y), 0});
                                              })
                          .SetEase(platform::Ease::InOutSine)
                          .SetTarget(*rect)
                          .OnStart([rect, destination, from, to] {
                              // Without a target the end equals the start, so the compass shrinks
                              // and fades on the spot.
                              if (rect) *from = rect->position();
                              *to = destination ? destination->position() : *from;
                          });
        sequence.Append(flight);
        sequence.Join(platform::ScaleTo(*rect, 0.0f, compassMoveAnimDuration).SetEase(platform::Ease::InSine));
    } else {
        sequence.AppendInterval(compassMoveAnimDuration);
    }
    // With 0.67 s of flight the fade waits 0.335 s and then takes 0.335 s, ending together with
    // the flight.
    if (auto group = compass->CanvasGroup())
        sequence.Join(platform::FadeTo(*group, 0, compassMoveAnimDuration / 2)
                          .SetDelay(compassMoveAnimDuration / 2)
                          .SetEase(platform::Ease::InSine));
    sequence.OnComplete([object] {
        if (object) platform::GameObject::Destroy(object);
    });
}

}  // namespace game
