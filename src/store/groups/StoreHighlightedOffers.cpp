/*
 * Fills the welcome pack, the special offer's card and the header above it. The sub-group's Bind
 * takes both offers as pointers that may be null and passes the special offer on to the header in
 * every case, since the header also has to show that there is none. Widgets that are not set are
 * skipped one by one.
 */
#include "store/groups/StoreHighlightedOffers.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"

namespace game {

void SpecialOfferProductView::Bind(const StoreStateProduct& product) {
    if (rewardContainer) rewardContainer->Bind(product);
    if (priceButton) priceButton->UpdatePrice(product);
    if (purchaseButton) purchaseButton->Bind(product, true);
}

void StoreSpecialOfferView::Bind(const StoreStateSpecialOffer* specialOffer) {
    // The two flags are worked out separately: premium picks the title, its gradient and the
    // particles, while hasProduct governs the rest. A null offer makes both false, which gives the
    // basic title, no particles and the unavailable text at 0.65 opacity.
    const bool premium = specialOffer && specialOffer->isPremiumOffer;
    const bool hasProduct = specialOffer && specialOffer->product;
    if (specialOfferTitle) {
        specialOfferTitle->SetText(I18n::Get(premium ? "STORE_VERY_SPECIAL_OFFER" : "STORE_SPECIAL_OFFER"));
        specialOfferTitle->SetColorGradient(premium ? premiumTextGradient : basicTextGradient);
    }
    if (particles) particles->gameObject().SetActive(premium);
    if (animator) animator->SetEnabled(hasProduct);
    if (purchaseButton) purchaseButton->SetActive(hasProduct);
    if (purchaseButton2) purchaseButton2->SetActive(hasProduct);
    if (unavailableText) unavailableText->gameObject().SetActive(!hasProduct);
    if (canvasGroup) canvasGroup->SetAlpha(hasProduct ? 1.0f : kUnavailableOpacity);
}

void StoreSpecialOfferSubGroup::Bind(const StoreStateOneTimeOffer* welcomePackOffer,
                                     const StoreStateSpecialOffer* specialOffer) {
    if (welcomePackView) {
        welcomePackView->gameObject().SetActive(welcomePackOffer != nullptr);
        if (welcomePackOffer && welcomePackOffer->product) welcomePackView->Bind(*welcomePackOffer->product);
    }
    if (specialOffer && specialOffer->product && specialOfferProductView)
        specialOfferProductView->Bind(*specialOffer->product);
    // Called outside the product check above, because a null offer or one without a product must
    // still reach the header for it to switch to its unavailable look.
    if (specialOfferTitle) specialOfferTitle->Bind(specialOffer);
}

}  // namespace game
