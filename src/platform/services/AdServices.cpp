#include "platform/services/AdServices.h"

#include "platform/services/Log.h"

namespace platform {

void DesktopRewardedAdSdk::Initialize(InitCallback onInitialized) {
    Log::Info("Rewarded ads: no ad networks on this platform");
    if (onInitialized) onInitialized({});
}

void ScriptedRewardedAdSdk::Initialize(InitCallback onInitialized) {
    std::lock_guard lock(mutex_);
    ++initializations_;
    pending_ = std::move(onInitialized);
}

bool ScriptedRewardedAdSdk::Complete(const std::vector<AdapterStatus>& adapters) {
    InitCallback callback;
    {
        std::lock_guard lock(mutex_);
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

void DesktopRewardedAdPlayer::Show(const std::string& placement, Done done) {
    Log::Info("Rewarded ads: no advert ready for " + placement);
    if (done) done(AdShowOutcome{AdShowResult::ERROR_NOT_READY, false});
}

void ScriptedRewardedAdPlayer::Show(const std::string& placement, Done done) {
    placements.push_back(placement);
    pending_.push_back(std::move(done));
}

bool ScriptedRewardedAdPlayer::Answer(const AdShowOutcome& outcome) {
    if (pending_.empty()) return false;
    auto done = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (done) done(outcome);
    return true;
}

void RecordingAdMediation::Init(const std::string& appKey) { appKeys.push_back(appKey); }

}  // namespace platform
