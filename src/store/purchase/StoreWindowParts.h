// What the purchase flow's windows share: the price icons and the price row (an icon beside a text).
#pragma once

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"

namespace game {

struct StoreSprites {
    static constexpr const char* DefaultCurrency = "Store/price";
    static constexpr const char* Coins = "Store/coins";
    static constexpr const char* Tokens = "Store/tokens";
    static constexpr const char* Advert = "Store/advert";
};

// A price row centred at the offset in the panel: the icon and the text.
std::pair<platform::Ref<platform::Image>, platform::Ref<platform::Text>> StoreCostView(
    const platform::Ref<platform::GameObject>& panel, platform::Vector2 offset);

// Gives a purchase window its price row and the price icons it shows in it.
template <class Window>
void PlaceStorePrice(Window& window, const platform::Ref<platform::GameObject>& panel, platform::Vector2 offset) {
    auto [image, text] = StoreCostView(panel, offset);
    window.costImage = image;
    window.costValueText = text;
    window.defaultCurrencySprite = StoreSprites::DefaultCurrency;
    window.tokensCurrencySprite = StoreSprites::Tokens;
    window.coinsCurrencySprite = StoreSprites::Coins;
}

}  // namespace game
