/*
 * Lets slot machine code reach the store through the ISlotStoreOffers interface. A machine loads
 * the offer, gets it back through a callback and later hands it in again to open the window.
 */
#include "store/bankruptcy/StoreSlotOffers.h"

#include "platform/rx/Disposable.h"
#include "slots/engine/SlotStoreOffers.h"
#include "store/bankruptcy/FirstBankruptcyAdWindow.h"
#include "store/bankruptcy/FirstBankruptcyDataSource.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

class StoreSlotOffers final : public ISlotStoreOffers {
public:
    void OpenStoreWindow() override {
        if (auto* spawner = WindowsSpawner::instance()) spawner->Store();
    }
    void OpenFirstBankruptcyWindow(std::shared_ptr<const BankruptcyOfferResponse> offer) override {
        // A null offer opens nothing.
        if (offer) OpenFirstBankruptcyAdWindow(*offer);
    }
    void LoadFirstBankruptcyOffer(std::function<void(std::shared_ptr<const BankruptcyOfferResponse>)> onLoaded,
                                  std::function<void(std::optional<int>)> onFailed) override {
        _requests.Add(FirstBankruptcyDataSource::LoadFirstBankruptcyOffer().Subscribe(
            [onLoaded](const BankruptcyOfferResponse& offer) {
                // Copied into shared ownership, so the receiver can keep the offer after this
                // callback returns.
                onLoaded(std::make_shared<const BankruptcyOfferResponse>(offer));
            },
            [onFailed](std::exception_ptr error) { onFailed(FirstBankruptcyDataSource::HttpStatus(error)); }));
    }

private:
    platform::CompositeDisposable _requests;
};

}  // namespace

void InstallStoreSlotOffers() {
    // The factory makes a new object per call, so requests are not shared.
    SlotStoreOffers::SetFactory([] { return std::make_unique<StoreSlotOffers>(); });
}

}  // namespace game
