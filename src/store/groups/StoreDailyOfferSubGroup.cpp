/*
 * Binds each daily deal to its tile and runs the advert that resets the deals. PostBind shows the
 * reset button only while the store state allows a reset. A tap goes from Start's subscription to
 * ResetForAdvert, and the advert's outcome ends in OnResetAdResult, which asks the data source for
 * the reset or shows a dialog.
 */
#include "store/groups/StoreDailyOfferSubGroup.h"

#include "foundation/i18n/I18n.h"
#include "platform/toolkit/CanvasGroup.h"
#include "store/ads/AdsController.h"
#include "store/state/StoreDataSource.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

using namespace platform;

void StoreDailyOfferSubGroup::Start() {
    if (!adResetButton) return;
    adResetButton->onClick()
        .Subscribe([self = RefAs<StoreDailyOfferSubGroup>()](Unit) {
            if (self) self->ResetForAdvert();
        })
        .AddTo(*this);
}

void StoreDailyOfferSubGroup::BindItem(StoreProductView& view, const StoreStateDailyOfferProduct& entry,
                                       const Sprite& background) {
    if (entry.product) {
        // Currency tiles are bound with true whatever the availability, so an unavailable one is
        // marked only by the canvas group below; other products pass their availability on to the
        // view.
        if (IsCurrencyProduct(*entry.product))
            view.Bind(*entry.product, true, entry.product->priceType == StorePriceType::AD ? kAdvertTier : kPaidTier);
        else
            view.Bind(*entry.product, entry.available, std::nullopt);
    }
    view.SetBackground(background);
    auto canvas = view.GetComponent<CanvasGroup>();
    if (!canvas) canvas = view.gameObject().AddComponent<CanvasGroup>();
    // Both values are written on every bind, so a tile that was dimmed returns to full opacity and
    // accepts input once its deal is available again.
    canvas->SetAlpha(entry.available ? 1.0f : kUnavailableOpacity);
    canvas->SetInteractable(entry.available);
}

void StoreDailyOfferSubGroup::PostBind() {
    if (!adResetButton) return;
    // Stays false without a data source, a state or a daily offer, which hides the button.
    bool resettable = false;
    if (StoreDataSource::instanceExists()) {
        const auto& state = StoreDataSource::instance()->StoreState().Value();
        resettable = state && state->dailyOffer && state->dailyOffer->adResetAvailable;
    }
    adResetButton->gameObject().SetActive(resettable);
}

void StoreDailyOfferSubGroup::ResetForAdvert() {
    // The handler is static and uses no member of this component, so the result can be handled
    // even if the group is gone when the advert ends.
    AdsController::ShowAd(I18n::Get("WATCH_AD"), kAdPlacement).Subscribe(&StoreDailyOfferSubGroup::OnResetAdResult);
}

void StoreDailyOfferSubGroup::OnResetAdResult(const AdsResult& result) {
    switch (result.result) {
        case AdsResultType::FINISHED:
            if (StoreDataSource::instanceExists()) StoreDataSource::instance()->ResetDailyOffer(result.adSkipped);
            return;
        case AdsResultType::ERROR_NOT_READY:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("NO_ADS_AVAILABLE"));
            return;
        case AdsResultType::ERROR_FAILED:
            DialogBuilder::ShowSimpleInformationDialog(I18n::Get("ERROR_OCCURED_TRY_AGAIN_LATER"));
            return;
        case AdsResultType::SKIPPED: return;
    }
}

}  // namespace game
