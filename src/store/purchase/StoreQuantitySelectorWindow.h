// The quantity window of products that may be bought several at a time: the player types or steps a
// quantity, sees the total price and the reward for it, and confirms. Only a text holding a whole
// number that fits 32 bits is a quantity: anything else ("1.5", "1,5", "12a", "-", "99999999999")
// disables confirmation and changes nothing else; a quantity of 0 or below turns back into "1". A
// total that the player cannot pay, or that does not fit 64 bits, cannot be confirmed. Real-money
// products are not sold by quantity: for one the window logs an error and starts nothing. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Controls.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/purchase/PurchaseInvoker.h"
#include "ui/rewards/RewardView.h"
#include "ui/windows/BaseWindowScript.h"

namespace game {

class StoreQuantitySelectorWindow : public BaseWindowScript {
public:
    platform::Ref<platform::Button> background;
    platform::Ref<platform::InputField> quantityInput;
    platform::Ref<platform::Button> minusButton;
    platform::Ref<platform::Image> minusButtonImage;
    platform::Ref<platform::Button> plusButton;
    platform::Ref<platform::Image> plusButtonImage;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Image> confirmButtonImage;
    platform::Ref<platform::Button> cancelButton;
    platform::Color buttonDisabledColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color buttonGreenEnabledColor{0.2f, 0.8f, 0.3f, 1};
    platform::Color buttonRedEnabledColor{0.85f, 0.25f, 0.2f, 1};
    platform::Sprite defaultCurrencySprite;
    platform::Sprite tokensCurrencySprite;
    platform::Sprite coinsCurrencySprite;
    platform::Ref<platform::Text> costValueText;
    platform::Ref<platform::Image> costImage;
    platform::Ref<RewardView> receivedRewardObject;

    void Init(const StoreStateProduct& product, PurchaseInvoker invoker);

    // The quantity a text holds: a whole number of 32 bits, with neither "." nor ","; none otherwise.
    static std::optional<std::int32_t> ParseQuantity(const std::string& text);

    // Opens the window for the product over the other windows.
    static platform::Ref<StoreQuantitySelectorWindow> Open(const StoreStateProduct& product, PurchaseInvoker invoker);

protected:
    void Start() override;

private:
    void OnQuantityChanged(const std::string& text);
    void UpdateUI(std::int32_t quantity);
    void Step(std::int32_t delta);
    void ConfirmQuantity();

    std::optional<StoreStateProduct> _storeProduct;
    PurchaseInvoker _purchaseInvoker = PurchaseInvoker::STORE;
};

platform::Template<StoreQuantitySelectorWindow> StoreQuantitySelectorWindowTemplate();

}  // namespace game
