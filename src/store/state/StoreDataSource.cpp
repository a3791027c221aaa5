/*
 * Fetches the store state, publishes it to subscribers and passes its loot box counts on to the
 * inventory. A daily offer reset ends in a refresh, so its result also arrives as a new state. The
 * forced flag is set when a request starts and cleared when it ends.
 */
#include "store/state/StoreDataSource.h"

#include <algorithm>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/model/User.h"
#include "server/rest/RestClient.h"
#include "store/state/LootBoxesInventoryDataSource.h"

namespace game {

StoreDataSource::~StoreDataSource() { requests_.Dispose(); }

void StoreDataSource::OnDestroy() { requests_.Dispose(); }

void StoreDataSource::RefreshStoreData(bool forceRefreshData) {
    isForcedRefresh_ = forceRefreshData;
    auto alive = RefAs<StoreDataSource>();
    requests_.Add(RestClient::Store()
                      .GetStoreState()
                      .Finally([alive] {
                          if (alive) alive->isForcedRefresh_ = false;
                      })
                      .Subscribe(
                          [alive](const StoreStateResponse& state) {
                              if (!alive) return;
                              // Finally runs only when the request ends, so the flag is cleared
                              // here too, before subscribers see the new state.
                              alive->isForcedRefresh_ = false;
                              // Made mutable, so that UpdateSafeInPlace may write into it.
                              State published = std::make_shared<StoreStateResponse>(state);
                              alive->storeState_.SetValueAndForceNotify(published);
                              // A state without a loot box offer leaves the known counts as they
                              // are.
                              if (published->lootBoxesOffer && LootBoxesInventoryDataSource::instanceExists())
                                  LootBoxesInventoryDataSource::instance()->UpdateAllBoxesCount(
                                      published->lootBoxesOffer->userLootBoxes);
                          },
                          [alive](std::exception_ptr error) {
                              ExceptionExtensions::LogException(error);
                              if (alive) alive->refreshFailed_.OnNext(error);
                          }));
}

void StoreDataSource::ResetDailyOffer(bool adSkipped) {
    isForcedRefresh_ = true;
    auto alive = RefAs<StoreDataSource>();
    requests_.Add(RestClient::Store().ResetDailyOffer(adSkipped).Subscribe(
        [alive](const platform::Unit&) {
            if (!alive) return;
            // Counted on the device without waiting for the refresh, and capped: 4 becomes 5, and
            // 5 stays 5.
            if (auto& user = GameData::User(); user && user->misc)
                user->misc->adStreak.SetValue(std::min(user->misc->adStreak.Value() + 1, 5));
            alive->RefreshStoreData(true);
        },
        [alive](std::exception_ptr error) {
            ExceptionExtensions::LogException(error);
            // On success the refresh clears the flag; after a failure there is no refresh, so it
            // happens here.
            if (alive) alive->isForcedRefresh_ = false;
        }));
}

platform::Observable<bool> StoreDataSource::AreFreeItemsAvailable() const {
    return storeState_.AsObservable().Select([](const State& state) { return state && state->AreFreeItemsAvailable(); });
}

// Changes the current state without notifying, so subscribers hear nothing, but whoever holds the
// same state sees the new safe. Without a state or a safe offer it does nothing.
void StoreDataSource::UpdateSafeInPlace(const SafeProductResponse& safe) {
    const auto& state = storeState_.Value();
    if (!state || !state->safeOffer) return;
    // Every published state was made mutable in RefreshStoreData.
    const_cast<StoreStateResponse&>(*state).safeOffer->safeResponse = safe;
}

}  // namespace game
