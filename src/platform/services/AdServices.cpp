/*
 * Implements the desktop and scripted advert services behind the shared interfaces. The sandbox
 * classes run on the engine's timers, so their adverts load and finish as frames advance, while
 * the scripted ones raise their events inside the load or show call, or when a test raises them by
 * hand. Both mediation classes reach their listeners through the base class's list, which is
 * copied for each event so that handlers may add or remove listeners.
 */
#include "platform/services/AdServices.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/TimerQueue.h"
#include "platform/services/Log.h"

namespace platform {

void DesktopRewardedAdSdk::Initialize(InitCallback onInitialized) {
    Log::Info("Rewarded ads: no ad networks on this platform");
    if (onInitialized) onInitialized({});
}

void ScriptedRewardedAdSdk::Initialize(InitCallback onInitialized) {
    std::lock_guard lock(mutex_);
    ++initializations_;
    // One callback is held at a time: initialising again before Complete replaces the earlier one,
    // which then never runs.
    pending_ = std::move(onInitialized);
}

bool ScriptedRewardedAdSdk::Complete(const std::vector<AdapterStatus>& adapters) {
    InitCallback callback;
    {
        std::lock_guard lock(mutex_);
        // Taking the callback out under the lock means it runs once, and a second Complete returns
        // false. The call itself happens after the lock is released, because the mutex is not
        // recursive and the callback may call back into this object.
        callback = std::exchange(pending_, nullptr);
    }
    if (!callback) return false;
    callback(adapters);
    return true;
}

int ScriptedRewardedAdSdk::initializations() const {
    std::lock_guard lock(mutex_);
    return initializations_;
}

std::uint64_t AdMediation::Add(RewardedVideoEvents events) {
    const auto id = nextListener_++;
    listeners_.emplace_back(id, std::move(events));
    return id;
}

void AdMediation::Remove(std::uint64_t id) {
    // An id that is unknown or already removed changes nothing, as ids are not reused.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// ---- Desktop sandbox ------------------------------------------------------------------------------

namespace {

// A sandbox AdMob advert: loads on the next frame, and once shown rewards and closes after the
// sandbox time. Each advert shows once.
class SandboxRewardedAd final : public AdMobRewardedAd {
public:
    explicit SandboxRewardedAd(Engine& engine) : engine_(engine) {}
    ~SandboxRewardedAd() override { Destroy(); }
    void SetEvents(Events events) override { events_ = std::move(events); }
    void LoadAd() override {
        // A set timer means a load is pending or the advert is playing; either way another load
        // request is ignored.
        if (destroyed_ || loaded_ || timer_) return;
        timer_ = engine_.timers().Schedule(0, [this] {
            // Cleared before the handler runs, since LoadAd and Destroy both look at the timer.
            timer_ = {};
            loaded_ = true;
            if (events_.loaded) events_.loaded();
        });
    }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override {
        if (!IsLoaded()) {
            if (events_.failedToShow) events_.failedToShow("the advert is not loaded");
            return;
        }
        // From here a second Show reports failedToShow instead of starting another timer.
        loaded_ = false;
        Log::Info("Sandbox advert (AdMob) playing");
        if (events_.opening) events_.opening();
        timer_ = engine_.timers().Schedule(kSandboxAdvertSeconds, [this] {
            timer_ = {};
            if (events_.userEarnedReward) events_.userEarnedReward();
            if (events_.closed) events_.closed();
        });
    }
    // Disposing the timer cancels a pending load or the end of a playing advert. Its actions hold
    // a bare pointer to this object, which is why the destructor comes through here too. Emptying
    // the handlers also releases whatever they captured.
    void Destroy() override {
        destroyed_ = true;
        timer_.Dispose();
        events_ = {};
    }

private:
    Engine& engine_;
    Events events_;
    Disposable timer_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

}  // namespace

std::shared_ptr<AdMobRewardedAd> SandboxAdMob::CreateRewardedAd(const std::string&) {
    return std::make_shared<SandboxRewardedAd>(engine_);
}

void SandboxAdMediation::Init(const std::string& appKey) { appKeys.push_back(appKey); }

void SandboxAdMediation::ShowRewardedVideo(const std::string& placement) {
    // Without an engine there is no clock to end the advert, so a default-constructed mediation
    // always reports failure. While one advert plays, another request fails the same way, and
    // every listener hears it, not just the caller's.
    if (playing_ || !engine_) {
        ForEachListener([](const RewardedVideoEvents& e) {
            if (e.showFailed) e.showFailed("no rewarded video available");
        });
        return;
    }
    playing_ = true;
    Log::Info("Sandbox advert (mediation) playing");
    ForEachListener([placement](const RewardedVideoEvents& e) {
        if (e.opened) e.opened(placement);
    });
    timer_ = engine_->timers().Schedule(kSandboxAdvertSeconds, [this, placement] {
        // Reset before the events, so a listener asking for availability from its handler is told
        // yes. All listeners get the reward before any gets the close: with A and B the order is A
        // rewarded, B rewarded, A closed, B closed.
        playing_ = false;
        ForEachListener([](const RewardedVideoEvents& e) {
            if (e.rewarded) e.rewarded();
        });
        ForEachListener([placement](const RewardedVideoEvents& e) {
            if (e.closed) e.closed(placement);
        });
    });
}

// Both counters are ints, so the conditional names the counter itself and the increment lands on
// it.
void SandboxAdMediation::OnApplicationPause(bool paused) { ++(paused ? pauses : resumes); }

// ---- Test doubles ---------------------------------------------------------------------------------

void ScriptedAdMobRewardedAd::LoadAd() {
    // Calls are counted even after destruction. The outcome arrives before LoadAd returns, so
    // handlers must be set beforehand; Hold raises nothing.
    ++loads;
    if (destroyed) return;
    if (load_ == ScriptedLoad::Loaded) Loaded();
    if (load_ == ScriptedLoad::FailToLoad) FailLoad("no fill");
}

void ScriptedAdMobRewardedAd::Show() {
    ++shows;
    if (destroyed) return;
    // Unlike the sandbox, this plays the script without checking that the advert was loaded.
    loaded_ = false;
    switch (show_) {
        case ScriptedShow::RewardThenClose:
            Open();
            // Each step checks the destroyed flag again, so a handler that destroys the advert on
            // its reward prevents the close event.
            Reward();
            Close();
            break;
        case ScriptedShow::CloseWithoutReward:
            Open();
            Close();
            break;
        case ScriptedShow::FailToShow: FailShow("show failed"); break;
        case ScriptedShow::FailToShowThenClose:
            FailShow("show failed");
            Close();
            break;
        case ScriptedShow::Hold: Open(); break;
    }
}

void ScriptedAdMobRewardedAd::Loaded() {
    if (destroyed) return;
    loaded_ = true;
    if (events_.loaded) events_.loaded();
}
void ScriptedAdMobRewardedAd::FailLoad(const std::string& error) {
    if (!destroyed && events_.failedToLoad) events_.failedToLoad(error);
}
void ScriptedAdMobRewardedAd::Open() {
    if (!destroyed && events_.opening) events_.opening();
}
void ScriptedAdMobRewardedAd::Reward() {
    if (!destroyed && events_.userEarnedReward) events_.userEarnedReward();
}
void ScriptedAdMobRewardedAd::Close() {
    if (!destroyed && events_.closed) events_.closed();
}
void ScriptedAdMobRewardedAd::FailShow(const std::string& error) {
    if (!destroyed && events_.failedToShow) events_.failedToShow(error);
}

std::shared_ptr<AdMobRewardedAd> ScriptedAdMob::CreateRewardedAd(const std::string& adUnitId) {
    // Thrown before the queue is touched, so a refused creation uses up no scripted load.
    if (!createError.empty()) throw std::runtime_error(createError);
    auto load = defaultLoad;
    if (!loads.empty()) {
        // With one queued FailToLoad and a default of Loaded, the first advert fails and the
        // second loads.
        load = loads.front();
        loads.pop_front();
    }
    // The show script is copied into the advert here; changing it later affects only adverts
    // created afterwards.
    auto ad = std::make_shared<ScriptedAdMobRewardedAd>(adUnitId, load, show);
    ads.push_back(ad);
    return ad;
}

void ScriptedAdMediation::ShowRewardedVideo(const std::string& placement) {
    shownPlacements.push_back(placement);
    // Read at every call, so a test can change the outcome between two shows of the same
    // mediation.
    switch (show) {
        case ScriptedShow::RewardThenClose:
            Open(placement);
            Reward();
            Close(placement);
            break;
        case ScriptedShow::CloseWithoutReward:
            Open(placement);
            Close(placement);
            break;
        case ScriptedShow::FailToShow: FailShow("show failed"); break;
        case ScriptedShow::FailToShowThenClose:
            // The close follows a failure with no opened event before it, so listeners meet a
            // close for an advert that never started.
            FailShow("show failed");
            Close(placement);
            break;
        case ScriptedShow::Hold: Open(placement); break;
    }
}

void ScriptedAdMediation::Open(const std::string& adUnit) {
    ForEachListener([&](const RewardedVideoEvents& e) {
        if (e.opened) e.opened(adUnit);
    });
}
void ScriptedAdMediation::Reward() {
    ForEachListener([](const RewardedVideoEvents& e) {
        if (e.rewarded) e.rewarded();
    });
}
void ScriptedAdMediation::Close(const std::string& adUnit) {
    ForEachListener([&](const RewardedVideoEvents& e) {
        if (e.closed) e.closed(adUnit);
    });
}
void ScriptedAdMediation::FailShow(const std::string& error) {
    ForEachListener([&](const RewardedVideoEvents& e) {
        if (e.showFailed) e.showFailed(error);
    });
}

}  // namespace platform
