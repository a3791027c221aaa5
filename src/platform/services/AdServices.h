// The advertising SDKs: the rewarded-video ad SDK that start-up initialises (its completion callback
// reports each network adapter's state and may come on any thread), AdMob's rewarded adverts, and
// the mediation SDK (started with the platform's app key, with its rewarded video and the app's
// pause and resume passed to it). Advert events reach their handlers on the main thread.
//
// The desktop has sandbox networks: the ad SDK completes at once with no adapters; an AdMob advert
// loads on the next frame, and a shown advert of either network rewards the player and closes after
// 5 s of game time. Tests script every outcome instead (ScriptedAdMob, ScriptedAdMediation).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/services/PlatformService.h"

namespace platform {

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

class RewardedAdSdk {
public:
    using InitCallback = std::function<void(const std::vector<AdapterStatus>&)>;
    virtual ~RewardedAdSdk() = default;
    virtual void Initialize(InitCallback onInitialized) = 0;

    static RewardedAdSdk& Get();
};

class DesktopRewardedAdSdk final : public RewardedAdSdk {
public:
    explicit DesktopRewardedAdSdk(Engine&) {}
    void Initialize(InitCallback onInitialized) override;
};

class ScriptedRewardedAdSdk final : public RewardedAdSdk {
public:
    void Initialize(InitCallback onInitialized) override;
    // Calls the held completion (on the caller's thread) with these adapters; false when none is held.
    bool Complete(const std::vector<AdapterStatus>& adapters);
    int initializations() const;

private:
    mutable std::mutex mutex_;
    InitCallback pending_;
    int initializations_ = 0;
};

// ---- AdMob ----------------------------------------------------------------------------------------

// One AdMob rewarded advert for a unit id: loaded once with a default request, shown once. After
// Destroy it raises no event.
class AdMobRewardedAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> userEarnedReward;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
    };
    virtual ~AdMobRewardedAd() = default;
    virtual void SetEvents(Events events) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class AdMobAds {
public:
    virtual ~AdMobAds() = default;
    // May throw (a unit id the SDK refuses, the SDK not ready).
    virtual std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    static AdMobAds& Get();
};

// ---- Mediation ------------------------------------------------------------------------------------

class AdMediation {
public:
    struct RewardedVideoEvents {
        std::function<void(const std::string& adUnit)> opened;
        std::function<void(const std::string& adUnit)> closed;
        std::function<void(const std::string& error)> showFailed;
        std::function<void()> rewarded;
    };
    virtual ~AdMediation() = default;
    virtual void Init(const std::string& appKey) = 0;
    // Follows the rewarded video's events until the id is removed.
    virtual std::uint64_t AddRewardedVideoListener(RewardedVideoEvents events) = 0;
    virtual void RemoveRewardedVideoListener(std::uint64_t id) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    static AdMediation& Get();

protected:
    // For implementations: every listener's handler of one event, in the order they were added.
    template <class Fn>
    void ForEachListener(Fn fn) {
        const auto copy = listeners_;
        for (const auto& [id, events] : copy) fn(events);
    }
    std::uint64_t Add(RewardedVideoEvents events);
    void Remove(std::uint64_t id);

private:
    std::vector<std::pair<std::uint64_t, RewardedVideoEvents>> listeners_;
    std::uint64_t nextListener_ = 1;
};

// ---- Desktop sandbox ------------------------------------------------------------------------------

// How long a sandbox advert plays before it rewards the player and closes, in game time.
inline constexpr double kSandboxAdvertSeconds = 5.0;

class SandboxAdMob final : public AdMobAds {
public:
    explicit SandboxAdMob(Engine& engine) : engine_(engine) {}
    std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    Engine& engine_;
};

class SandboxAdMediation final : public AdMediation {
public:
    SandboxAdMediation() = default;
    explicit SandboxAdMediation(Engine& engine) : engine_(&engine) {}
    void Init(const std::string& appKey) override;
    std::uint64_t AddRewardedVideoListener(RewardedVideoEvents events) override { return Add(std::move(events)); }
    void RemoveRewardedVideoListener(std::uint64_t id) override { Remove(id); }
    bool IsRewardedVideoAvailable() override { return !playing_; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override;

    std::vector<std::string> appKeys;
    int pauses = 0;
    int resumes = 0;

private:
    Engine* engine_ = nullptr;
    bool playing_ = false;
    Disposable timer_;
};

// ---- Test doubles ---------------------------------------------------------------------------------

// What a scripted advert does when it is loaded or shown; Hold waits for the test to call the events.
enum class ScriptedLoad { Loaded, FailToLoad, Hold };
enum class ScriptedShow { RewardThenClose, CloseWithoutReward, FailToShow, FailToShowThenClose, Hold };

class ScriptedAdMobRewardedAd final : public AdMobRewardedAd {
public:
    ScriptedAdMobRewardedAd(std::string unitId, ScriptedLoad load, ScriptedShow show)
        : unitId(std::move(unitId)), load_(load), show_(show) {}
    void SetEvents(Events events) override { events_ = std::move(events); }
    void LoadAd() override;
    bool IsLoaded() const override { return loaded_ && !destroyed; }
    void Show() override;
    void Destroy() override { destroyed = true; }

    // The events, raised by hand (nothing once destroyed).
    void Loaded();
    void FailLoad(const std::string& error);
    void Open();
    void Reward();
    void Close();
    void FailShow(const std::string& error);

    const std::string unitId;
    int loads = 0;
    int shows = 0;
    bool destroyed = false;

private:
    Events events_;
    ScriptedLoad load_;
    ScriptedShow show_;
    bool loaded_ = false;
};

class ScriptedAdMob final : public AdMobAds {
public:
    std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    // What each new advert does, oldest first; when empty, load and show as the defaults say.
    std::deque<ScriptedLoad> loads;
    ScriptedLoad defaultLoad = ScriptedLoad::Loaded;
    ScriptedShow show = ScriptedShow::RewardThenClose;
    // Creating an advert throws this text when set.
    std::string createError;
    std::vector<std::shared_ptr<ScriptedAdMobRewardedAd>> ads;
};

class ScriptedAdMediation final : public AdMediation {
public:
    void Init(const std::string& appKey) override { appKeys.push_back(appKey); }
    std::uint64_t AddRewardedVideoListener(RewardedVideoEvents events) override { return Add(std::move(events)); }
    void RemoveRewardedVideoListener(std::uint64_t id) override { Remove(id); }
    bool IsRewardedVideoAvailable() override { return available; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }

    // The events, raised by hand for every listener.
    void Open(const std::string& adUnit = "video");
    void Reward();
    void Close(const std::string& adUnit = "video");
    void FailShow(const std::string& error);

    bool available = true;
    ScriptedShow show = ScriptedShow::Hold;
    std::vector<std::string> appKeys;
    std::vector<std::string> shownPlacements;
    int pauses = 0;
    int resumes = 0;
};

inline RewardedAdSdk& RewardedAdSdk::Get() { return PlatformService<RewardedAdSdk, DesktopRewardedAdSdk>(); }
inline AdMobAds& AdMobAds::Get() { return PlatformService<AdMobAds, SandboxAdMob>(); }
inline AdMediation& AdMediation::Get() { return PlatformService<AdMediation, SandboxAdMediation>(); }

}  // namespace platform
