/*
 * Polls the partner event's state and publishes each answer to subscribers. Update drives the
 * timed loads through RequestStateUpdate, which guards against overlap, while a completed
 * integration reloads through UpdateState directly. Loads and the integration post share one busy
 * flag; reward claims have their own.
 */
#include "events/partner/VarnholdEventDataSource.h"

#include "foundation/ExceptionExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"

namespace game {

VarnholdWS& VarnholdEventDataSource::Ws() const { return endpoint ? *endpoint : RestClient::Varnhold(); }

double VarnholdEventDataSource::RealTime() { return static_cast<double>(platform::Time::realtimeSinceStartupMillis()) / 1000.0; }

void VarnholdEventDataSource::Update() {
    // _lastRefresh starts at -600, so the first frame already satisfies the test.
    if (RealTime() - _lastRefresh >= UpdateInterval) RequestStateUpdate();
}

void VarnholdEventDataSource::RequestStateUpdate() {
    if (_isUpdating.Value()) return;
    // The time is taken at the start, so a failed load waits the full interval before the next
    // timed try. A dropped request leaves it unchanged.
    _lastRefresh = RealTime();
    platform::Log::Info("[VarnholdEventDataSource]: Requesting state update");
    UpdateState();
}

void VarnholdEventDataSource::UpdateState() {
    _isUpdating.SetValue(true);
    auto self = RefAs<VarnholdEventDataSource>();
    Ws().GetState()
        .Finally([self] {
            if (self) self->_isUpdating.SetValue(false);
        })
        .Subscribe(
            [self](const VarnholdEventStateModel& state) {
                if (!self) return;
                self->_state.SetValueAndForceNotify(state);
                self->_isUpdating.SetValue(false);
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

void VarnholdEventDataSource::CompleteIntegration(const VarnholdIntegrationRequest& request) {
    _isUpdating.SetValue(true);
    auto self = RefAs<VarnholdEventDataSource>();
    Ws().CompleteIntegration(request)
        .Finally([self] {
            if (self) self->_isUpdating.SetValue(false);
        })
        .Subscribe(
            [self](platform::Unit) {
                // The busy flag is still raised at this point, so RequestStateUpdate would return
                // without loading.
                if (self) self->UpdateState();
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

platform::Observable<CollectRewardResponse> VarnholdEventDataSource::CollectQuestReward(std::int32_t questId) {
    if (_collecting) return platform::Observable<CollectRewardResponse>::Empty();
    // Raised at the call, before the caller subscribes; Finally lowers it when the stream ends,
    // whether the claim succeeded or failed.
    _collecting = true;
    auto self = RefAs<VarnholdEventDataSource>();
    return Ws().CollectQuestReward(questId).Finally([self] {
        if (self) self->_collecting = false;
    });
}

}  // namespace game
