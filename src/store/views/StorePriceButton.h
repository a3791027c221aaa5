// The price of a store product as every store screen shows it: the amount with its currency picture,
// "FREE", the phone store's localized price, or, while the product cannot be taken again yet, the time
// left at the smaller font with the button greyed out. While the bound product has a next-purchase
// time the button refreshes itself every frame, so the countdown ticks and the price comes back by
// itself when the time passes. A scene component; main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/toolkit/GreyscaleEffect.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"

namespace game {

class StorePriceButton : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> priceTypeImage;
    // Optional; on (grey) while the product cannot be taken, off (in colour) otherwise.
    platform::Ref<platform::GreyscaleEffect> buttonGreyScaleEffect;
    float fontSize = 32;
    float adFontSize = 24;
    platform::Sprite tokensIcon;
    platform::Sprite coinsIcon;
    platform::Sprite adIcon;

    // Binds the product and refreshes text, picture and greyscale at once.
    void UpdatePrice(const StoreStateProduct& product);
    // Forgets the product; the button stops refreshing itself.
    void Unbind();
    const std::optional<StoreStateProduct>& boundProduct() const { return _boundProduct; }

    // The price text of a product that can be taken now.
    static std::string PriceText(const StoreStateProduct& product);

protected:
    void Update() override;

private:
    void Refresh();

    std::optional<StoreStateProduct> _boundProduct;
};

}  // namespace game
