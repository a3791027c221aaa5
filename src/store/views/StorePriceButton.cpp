/*
 * Keeps a price label, its currency picture and the greying in step with one bound product.
 * UpdatePrice stores a copy and draws it through Refresh; Update draws again every frame while
 * that copy has a next-purchase time, so availability is worked out anew without a call from
 * outside. Unbind ends this and leaves the last drawn look in place.
 */
#include "store/views/StorePriceButton.h"

#include <chrono>

#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/services/NumberFormat.h"
#include "store/payment/Purchaser.h"

namespace game {

std::string StorePriceButton::PriceText(const StoreStateProduct& product) {
    switch (product.priceType) {
        case StorePriceType::IAP: {
            const auto package = Purchaser::GetIapPackageById(product.iapPackage.value_or(""));
            // Covers both a package the purchaser does not find and one whose localized price is
            // empty.
            if (!package || package->LocalizedPrice.empty()) return I18n::Get("UNAVAILABLE");
            return package->LocalizedPrice;
        }
        case StorePriceType::COINS:
            if (product.priceValue < 1) return I18n::Get("FREE");
            return ToEngineeringNotation(product.priceValue, 4);
        case StorePriceType::TOKENS:
            if (product.priceValue < 1) return I18n::Get("FREE");
            return platform::FormatNumber(product.priceValue, "#,##0");
        case StorePriceType::AD: return I18n::Get("WATCH_AD");
    }
    // Reached by a value outside the four kinds. The switch has no default case, so compilers can
    // warn when a new kind is added without a price text.
    return "???";
}

void StorePriceButton::UpdatePrice(const StoreStateProduct& product) {
    _boundProduct = product;
    Refresh();
}

void StorePriceButton::Unbind() { _boundProduct.reset(); }

void StorePriceButton::Update() {
    if (_boundProduct && _boundProduct->nextPurchaseAvailableAt) Refresh();
}

void StorePriceButton::Refresh() {
    if (!_boundProduct) return;
    const auto& product = *_boundProduct;
    const bool available = product.IsNextPurchaseAvailable();
    if (priceText) {
        // Without a next-purchase time there is nothing to count down to, so the price is shown
        // whatever the availability.
        if (!product.nextPurchaseAvailableAt || available) {
            priceText->SetText(PriceText(product));
            priceText->SetFontSize(fontSize);
        } else {
            const auto left = product.NextPurchaseAvailableAt() - AbsoluteTime::GetUTCTimeMillis();
            priceText->SetText(TimeSpanExtensions::StandardFormat(std::chrono::milliseconds(left)));
            priceText->SetFontSize(adFontSize);
        }
    }
    if (priceTypeImage) {
        const bool currency = product.priceType == StorePriceType::COINS || product.priceType == StorePriceType::TOKENS;
        // A coin or token product at 0 hides the picture so that "FREE" stands alone, while an
        // advert product keeps its picture at 0. During the countdown the picture is hidden for
        // every kind.
        const bool visible = product.priceType != StorePriceType::IAP && available && !(currency && product.priceValue == 0);
        priceTypeImage->gameObject().SetActive(visible);
        switch (product.priceType) {
            case StorePriceType::COINS: priceTypeImage->SetSprite(coinsIcon); break;
            case StorePriceType::TOKENS: priceTypeImage->SetSprite(tokensIcon); break;
            case StorePriceType::AD: priceTypeImage->SetSprite(adIcon); break;
            case StorePriceType::IAP: break;
        }
    }
    if (buttonGreyScaleEffect) buttonGreyScaleEffect->SetEnabled(!available);
}

}  // namespace game
