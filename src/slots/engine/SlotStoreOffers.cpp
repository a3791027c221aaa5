/*
 * Keeps one process-wide factory and calls it on each Make, falling back to NoStoreOffers while
 * the factory is empty.
 */
#include "slots/engine/SlotStoreOffers.h"

#include "platform/services/Log.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {

class NoStoreOffers final : public ISlotStoreOffers {
public:
    void OpenStoreWindow() override {
        if (auto* spawner = WindowsSpawner::instance()) spawner->Store();
    }
    void OpenFirstBankruptcyWindow(std::shared_ptr<const BankruptcyOfferResponse>) override {
        platform::Log::Warning("The first-bankruptcy offer is not available in this build");
    }
    // Calls onFailed before returning and never the success callback, so the caller must be ready
    // for a reentrant answer.
    void LoadFirstBankruptcyOffer(std::function<void(std::shared_ptr<const BankruptcyOfferResponse>)>,
                                  std::function<void(std::optional<int>)> onFailed) override {
        onFailed(400);  // no offer: the controller opens the store instead
    }
};

SlotStoreOffers::Factory& InstalledFactory() {
    // Built on first use, so a factory can be installed during another source file's static
    // initialization, whatever the order.
    static SlotStoreOffers::Factory factory;
    return factory;
}

}  // namespace

void SlotStoreOffers::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

std::unique_ptr<ISlotStoreOffers> SlotStoreOffers::Make() {
    if (const auto& factory = InstalledFactory()) return factory();
    return std::make_unique<NoStoreOffers>();
}

}  // namespace game
