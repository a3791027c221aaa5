// The one holder of the server's store state: every view that shows store content reads StoreState
// (the latest answer, none until the first), the views wait while IsForcedRefresh says a refresh they
// asked for runs, and the store's entry points show AreFreeItemsAvailable as a badge. Refreshes are
// not merged: each sends its own request and each answer replaces the state in the order they
// arrive. A single-instance component kept with the signed-in player's managers; main thread only.
#pragma once

#include <exception>
#include <memory>

#include "foundation/Singleton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "server/rest/StoreRecords.h"

namespace game {

class StoreDataSource : public Singleton<StoreDataSource> {
public:
    using State = std::shared_ptr<const StoreStateResponse>;

    ~StoreDataSource() override;

    // The latest state (none until the first answer); a subscriber gets the current value at once.
    const platform::ReactiveProperty<State>& StoreState() const { return storeState_; }
    bool IsForcedRefresh() const { return isForcedRefresh_; }
    void SetIsForcedRefresh(bool value) { isForcedRefresh_ = value; }

    // Asks for the state again (retried every 5 s while it fails); the answer replaces the state and,
    // when it has a loot-box offer, the owned loot boxes.
    void RefreshStoreData(bool forceRefreshData);
    // Each refresh that ended without a state, after it was logged: the server's answer could not be
    // read (nothing sends it again). The state stays as it was; the views that wait for it tell the
    // player.
    platform::Observable<std::exception_ptr> OnRefreshFailed() const { return refreshFailed_.AsObservable(); }
    // Resets the daily deals after an advert (or a coupon in its place), raises the advert streak
    // (at most 5) and refreshes. A failure changes nothing and shows nothing.
    void ResetDailyOffer(bool adSkipped);
    // For each state published, the current one at subscription included: whether anything is free
    // now; false while there is no state.
    platform::Observable<bool> AreFreeItemsAvailable() const;
    // Puts a newer safe record into the current state's safe offer in place, publishing nothing: the
    // views of the state show it with the next state published. Nothing without a state or safe offer.
    void UpdateSafeInPlace(const SafeProductResponse& safe);

protected:
    void OnDestroy() override;

private:
    platform::ReactiveProperty<State> storeState_;
    bool isForcedRefresh_ = false;
    platform::Subject<std::exception_ptr> refreshFailed_;
    platform::CompositeDisposable requests_;
};

}  // namespace game
