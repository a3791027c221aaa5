// Flies a burst of coin, token or quest-point icons from where a reward appeared to the balance
// counter: one icon after another, spreadIntervalTime apart, each growing and spreading around the
// start, swinging back and flying to the end while it shrinks and fades, then parked and returned to
// the pool. Without an end point tokens fly to the token counter and coins and points to the coin
// counter. The one instance of the scene (Singleton); main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Singleton.h"
#include "foundation/pool/TypedObjectPooler.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Ease.h"

namespace game {

class CurrencyAcquisitionAnimation : public Singleton<CurrencyAcquisitionAnimation> {
public:
    enum class CurrencyType { CURRENCY_COIN = 0, CURRENCY_TOKEN = 1, CURRENCY_RP = 2 };

    // Editor values.
    platform::Template<platform::Image> currencyView;
    platform::Sprite currencyCoinSprite;
    platform::Sprite currencyTokenSprite;
    platform::Sprite currencyRpSprite;
    platform::Ref<platform::RectTransform> defaultSpawnPosition;
    platform::Ref<platform::RectTransform> defaultDestinationPosition;
    platform::Ref<platform::RectTransform> alternativeDefaultDestinationPosition;
    platform::Ref<platform::RectTransform> itemsContainer;
    std::int32_t particlesAmount = 15;
    float scaleTime = 0.4f;
    float spreadTime = 0.7f;
    float bounceTime = 0.2f;
    float flyTime = 0.4f;
    float spreadIntervalTime = 0.04f;
    float initialItemScale = 0.5f;
    float itemBounceDeep = 75;
    std::int32_t spreadWideMaxValue = 130;
    std::int32_t spreadHeightMaxValue = 180;
    platform::Ease ease = platform::Ease::InCirc;

    void StartAnimation(CurrencyType type);
    // Points are world positions; a missing one takes the default.
    void StartAnimation(CurrencyType type, std::optional<platform::Vector3> start, std::optional<platform::Vector3> end,
                        std::optional<std::int32_t> count = std::nullopt);
    void StartAnimation(CurrencyType type, const platform::Ref<platform::RectTransform>& start,
                        const platform::Ref<platform::RectTransform>& end,
                        std::optional<std::int32_t> count = std::nullopt);

    // The icon of a currency; std::out_of_range naming "currencyType" for any other value.
    const platform::Sprite& SpriteFor(CurrencyType type) const;
    TypedObjectPooler<platform::Image>& pool() { return _pool; }

private:
    platform::Routine Fly(CurrencyType type, platform::Vector3 start, platform::Vector3 end, std::int32_t count);
    void Launch(CurrencyType type, platform::Vector3 start, platform::Vector3 end);
    void Park(const platform::Ref<platform::Image>& icon);

    TypedObjectPooler<platform::Image> _pool;
};

// The scene's flight over the layer (stretched over the screen): icons start at its centre and end
// at the top of the screen, where the header's counters are, until the header aims it at them.
platform::Ref<CurrencyAcquisitionAnimation> BuildCurrencyFlights(const platform::Ref<platform::GameObject>& layer);

}  // namespace game
