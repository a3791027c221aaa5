/*
 * Each burst is a routine that launches icons at intervals, and every icon then runs on its own
 * through two tween sequences: growing while it spreads, then bouncing back and flying to the end.
 * StartAnimation fills in missing points and counts, Launch takes an icon from the pool, and Park
 * resets it and gives it back, so Launch relies on the state Park leaves. With the default times
 * an icon spreads for 0.7 s, then bounces and flies for 0.6 s, 1.3 s in all.
 */
#include "ui/animations/CurrencyAcquisitionAnimation.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

platform::Vector3 WorldOf(const platform::Ref<platform::RectTransform>& rect) {
    // An unset rect counts as the world origin instead of failing.
    return rect ? rect->position() : platform::Vector3{};
}

// A point along the screen's top edge, below it by half the header's height.
platform::Ref<platform::RectTransform> TopPoint(const std::string& name, const platform::Ref<platform::GameObject>& layer,
                                                float x) {
    auto rect = ui::Centred(platform::GameObject::Create(name, layer), {0, 0}, {x, -55});
    // Anchoring to the middle of the top edge makes the offset count from there: a negative x lies
    // left of centre, and y -55 lies below the edge.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    return rect;
}

}  // namespace

const platform::Sprite& CurrencyAcquisitionAnimation::SpriteFor(CurrencyType type) const {
    switch (type) {
        case CurrencyType::CURRENCY_COIN: return currencyCoinSprite;
        case CurrencyType::CURRENCY_TOKEN: return currencyTokenSprite;
        case CurrencyType::CURRENCY_RP: return currencyRpSprite;
    }
    throw std::out_of_range("currencyType: " + std::to_string(static_cast<int>(type)));
}

void CurrencyAcquisitionAnimation::StartAnimation(CurrencyType type) {
    StartAnimation(type, std::optional<platform::Vector3>{}, std::optional<platform::Vector3>{});
}

void CurrencyAcquisitionAnimation::StartAnimation(CurrencyType type, std::optional<platform::Vector3> start,
                                                  std::optional<platform::Vector3> end,
                                                  std::optional<std::int32_t> count) {
    SpriteFor(type);  // an unknown type fails here, before any icon flies
    const auto destination = type == CurrencyType::CURRENCY_TOKEN ? alternativeDefaultDestinationPosition
                                                                  : defaultDestinationPosition;
    // Both points are fixed here for the whole burst, so a counter that moves afterwards is not
    // followed. A count of zero or less launches nothing.
    StartRoutine(Fly(type, start.value_or(WorldOf(defaultSpawnPosition)), end.value_or(WorldOf(destination)),
                     count.value_or(particlesAmount)));
}

void CurrencyAcquisitionAnimation::StartAnimation(CurrencyType type, const platform::Ref<platform::RectTransform>& start,
                                                  const platform::Ref<platform::RectTransform>& end,
                                                  std::optional<std::int32_t> count) {
    // A null rect becomes an empty optional, which the overload above replaces with the default
    // point.
    StartAnimation(type, start ? std::optional(start->position()) : std::nullopt,
                   end ? std::optional(end->position()) : std::nullopt, count);
}

platform::Routine CurrencyAcquisitionAnimation::Fly(CurrencyType type, platform::Vector3 start, platform::Vector3 end,
                                                    std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        Launch(type, start, end);
        // With 15 icons at 0.04 s the last one leaves no sooner than 14 x 0.04 = 0.56 s after the
        // first.
        co_await platform::WaitSeconds{spreadIntervalTime};
    }
}

void CurrencyAcquisitionAnimation::Launch(CurrencyType type, platform::Vector3 start, platform::Vector3 end) {
    auto icon = _pool.GetViewInstanceByType(currencyView);
    // The icon is reparented before it is placed; without a container it goes under this
    // component's own object.
    icon->gameObject().SetParent(itemsContainer ? itemsContainer->gameObject().ref() : gameObject().ref());
    icon->SetSprite(SpriteFor(type));
    auto rect = icon->rectTransform();
    if (!rect) rect = icon->gameObject().AddComponent<platform::RectTransform>();
    rect->SetPosition(start);
    icon->gameObject().SetActive(true);
    // A reused icon comes back faded to zero alpha by its last flight, and white makes it opaque
    // again.
    icon->SetColor(platform::Color::white());

    auto& random = platform::Engine::Current().Service<platform::Random>();
    // With the defaults an icon starting at x 500 spreads to an x between 370 and 630. The z is 0
    // whatever the start's was.
    const platform::Vector3 spread{start.x + static_cast<float>(random.Range(-spreadWideMaxValue, spreadWideMaxValue)),
                                   start.y + static_cast<float>(random.Range(-spreadHeightMaxValue, spreadHeightMaxValue)),
                                   0};
    auto self = RefAs<CurrencyAcquisitionAnimation>();
    // The two tweens run side by side: by default the scale is done at 0.4 s and the move at 0.7
    // s, and the longer one decides when OnComplete runs.
    platform::Tweens::NewSequence()
        .Join(platform::ScaleTo(*rect, initialItemScale, scaleTime))
        .Join(platform::MoveTo(*rect, spread, spreadTime))
        .SetTarget(*icon)
        .OnComplete([self, icon, rect, end] {
            // The component or the icon may be gone by the time the tween completes.
            if (!self || !icon) return;
            const platform::Vector3 at = rect->position();
            const platform::Vector3 towards{end.x - at.x, end.y - at.y, end.z - at.z};
            const float distance = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
            // The bounce is a share of the way to the end, taken backwards. With the icon at x 0
            // and the end at x 300, back is 75 / 300 = 0.25 and the bounce point is x -75. An icon
            // already at the end gets 0, which avoids a division by zero.
            const float back = distance < 0.00001f ? 0 : self->itemBounceDeep / distance;
            const platform::Vector3 bounce{at.x - towards.x * back, at.y - towards.y * back, at.z - towards.z * back};
            // Before easing, the default timeline is: bounce from 0 to 0.2 s, fly and shrink to
            // half the size from 0.2 to 0.6 s, fade from 0.4 to 0.6 s. The fade is inserted at
            // bounceTime + flyTime / 2 and lasts flyTime / 2, so it ends together with the flight
            // whatever the times are.
            platform::Tweens::NewSequence()
                .Append(platform::MoveTo(*rect, bounce, self->bounceTime))
                .Append(platform::MoveTo(*rect, end, self->flyTime))
                .Join(platform::ScaleTo(*rect, self->initialItemScale / 2, self->flyTime))
                .Insert(self->bounceTime + self->flyTime / 2, platform::FadeTo(*icon, 0, self->flyTime / 2))
                .SetEase(self->ease)
                .SetTarget(*icon)
                .OnComplete([self, icon] {
                    if (self && icon) self->Park(icon);
                });
        });
}

void CurrencyAcquisitionAnimation::Park(const platform::Ref<platform::Image>& icon) {
    // Tweens are killed for the image and for its rect before the reset, so that none goes on
    // changing an icon that is back in the pool.
    platform::Tweens::Kill(*icon);
    if (auto rect = icon->rectTransform()) {
        platform::Tweens::Kill(*rect);
        rect->SetPosition(WorldOf(defaultSpawnPosition));
        // Launch sets no scale of its own, so this zero is what lets a reused icon grow from
        // nothing.
        rect->SetLocalScale(platform::Vector3{0, 0, 0});
    }
    _pool.ReturnViewToPoolByType(icon);
}

platform::Ref<CurrencyAcquisitionAnimation> BuildCurrencyFlights(const platform::Ref<platform::GameObject>& layer) {
    auto flights = layer->AddComponent<CurrencyAcquisitionAnimation>();
    auto items = platform::GameObject::Create("Items", layer);
    ui::Stretch(items);
    flights->itemsContainer = items->GetComponent<platform::RectTransform>();
    flights->defaultSpawnPosition = ui::Centred(platform::GameObject::Create("Spawn", layer), {0, 0}, {0, 0});
    // Measured from the top centre, coins end 180 to the left and tokens 120 to the right.
    flights->defaultDestinationPosition = TopPoint("Coins", layer, -180);
    flights->alternativeDefaultDestinationPosition = TopPoint("Tokens", layer, 120);
    flights->currencyCoinSprite = "currency_coin";
    flights->currencyTokenSprite = "currency_token";
    flights->currencyRpSprite = "currency_rp";
    // The icons take no touches: the flight passes over buttons the player may tap.
    flights->currencyView = platform::Template<platform::Image>::Of<platform::Image>([](const platform::Ref<platform::GameObject>& parent) {
        auto icon = platform::GameObject::Create("Icon", parent);
        ui::Centred(icon, {60, 60}, {0, 0});
        auto image = icon->AddComponent<platform::Image>();
        image->SetRaycastTarget(false);
        return image;
    });
    return flights;
}

}  // namespace game
