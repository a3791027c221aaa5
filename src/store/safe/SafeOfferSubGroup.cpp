/*
 * Shows the safe inside the store window from the state given to Bind, and opens its door once.
 * Bind and Start may come in either order, because the routine begun in Start waits for the flag
 * that Bind sets.
 */
#include "store/safe/SafeOfferSubGroup.h"

#include "store/safe/SafeDialogWindow.h"

namespace game {

using namespace platform;

void SafeOfferSubGroup::Start() {
    if (infoButton) infoButton->onClick().Subscribe([](Unit) { SafeInfoWindow::Open(); }).AddTo(*this);
    StartRoutine(OpenWhenLoaded());
}

Routine SafeOfferSubGroup::OpenWhenLoaded() {
    auto self = RefAs<SafeOfferSubGroup>();
    // The wait also ends when the component is gone, so the routine can't hang on a record that
    // never comes.
    WaitUntil loaded{[self] { return !self || self->safeDataLoaded; }};
    co_await loaded;
    // UpdateSafeState has already opened a full safe.
    if (self && self->safe && !self->safe->IsFull()) self->safe->OpenSafe();
}

void SafeOfferSubGroup::Bind(const StoreStateSafeOffer& safeOffer) {
    if (!safeOffer.safeResponse) return;
    const auto& record = *safeOffer.safeResponse;
    safeDataLoaded = true;
    if (safe) safe->UpdateSafeState(record);
    // Notation 0 writes plain grouped digits here, whatever the remote setting says.
    const auto texts = SafeCoinTexts::Of(record, 0);
    if (storedCoinsText) storedCoinsText->SetText(texts.stored);
    if (maxStoredCoinsText) maxStoredCoinsText->SetText(texts.maximum);
    ShowSafeFillAndProduct(record, fillPercentageText.get(), fillProgressBar.get(), priceButton.get(), buyButton.get(),
                           purchaseButton.get());
}

}  // namespace game
