// One conveyor belt of VudiraDadurude's bonus screen: a row of gifts in a container over a tiled belt
// picture. A LEFT belt brings its gifts in from the right, a RIGHT belt from the left: the container
// starts half the belt's and half its own width off centre and moves to 0 while the belt texture
// scrolls with it. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VudiraDadurude/ui/SlotVudiraDadurudeBonusGameGift.h"

namespace game {

enum class ConveyorBeltDirection { LEFT = 0, RIGHT = 1 };

class SlotVudiraDadurudeConveyorBelt : public platform::Component {
public:
    // Editor values.
    platform::Template<SlotVudiraDadurudeBonusGameGift> gift;
    platform::Ref<platform::RectTransform> giftsContainer;
    platform::Ref<platform::RawImage> beltImage;
    // The distance between the centres of neighbouring gifts.
    float giftSpacing = 220;
    // The belt texture's width in pixels.
    float beltTextureWidth = 256;
    ConveyorBeltDirection direction = ConveyorBeltDirection::LEFT;

    const std::vector<platform::Ref<SlotVudiraDadurudeBonusGameGift>>& Gifts() const { return _gifts; }
    const platform::Ref<platform::RectTransform>& RectTransform();

    // direction := index mod 2, then giftsCount gifts.
    void Init(std::int32_t giftsCount, std::int32_t index);
    void SpawnGifts(std::int32_t giftsCount);
    void StartBelt(float duration);
    void SetGiftsContainerPreAnimationStartPos();
    float CalculateStartValueOfBeltRectX();
    void UpdateBeltUvRect(float value);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    float Offset();

    std::vector<platform::Ref<SlotVudiraDadurudeBonusGameGift>> _gifts;
    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace game
