// The advertising SDKs that start-up initialises: the rewarded-video ad SDK, whose completion
// callback reports each network adapter's state and may come on any thread, and the mediation SDK,
// started with the platform's app key and never awaited. The desktop has no ad networks: the SDK
// completes at once with no adapters and the mediation only records its key. Tests hold the
// completion and release it when they like, from any thread.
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

inline RewardedAdSdk& RewardedAdSdk::Get() { return PlatformService<RewardedAdSdk, DesktopRewardedAdSdk>(); }
inline AdMediation& AdMediation::Get() { return PlatformService<AdMediation, RecordingAdMediation>(); }

}  // namespace platform
