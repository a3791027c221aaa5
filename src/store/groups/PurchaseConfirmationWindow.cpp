/*
 * Confirms a purchase with a message, a picture of the product and a quantity that counts up from
 * zero. Init sets the content and starts the count, Update advances it every frame until it is
 * complete, and ShowQuantity formats each step by product type. The collect button only closes the
 * window; no reward is granted here.
 */
#include "store/groups/PurchaseConfirmationWindow.h"

#include <algorithm>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/sound/SoundsExtensions.h"
#include "foundation/ui/CommonUtils.h"
#include "platform/engine/Engine.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

void PurchaseConfirmationWindow::Awake() {
    BaseWindowScript::Awake();
    if (collectButton) {
        auto self = RefAs<PurchaseConfirmationWindow>();
        collectButton->onClick()
            .Subscribe([self](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
    }
}

void PurchaseConfirmationWindow::Init(const std::string& message, StoreProductType type, std::int64_t quantity) {
    if (messageText) messageText->SetText(message);
    _type = type;
    _quantity = quantity;
    if (productImage) {
        Sprite sprite;
        switch (type) {
            case StoreProductType::COINS: sprite = coinsSprite; break;
            case StoreProductType::TOKENS: sprite = tokensSprite; break;
            case StoreProductType::AD_COUPONS: sprite = adCouponsSprite; break;
            case StoreProductType::TIME_AD_COUPON: sprite = timeAdCouponsSprite; break;
            default: break;
        }
        // Types without a picture of their own leave the sprite empty, and the image is hidden
        // instead of showing a blank or an earlier one.
        productImage->gameObject().SetActive(!sprite.empty());
        if (!sprite.empty()) productImage->SetSprite(sprite);
    }
    if (redeemSound) SoundsExtensions::PlaySound(redeemSound);
    // Resetting the time lets a second Init on the same window count from the start again.
    _elapsed = 0;
    _counting = true;
    // Shows zero at once, so no old text is visible before the first Update.
    ShowQuantity(0);
}

void PurchaseConfirmationWindow::Update() {
    if (!_counting) return;
    _elapsed += Engine::Current().time().deltaTime;
    // Capped at 1, so a long frame cannot overshoot. For a quantity of 500, a quarter of
    // kCountSeconds shows 125, and the last step shows 500.
    const double progress = std::min(1.0, _elapsed / kCountSeconds);
    ShowQuantity(static_cast<std::int64_t>(static_cast<double>(_quantity) * progress));
    // Stops only after the final value has been written.
    if (progress >= 1) _counting = false;
}

void PurchaseConfirmationWindow::ShowQuantity(std::int64_t value) {
    if (!quantityText) return;
    // For a time-limited coupon the quantity is in hours and is shown as a duration; the others
    // are shown as shortened numbers.
    quantityText->SetText(_type == StoreProductType::TIME_AD_COUPON ? CommonUtils::FormatAdCouponTimeFromHours(value)
                                                                    : ToEngineeringNotation(value, 3));
}

Template<PurchaseConfirmationWindow> PurchaseConfirmationWindowTemplate() {
    return Template<PurchaseConfirmationWindow>::Of<PurchaseConfirmationWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("PurchaseConfirmationWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {900, 600});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<PurchaseConfirmationWindow>();
        window->contentWindow = panelRect;
        window->messageText = ui::Label("Message", panel, {800, 100}, {0, 200});
        auto picture = GameObject::Create("Product", panel);
        ui::Centred(picture, {200, 200}, {0, 40});
        window->productImage = picture->AddComponent<Image>();
        window->quantityText = ui::Label("Quantity", panel, {600, 80}, {0, -110});
        window->collectButton = ui::MakeButton("CollectButton", panel, {320, 100}, {0, -220}, ui::Key("COLLECT"));
        window->coinsSprite = "Store/coins";
        window->tokensSprite = "Store/tokens";
        window->adCouponsSprite = "Store/ad_coupon";
        window->timeAdCouponsSprite = "Store/time_ad_coupon";
        window->redeemSound = MakeClip("redeem");
        // Activated once the fields are set, since Awake binds the collect button only if it is
        // there.
        root->SetActive(true);
        return window;
    });
}

}  // namespace game
