// Owns the rewarded advert itself: keeps one ad unit of one of the two networks installed and loaded
// (AdMob while "enable_admob" reads false, until its first failed load; the mediation's rewarded video
// otherwise, for the rest of the run), shows it and reports how it ended. A single instance kept with
// the lobby's persistent managers; IronSourceLifecycleManager beside it passes the app's pause and
// resume to the mediation SDK. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "foundation/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Observable.h"
#include "store/ads/AdUnit.h"
#include "ui/ads/AdsResult.h"

namespace game {

class AdsManager : public Singleton<AdsManager>, public IAdUnitEventsListener {
public:
    enum class AdResult { NONE = 0, FAILED = 1, FAILED_SKIPPED = 2, USER_REWARDED = 3 };

    static constexpr double kNetworkRetrySeconds = 3;
    static constexpr double kLoadRetrySeconds = 1;

    // Cold: each subscription shows one advert (or finds none ready) and yields how it ended.
    static platform::Observable<AdsResultType> ShowAd();
    // True when "enable_admob" reads false (its default is true).
    static bool IsAdmobEnabled();

    const AdUnit* CurrentAdUnit() const { return _adUnit.get(); }
    AdResult RecentAdResult() const { return _recentAdResult; }

    void OnLoaded() override;
    void OnFailedLoad(const std::string& error) override;
    void OnShowed() override;
    void OnClosed() override;
    void OnFailedShow(const std::string& error) override;
    void OnUserRewarded() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine NetworksRoutine();
    void ReplaceAdUnit(std::unique_ptr<AdUnit> unit);
    bool IsAdReadyToShow();
    void StartLoading();

    std::unique_ptr<AdUnit> _adUnit;
    AdResult _recentAdResult = AdResult::NONE;
    platform::Disposable _loadRetry;
};

class IronSourceLifecycleManager : public platform::Component {
protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace game
