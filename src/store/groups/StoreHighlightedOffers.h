// The special-offers group: the welcome pack (shown only while there is a one-time offer), the special
// offer's product, and the header that names the offer (very special for a premium one) or, without a
// product, says it is unavailable at reduced opacity. Scene components; main thread only.
#pragma once

#include "platform/engine/Component.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StoreProductView.h"

namespace game {

class SpecialOfferProductView : public platform::Component {
public:
    // Editor values.
    platform::Ref<StorePurchaseButton> purchaseButton;
    platform::Ref<StorePriceButton> priceButton;
    platform::Ref<StoreSpecialOfferRewardContainer> rewardContainer;

    void Bind(const StoreStateProduct& product);
};

class StoreSpecialOfferView : public platform::Component {
public:
    static constexpr float kUnavailableOpacity = 0.65f;

    // Editor values.
    platform::Ref<platform::Text> specialOfferTitle;
    platform::Ref<platform::ParticleSystem> particles;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::GameObject> purchaseButton;
    platform::Ref<platform::GameObject> purchaseButton2;
    platform::Ref<platform::Text> unavailableText;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::VertexGradient basicTextGradient;
    platform::VertexGradient premiumTextGradient;

    void Bind(const StoreStateSpecialOffer* specialOffer);
};

class StoreSpecialOfferSubGroup : public platform::Component {
public:
    // Editor values.
    platform::Ref<SpecialOfferProductView> welcomePackView;
    platform::Ref<SpecialOfferProductView> specialOfferProductView;
    platform::Ref<StoreSpecialOfferView> specialOfferTitle;

    void Bind(const StoreStateOneTimeOffer* welcomePackOffer, const StoreStateSpecialOffer* specialOffer);
};

}  // namespace game
