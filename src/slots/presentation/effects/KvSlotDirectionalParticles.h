// A burst of small pictures that spread out from a source and fly to a target (coins into a counter,
// dice, wilds). Each burst starts one item every spreadIntervalTime: the item appears at the source
// with a random picture and rotation, fades in, grows while it spreads to a random point around the
// source, waits, then flies to the target, shrinking and fading out, and goes back to the pool. The
// on-complete action runs once, when most of the burst has arrived: at the arrival that brings the
// count to the items started so far less 3 (at least 1). Source and target positions are read when
// the burst starts. A scene component; main thread.
#pragma once

#include <functional>
#include <vector>

#include "foundation/pool/TypedObjectPooler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"

namespace game {

class KvSlotDirectionalParticles : public platform::Component {
public:
    // Editor values.
    platform::Template<platform::Image> itemTemplate;
    std::vector<platform::Sprite> particleSprites;
    platform::Ref<platform::RectTransform> overrideItemsContainer;
    platform::Ref<platform::RectTransform> overrideSource;
    int particlesAmount = 15;
    float scaleTime = 0.4f;
    float fadeTime = 0.2f;
    float spreadTime = 0.7f;
    float flyTime = 0.4f;
    float spreadIntervalTime = 0.04f;
    float initialItemScale = 0.5f;
    float delayTime = 0.5f;
    int spreadWideMaxValue = 130;
    int spreadHeightMaxValue = 180;

    // A missing source means overrideSource, a missing container overrideItemsContainer. Without a
    // destination, a source or an item template nothing flies: the error is logged and onComplete runs
    // at once, so a caller waiting for it goes on.
    void StartAnimation(const platform::Ref<platform::RectTransform>& source,
                        const platform::Ref<platform::RectTransform>& destination,
                        const platform::Ref<platform::RectTransform>& itemsContainer, std::function<void()> onComplete);

private:
    struct Burst;
    platform::Routine Emit(std::shared_ptr<Burst> burst);
    void StartItem(const std::shared_ptr<Burst>& burst);
    void Fly(const std::shared_ptr<Burst>& burst, const platform::Ref<platform::Image>& item);
    void Arrive(const std::shared_ptr<Burst>& burst, const platform::Ref<platform::Image>& item);

    TypedObjectPooler<platform::Image> _pool;
};

}  // namespace game
