/*
 * Fills a belt with a centred row of gifts and slides that row in while the belt texture scrolls.
 * The direction gives the container's start and the texture's start opposite signs, both worked
 * out from Offset, and StartBelt brings both to 0 together. StartBelt works out the texture's
 * start again, so a direction that Init sets after OnEnable still counts.
 */
#include "slots/machines/VudiraDadurude/ui/SlotVudiraDadurudeConveyorBelt.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

const platform::Ref<platform::RectTransform>& SlotVudiraDadurudeConveyorBelt::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<platform::RectTransform>();
    return _rectTransform;
}

void SlotVudiraDadurudeConveyorBelt::Init(std::int32_t giftsCount, std::int32_t index) {
    // Belts 0, 1 and 2 run LEFT, RIGHT, LEFT.
    direction = index % 2 == 0 ? ConveyorBeltDirection::LEFT : ConveyorBeltDirection::RIGHT;
    // Just the gifts this call adds are named: on belt 1 with 5 gifts the first gets 1 * 5 + 0 + 1
    // = 6, so the row is Gift6 to Gift10.
    const auto first = _gifts.size();
    SpawnGifts(giftsCount);
    // Named by their place on the screen, so that each can be told apart: Gift1 to Gift15.
    for (std::size_t i = first; i < _gifts.size(); ++i)
        _gifts[i]->gameObject().SetName("Gift" + std::to_string(static_cast<std::size_t>(index) * static_cast<std::size_t>(giftsCount) + i - first + 1));
}

void SlotVudiraDadurudeConveyorBelt::SpawnGifts(std::int32_t giftsCount) {
    if (!gift || !giftsContainer) return;
    for (std::int32_t i = 0; i < giftsCount; ++i) {
        auto made = gift.Instantiate(giftsContainer->gameObject().ref());
        if (!made) continue;
        // Spreads the row evenly around 0: 5 gifts at spacing 220 stand at -440, -220, 0, 220 and
        // 440.
        if (auto rect = made->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(giftsCount - 1) / 2) * giftSpacing, 0});
        _gifts.push_back(made);
    }
}

// The distance at which the container lies just past the belt's edge: a 1600 belt and 1100 of
// gifts give 800 + 550 = 1350.
float SlotVudiraDadurudeConveyorBelt::Offset() {
    const float belt = RectTransform() ? RectTransform()->rect().width : 0;
    const float gifts = giftsContainer ? giftsContainer->rect().width : 0;
    return belt / 2 + gifts / 2;
}

void SlotVudiraDadurudeConveyorBelt::SetGiftsContainerPreAnimationStartPos() {
    if (!giftsContainer) return;
    const float x = direction == ConveyorBeltDirection::LEFT ? Offset() : -Offset();
    giftsContainer->SetAnchoredPosition({x, giftsContainer->anchoredPosition().y});
}

float SlotVudiraDadurudeConveyorBelt::CalculateStartValueOfBeltRectX() {
    // The distance in texture widths, the unit of uvRect: 1350 / 256 is about 5.27. A texture
    // width of 0 or less gives 0 instead of a division by it.
    const float v = beltTextureWidth > 0 ? Offset() * 100 / beltTextureWidth / 100 : 0;
    return direction == ConveyorBeltDirection::LEFT ? -v : v;
}

void SlotVudiraDadurudeConveyorBelt::UpdateBeltUvRect(float value) {
    if (!beltImage) return;
    auto rect = beltImage->uvRect();
    rect.x = value;
    beltImage->SetUvRect(rect);
}

void SlotVudiraDadurudeConveyorBelt::OnEnable() { UpdateBeltUvRect(CalculateStartValueOfBeltRectX()); }

void SlotVudiraDadurudeConveyorBelt::Start() { SetGiftsContainerPreAnimationStartPos(); }

void SlotVudiraDadurudeConveyorBelt::OnDestroy() { platform::Tweens::Kill(*this); }

void SlotVudiraDadurudeConveyorBelt::StartBelt(float duration) {
    if (!giftsContainer) return;
    auto self = RefAs<SlotVudiraDadurudeConveyorBelt>();
    const float start = CalculateStartValueOfBeltRectX();
    // Equal durations and linear easing keep the texture in step with the gifts all the way.
    platform::Tweens::NewSequence()
        .Append(platform::MoveAnchoredTo(*giftsContainer, {0, giftsContainer->anchoredPosition().y}, duration)
                    .SetEase(platform::Ease::Linear))
        .Join(platform::Tweens::Value(start, 0, duration,
                                      [self](float value) {
                                          if (auto* belt = self.get()) belt->UpdateBeltUvRect(value);
                                      })
                  .SetEase(platform::Ease::Linear))
        .SetTarget(*this);
}

}  // namespace game
