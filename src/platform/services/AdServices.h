// The advertising SDKs that start-up initialises: the rewarded-video ad SDK, whose completion
// callback reports each network adapter's state and may come on any thread, and the mediation SDK,
// started with the platform's app key and never awaited. The desktop has no ad networks: the SDK
// completes at once with no adapters and the mediation only records its key. Tests hold the
// completion and release it when they like, from any thread. Showing a rewarded advert goes through
// RewardedAdPlayer: the desktop has none ready, and tests script each answer.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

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

class AdMediation {
public:
    virtual ~AdMediation() = default;
    virtual void Init(const std::string& appKey) = 0;

    static AdMediation& Get();
};

// The desktop and test mediation alike: records the keys it was started with.
class RecordingAdMediation final : public AdMediation {
public:
    RecordingAdMediation() = default;
    explicit RecordingAdMediation(Engine&) {}
    void Init(const std::string& appKey) override;
    std::vector<std::string> appKeys;
};

// How one rewarded advert ended: watched to the end, skipped with an ad coupon (FINISHED with
// adSkipped), cancelled by the player, none ready, or failed while showing.
enum class AdShowResult { FINISHED, SKIPPED, ERROR_NOT_READY, ERROR_FAILED };
struct AdShowOutcome {
    AdShowResult result = AdShowResult::ERROR_FAILED;
    bool adSkipped = false;
};

// Shows one rewarded advert for a placement and reports its end once, on the main thread.
class RewardedAdPlayer {
public:
    using Done = std::function<void(const AdShowOutcome&)>;
    virtual ~RewardedAdPlayer() = default;
    virtual void Show(const std::string& placement, Done done) = 0;

    static RewardedAdPlayer& Get();
};

// No ad network on the desktop: every request ends at once with ERROR_NOT_READY.
class DesktopRewardedAdPlayer final : public RewardedAdPlayer {
public:
    explicit DesktopRewardedAdPlayer(Engine&) {}
    void Show(const std::string& placement, Done done) override;
};

// Holds each request until the test answers it; main thread only.
class ScriptedRewardedAdPlayer final : public RewardedAdPlayer {
public:
    void Show(const std::string& placement, Done done) override;
    // Ends the oldest held request; false when none is held.
    bool Answer(const AdShowOutcome& outcome);
    std::vector<std::string> placements;

private:
    std::vector<Done> pending_;
};

inline RewardedAdSdk& RewardedAdSdk::Get() { return PlatformService<RewardedAdSdk, DesktopRewardedAdSdk>(); }
inline RewardedAdPlayer& RewardedAdPlayer::Get() {
    return PlatformService<RewardedAdPlayer, DesktopRewardedAdPlayer>();
}
inline AdMediation& AdMediation::Get() { return PlatformService<AdMediation, RecordingAdMediation>(); }

}  // namespace platform
