// One rewarded-advert unit of one ad network behind a common face: load, ask whether an advert is
// loaded, show it, and six events (loaded, failed to load, shown, closed, failed to show, user
// rewarded) that AdsManager listens to. Two networks: AdMob's rewarded advert and the mediation
// SDK's rewarded video. Events arrive on the main thread. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/services/AdServices.h"

namespace game {

class IAdUnitEventsListener {
public:
    virtual ~IAdUnitEventsListener() = default;
    virtual void OnLoaded() = 0;
    virtual void OnFailedLoad(const std::string& error) = 0;
    virtual void OnShowed() = 0;
    virtual void OnClosed() = 0;
    virtual void OnFailedShow(const std::string& error) = 0;
    virtual void OnUserRewarded() = 0;
};

class AdUnit {
public:
    AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;
    virtual ~AdUnit() = default;

    // Set when the network could not load an advert; the network routine then hands over.
    bool FailedToLoad() const { return _failedToLoad; }

    platform::Observable<platform::Unit> OnLoaded() const { return _loaded.AsObservable(); }
    platform::Observable<std::string> OnFailedLoad() const { return _failedLoad.AsObservable(); }
    platform::Observable<platform::Unit> OnShowed() const { return _showed.AsObservable(); }
    platform::Observable<platform::Unit> OnClosed() const { return _closed.AsObservable(); }
    platform::Observable<std::string> OnFailedShow() const { return _failedShow.AsObservable(); }
    platform::Observable<platform::Unit> OnUserRewarded() const { return _rewarded.AsObservable(); }

    // Connects (or disconnects) the six events to the listener's six operations.
    void AddListener(IAdUnitEventsListener& listener);
    void RemoveListener(IAdUnitEventsListener& listener);

    virtual bool IsLoaded() = 0;
    virtual std::string AdUnitId() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    // Lets the network's advert go; the unit raises no event afterwards.
    virtual void Dispose() = 0;
    // The unit's type name, as the manager logs it.
    virtual std::string TypeName() const = 0;

protected:
    void SetFailedToLoad() { _failedToLoad = true; }
    void RaiseLoaded() const { _loaded.OnNext({}); }
    void RaiseFailedLoad(const std::string& error) const { _failedLoad.OnNext(error); }
    void RaiseShowed() const { _showed.OnNext({}); }
    void RaiseClosed() const { _closed.OnNext({}); }
    void RaiseFailedShow(const std::string& error) const { _failedShow.OnNext(error); }
    void RaiseUserRewarded() const { _rewarded.OnNext({}); }

private:
    bool _failedToLoad = false;
    platform::Signal _loaded, _showed, _closed, _rewarded;
    platform::Subject<std::string> _failedLoad, _failedShow;
    std::map<IAdUnitEventsListener*, std::vector<platform::Disposable>> _listeners;
};

// AdMob's rewarded advert. A new advert is made for each load; a failed load or an error raised while
// making it sets FailedToLoad.
class AdMobAdUnit final : public AdUnit {
public:
    ~AdMobAdUnit() override;
    bool IsLoaded() override;
    // Google's published sample unit in development builds, else the production unit (a deployment
    // setting).
    std::string AdUnitId() const override;
    void Load() override;
    void Show() override;
    void Dispose() override;
    std::string TypeName() const override { return "AdMobAdUnit"; }

private:
    std::shared_ptr<platform::AdMobRewardedAd> _ad;
};

// The mediation SDK's rewarded video, shown for the placement "video". It follows the SDK's events
// from its creation to its end; loading is the SDK's own business, so it never fails to load.
class IronSourceAdUnit final : public AdUnit {
public:
    static constexpr const char* kPlacement = "video";

    IronSourceAdUnit();
    ~IronSourceAdUnit() override;
    bool IsLoaded() override;
    std::string AdUnitId() const override { return kPlacement; }
    void Load() override {}
    void Show() override;
    void Dispose() override {}
    std::string TypeName() const override { return "IronSourceAdUnit"; }

private:
    std::uint64_t _listener = 0;
};

}  // namespace game
