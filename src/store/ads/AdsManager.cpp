/*
 * Keeps one ad unit loaded and turns its events into the outcome of a show. A long-running routine
 * picks the network and moves on when the unit's failure flag is set; the unit's events reload
 * adverts and record the latest outcome. ShowAd clears that outcome, shows the advert and waits in
 * a routine of its own until an event has set it again. The outcome is a single shared field, so
 * shows are expected one after another, as AdsController's requests are.
 */
#include "store/ads/AdsManager.h"

#include "foundation/remote/RemoteConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/TimerQueue.h"
#include "platform/services/Log.h"

namespace game {

namespace {

constexpr const char* kLogPrefix = "<b>[AdsManager]:</b> ";

void LogInfo(const std::string& text) { platform::Log::Info(kLogPrefix + text); }
void LogError(const std::string& text) { platform::Log::Error(kLogPrefix + text); }

}  // namespace

bool AdsManager::IsAdmobEnabled() { return !RemoteConfig::GetBoolean(RemoteConfig::Keys::EnableAdmob); }

void AdsManager::Start() { StartRoutine(NetworksRoutine()); }

// The retry timer and the unit's subscriptions both point back at this manager, so they are ended
// before it goes.
void AdsManager::OnDestroy() {
    _loadRetry.Dispose();
    if (_adUnit) {
        _adUnit->RemoveListener(*this);
        _adUnit->Dispose();
        _adUnit.reset();
    }
}

platform::Routine AdsManager::NetworksRoutine() {
    for (;;) {
        if (IsAdmobEnabled()) {
            ReplaceAdUnit(std::make_unique<AdMobAdUnit>());
            // The condition reads the installed unit at each check. A load that failed inside
            // ReplaceAdUnit is still noticed, because the flag stays set.
            platform::WaitUntil admobFailed{[this] { return _adUnit && _adUnit->FailedToLoad(); }};
            co_await admobFailed;
        }
        ReplaceAdUnit(std::make_unique<IronSourceAdUnit>());
        platform::WaitUntil mediationFailed{[this] { return _adUnit && _adUnit->FailedToLoad(); }};
        co_await mediationFailed;
        co_await platform::WaitSeconds{kNetworkRetrySeconds};
    }
}

void AdsManager::ReplaceAdUnit(std::unique_ptr<AdUnit> unit) {
    LogInfo("Replacing and loading AD Unit (" + unit->TypeName() + ")");
    // A retry still pending was meant for the old unit; the new one is loaded below.
    _loadRetry.Dispose();
    if (_adUnit) {
        // Detached before it is disposed, so nothing the old unit raises while going reaches this
        // manager.
        _adUnit->RemoveListener(*this);
        _adUnit->Dispose();
    }
    _adUnit = std::move(unit);
    // Listening starts before loading, so an immediate result is heard.
    _adUnit->AddListener(*this);
    StartLoading();
}

void AdsManager::StartLoading() {
    if (_adUnit && !_adUnit->IsLoaded()) _adUnit->Load();
}

// Asking also starts a load when none is ready. The second check catches an advert that is
// available at once; otherwise this request fails, but a later one may find the advert loaded.
bool AdsManager::IsAdReadyToShow() {
    if (!_adUnit) return false;
    if (!_adUnit->IsLoaded()) StartLoading();
    return _adUnit && _adUnit->IsLoaded();
}

platform::Observable<AdsResultType> AdsManager::ShowAd() {
    return platform::Observable<AdsResultType>::Create([](const platform::Observer<AdsResultType>& o) {
        auto* manager = AdsManager::instance();
        if (!manager || !manager->IsAdReadyToShow()) {
            o.OnNext(AdsResultType::ERROR_NOT_READY);
            o.OnCompleted();
            return platform::Disposable();
        }
        // Cleared before Show, so an outcome left by the previous advert cannot end this wait and
        // an event raised during Show is kept.
        manager->_recentAdResult = AdResult::NONE;
        manager->_adUnit->Show();
        // The manager and observer are parameters, not captures: a coroutine copies its parameters
        // into its frame, while captures would vanish with this local lambda.
        auto wait = [](AdsManager* self, platform::Observer<AdsResultType> observer) -> platform::Routine {
            platform::WaitUntil decided{[self] { return self->_recentAdResult != AdResult::NONE; }};
            co_await decided;
            switch (self->_recentAdResult) {
                case AdResult::USER_REWARDED: observer.OnNext(AdsResultType::FINISHED); break;
                case AdResult::FAILED_SKIPPED: observer.OnNext(AdsResultType::SKIPPED); break;
                default: observer.OnNext(AdsResultType::ERROR_FAILED); break;
            }
            observer.OnCompleted();
        };
        auto handle = manager->StartRoutine(wait(manager, o));
        auto owner = manager->RefAs<AdsManager>();
        // Unsubscribing stops the waiting routine, not the advert on screen.
        return platform::Disposable([owner, handle] {
            if (owner) owner->StopRoutine(handle);
        });
    });
}

void AdsManager::OnLoaded() { LogInfo("Ad loaded."); }

// At most one retry is pending: a new failure cancels the earlier timer and starts the one-second
// delay again.
void AdsManager::OnFailedLoad(const std::string& error) {
    LogError("Ad failed to load. Retrying to load...\nError:\n" + error);
    _loadRetry.Dispose();
    _loadRetry = platform::Engine::Current().timers().Schedule(kLoadRetrySeconds, [this] { StartLoading(); });
    _loadRetry.AddTo(*this);
}

void AdsManager::OnShowed() { LogInfo("Ad shown successfully."); }

void AdsManager::OnUserRewarded() {
    LogInfo("Ad has rewarded user.");
    _recentAdResult = AdResult::USER_REWARDED;
}

// After a reward the outcome is already USER_REWARDED and the close leaves it, giving FINISHED. A
// close with nothing recorded becomes FAILED_SKIPPED, giving SKIPPED.
void AdsManager::OnClosed() {
    LogInfo("Ad is closed. Loading next ad...");
    // Only a recorded reward makes the close a reward; a failed show stays a failure.
    if (_recentAdResult == AdResult::NONE) _recentAdResult = AdResult::FAILED_SKIPPED;
    StartLoading();
}

// FAILED reaches the subscriber as ERROR_FAILED through the default case in ShowAd.
void AdsManager::OnFailedShow(const std::string& error) {
    LogError("Ad failed to show. error: " + error);
    _recentAdResult = AdResult::FAILED;
    StartLoading();
}

void IronSourceLifecycleManager::OnApplicationPause(bool paused) { platform::AdMediation::Get().OnApplicationPause(paused); }

}  // namespace game
