/*
 * Turns the callbacks of two advert SDKs into the same set of event streams, which a listener
 * receives through one group of subscriptions. The AdMob unit owns an advert object that it
 * replaces at each load, while the mediation unit only registers with a shared SDK and filters
 * what it hears. A failed load is also kept as a flag that nothing here clears, so a failed unit
 * is meant to be replaced, as AdsManager does.
 */
#include "store/ads/AdUnit.h"

#include <exception>

#include "foundation/ExceptionExtensions.h"
#include "foundation/config/BuildInfo.h"
#include "store/common/StoreSettings.h"

namespace game {

void AdUnit::AddListener(IAdUnitEventsListener& listener) {
    // Dropping the earlier subscriptions first keeps a listener added twice from hearing each
    // event twice.
    RemoveListener(listener);
    // The subscriptions hold a bare pointer, so the listener must be removed before it is
    // destroyed.
    auto* l = &listener;
    _listeners[l] = {
        _loaded.AsObservable().Subscribe([l](platform::Unit) { l->OnLoaded(); }),
        _failedLoad.AsObservable().Subscribe([l](const std::string& e) { l->OnFailedLoad(e); }),
        _showed.AsObservable().Subscribe([l](platform::Unit) { l->OnShowed(); }),
        _closed.AsObservable().Subscribe([l](platform::Unit) { l->OnClosed(); }),
        _failedShow.AsObservable().Subscribe([l](const std::string& e) { l->OnFailedShow(e); }),
        _rewarded.AsObservable().Subscribe([l](platform::Unit) { l->OnUserRewarded(); }),
    };
}

// A listener that was never added is ignored. Erasing the entry alone is not relied on to end the
// subscriptions; each is disposed first.
void AdUnit::RemoveListener(IAdUnitEventsListener& listener) {
    auto found = _listeners.find(&listener);
    if (found == _listeners.end()) return;
    for (const auto& subscription : found->second) subscription.Dispose();
    _listeners.erase(found);
}

// ---- AdMob ----------------------------------------------------------------------------------------

AdMobAdUnit::~AdMobAdUnit() { Dispose(); }

bool AdMobAdUnit::IsLoaded() { return _ad && _ad->IsLoaded(); }

std::string AdMobAdUnit::AdUnitId() const {
    return BuildInfo::Get().isDevelopmentEnvironment ? StoreSettings::AdMobTestRewardedUnitId
                                                     : StoreSettings::AdMobRewardedUnitId;
}

// Does nothing while a loaded advert is waiting, so callers may ask repeatedly without losing it.
void AdMobAdUnit::Load() {
    if (IsLoaded()) return;
    try {
        // An advert still loading is let go: the new one takes its place.
        if (_ad) _ad->Destroy();
        _ad = platform::AdMobAds::Get().CreateRewardedAd(AdUnitId());
        // The events are connected before LoadAd, so a result raised during that call is not
        // missed. They capture this unit, which is why Dispose and the destructor destroy the
        // advert.
        _ad->SetEvents({
            .loaded = [this] { RaiseLoaded(); },
            .failedToLoad =
                [this](const std::string& error) {
                    // The flag is set before the event goes out, so a listener that asks
                    // FailedToLoad already sees true.
                    SetFailedToLoad();
                    RaiseFailedLoad(error);
                },
            .opening = [this] { RaiseShowed(); },
            .userEarnedReward = [this] { RaiseUserRewarded(); },
            .closed = [this] { RaiseClosed(); },
            .failedToShow = [this](const std::string& error) { RaiseFailedShow(error); },
        });
        _ad->LoadAd();
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        // An exception sets the flag but raises no failed-load event: whoever waits for this case
        // must watch FailedToLoad.
        SetFailedToLoad();
    }
}

void AdMobAdUnit::Show() {
    if (_ad) _ad->Show();
}

void AdMobAdUnit::Dispose() {
    if (!_ad) return;
    _ad->Destroy();
    _ad.reset();
}

// ---- Mediation ------------------------------------------------------------------------------------

IronSourceAdUnit::IronSourceAdUnit() {
    // Opened and closed events name their ad unit and are passed on just for the placement
    // "video". Failed shows and rewards carry no name, so they are passed on as they come.
    _listener = platform::AdMediation::Get().AddRewardedVideoListener({
        .opened =
            [this](const std::string& adUnit) {
                if (adUnit == kPlacement) RaiseShowed();
            },
        .closed =
            [this](const std::string& adUnit) {
                if (adUnit == kPlacement) RaiseClosed();
            },
        .showFailed = [this](const std::string& error) { RaiseFailedShow(error); },
        .rewarded = [this] { RaiseUserRewarded(); },
    });
}

IronSourceAdUnit::~IronSourceAdUnit() {
    // The SDK outlives the unit only within one engine; an engine already gone has no SDK to leave.
    if (platform::Engine::HasCurrent()) platform::AdMediation::Get().RemoveRewardedVideoListener(_listener);
}

bool IronSourceAdUnit::IsLoaded() { return platform::AdMediation::Get().IsRewardedVideoAvailable(); }

void IronSourceAdUnit::Show() { platform::AdMediation::Get().ShowRewardedVideo(kPlacement); }

}  // namespace game
