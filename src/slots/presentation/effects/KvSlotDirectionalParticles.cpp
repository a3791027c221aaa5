/*
 * Sends a burst of pooled images from a source to a destination. StartAnimation fixes the end
 * points in a Burst, and Emit starts the items one after another. Each item then moves through a
 * chain of tween completions: StartItem spreads it around the source, Fly takes it to the
 * destination, and Arrive returns it to the pool and counts it. The shared Burst is kept alive by
 * the callbacks that hold it, so overlapping bursts keep separate counts.
 */
#include "slots/presentation/effects/KvSlotDirectionalParticles.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Safe.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Image;
using platform::Ref;
using platform::RectTransform;
using platform::Vector3;

// The state of one burst, shared by all its items. started grows as items are emitted and arrived
// as they land, so both change while the burst runs; completed keeps the callback to a single
// call.
struct KvSlotDirectionalParticles::Burst {
    Vector3 source;
    Vector3 destination;
    Ref<platform::GameObject> container;
    std::function<void()> onComplete;
    int started = 0;
    int arrived = 0;
    bool completed = false;
};

void KvSlotDirectionalParticles::StartAnimation(const Ref<RectTransform>& source, const Ref<RectTransform>& destination,
                                                const Ref<RectTransform>& itemsContainer,
                                                std::function<void()> onComplete) {
    const auto& from = source ? source : overrideSource;
    const auto& container = itemsContainer ? itemsContainer : overrideItemsContainer;
    if (!from || !destination || !itemTemplate) {
        platform::Log::Error("Directional particles need a source, a destination and an item template", name());
        // The completion runs even when nothing can be emitted, so a caller that waits for it is
        // not left hanging.
        if (onComplete) platform::SafeCall("directional particles completion", onComplete);
        return;
    }
    auto burst = std::make_shared<Burst>();
    // The positions are read once, so a source or destination that moves later does not bend the
    // burst.
    burst->source = from->position();
    burst->destination = destination->position();
    burst->container = container ? container->gameObject().ref() : gameObject().ref();
    burst->onComplete = std::move(onComplete);
    StartRoutine(Emit(std::move(burst)));
}

platform::Routine KvSlotDirectionalParticles::Emit(std::shared_ptr<Burst> burst) {
    // Item i starts spreadIntervalTime x i after the first, on the clock rather than after i waits,
    // so frames longer than the interval do not stretch the burst.
    const double start = platform::Time::time();
    const double interval = spreadIntervalTime;
    for (int i = 0; i < particlesAmount; ++i) {
        if (i > 0) {
            // Due times are computed from the common start: with an interval of 0.05 s, item 4 is
            // due 0.2 s after the first. The small tolerance keeps floating-point rounding from
            // costing an extra wait.
            auto due = platform::WaitUntil{[at = start + interval * i] { return platform::Time::time() >= at - 1e-9; }};
            co_await due;
        }
        StartItem(burst);
    }
}

void KvSlotDirectionalParticles::StartItem(const std::shared_ptr<Burst>& burst) {
    auto& random = platform::Engine::Current().Service<platform::Random>();
    auto item = _pool.GetViewInstanceByType(itemTemplate);
    auto& object = item->gameObject();
    if (!particleSprites.empty())
        item->SetSprite(particleSprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(particleSprites.size())))]);
    if (burst->container) object.SetParent(burst->container);
    auto rect = object.GetComponent<RectTransform>();
    if (!rect) rect = object.AddComponent<RectTransform>();
    rect->SetLocalRotationZ(static_cast<float>(random.Range(-180, 180)));
    rect->SetPosition(burst->source);
    object.SetActive(true);
    // A pooled item ended its last flight faded out, and a new one may be opaque, so each one
    // begins transparent and fades in.
    item->SetColor(platform::Color::white().WithAlpha(0));
    platform::FadeTo(*item, 1, fadeTime);
    ++burst->started;

    const float dx = static_cast<float>(random.Range(-spreadWideMaxValue, spreadWideMaxValue));
    const float dy = static_cast<float>(random.Range(-spreadHeightMaxValue, spreadHeightMaxValue));
    platform::ScaleTo(*rect, initialItemScale, scaleTime);
    auto self = RefAs<KvSlotDirectionalParticles>();
    // The offset is added to the source position, so the items scatter around it before they fly.
    // The callback checks both the component and the item, since either may be gone by then.
    platform::MoveTo(*rect, burst->source + Vector3(dx, dy, 0), spreadTime).OnComplete([self, burst, item] {
        if (self && item) self->Fly(burst, item);
    });
}

void KvSlotDirectionalParticles::Fly(const std::shared_ptr<Burst>& burst, const Ref<Image>& item) {
    auto rect = item->rectTransform();
    if (!rect) return;
    auto self = RefAs<KvSlotDirectionalParticles>();
    platform::MoveTo(*rect, burst->destination, flyTime).SetDelay(delayTime).OnComplete([self, burst, item] {
        if (self && item) self->Arrive(burst, item);
    });
    platform::ScaleTo(*rect, initialItemScale * 0.5f, flyTime);
    // The fade fills the second half of flyTime, counted from this call: with 1 s it runs from 0.5
    // s to 1 s.
    platform::FadeTo(*item, 0, flyTime * 0.5).SetDelay(flyTime * 0.5);
}

void KvSlotDirectionalParticles::Arrive(const std::shared_ptr<Burst>& burst, const Ref<Image>& item) {
    _pool.ReturnViewToPoolByType(item);
    // The burst counts as complete three items before the last one started so far: with 10
    // started, at the 7th arrival. With four or fewer the lower bound makes it the first arrival.
    ++burst->arrived;
    // Once per burst: with slow intervals the count of started items can catch up with the arrivals
    // more than once.
    if (!burst->completed && burst->arrived == std::max(1, burst->started - 3)) {
        // The flag is set before the callback runs, so nothing the callback sets off can complete
        // the burst again.
        burst->completed = true;
        if (burst->onComplete) platform::SafeCall("directional particles completion", burst->onComplete);
    }
    // The completion is the caller's code and may have destroyed the item, so it is checked again
    // before use.
    if (!item) return;
    // Tweens left on the object are killed before the scale is reset, or they could write over it.
    // The zero scale lets a reused item grow from nothing in StartItem.
    platform::Tweens::Kill(item->gameObject());
    if (auto rect = item->rectTransform()) rect->SetLocalScale(Vector3{});
}

}  // namespace game
