// The popup that counts a bought quantity up: the message, the product's picture by type (none for a
// type without one) and the quantity counted from 0 over 3 s, as a coupon duration for time-limited
// ad coupons and in engineering notation with 3 significant digits otherwise. It plays its redeem
// sound when it opens; collect closes it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class PurchaseConfirmationWindow : public BaseWindowScript {
public:
    static constexpr double kCountSeconds = 3;

    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Image> productImage;
    platform::Ref<platform::Text> quantityText;
    platform::Ref<platform::Button> collectButton;
    platform::Sprite coinsSprite;
    platform::Sprite tokensSprite;
    platform::Sprite adCouponsSprite;
    platform::Sprite timeAdCouponsSprite;
    platform::AudioClipPtr redeemSound;

    void Init(const std::string& message, StoreProductType type, std::int64_t quantity);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowQuantity(std::int64_t value);

    StoreProductType _type = StoreProductType::COINS;
    std::int64_t _quantity = 0;
    double _elapsed = 0;
    bool _counting = false;
};

platform::Template<PurchaseConfirmationWindow> PurchaseConfirmationWindowTemplate();

}  // namespace game
