// The holder of the partner event's state: loads it on the first frame and then every 600 s of real
// time (a load asked while one runs is dropped), posts the partner link's request and reloads after
// it, and claims a partner quest's reward (a claim asked while one runs yields nothing). A failed
// load, post or claim is logged; the published state stays. Refreshes whether the partner feature is
// switched on or not. One instance, with the lobby's managers over the machines' scenes. Main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Singleton.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "server/rest/VarnholdWS.h"

namespace game {

class VarnholdEventDataSource : public Singleton<VarnholdEventDataSource> {
public:
    using State = std::optional<VarnholdEventStateModel>;
    static constexpr double UpdateInterval = 600.0;

    platform::ReadOnlyReactiveProperty<bool> IsUpdatingStateObservable() const { return _isUpdating.AsReadOnly(); }
    // The latest state, none before the first answer; every answer notifies, also an equal one.
    platform::ReadOnlyReactiveProperty<State> CurrentStateObservable() const { return _state.AsReadOnly(); }

    void RequestStateUpdate();
    void UpdateState();
    void CompleteIntegration(const VarnholdIntegrationRequest& request);
    // A stream that claims the quest's reward when subscribed; empty while another claim runs.
    platform::Observable<CollectRewardResponse> CollectQuestReward(std::int32_t questId);
    bool IsCollecting() const { return _collecting; }

    // The endpoint; the registry's when unset.
    VarnholdWS* endpoint = nullptr;

protected:
    void Update() override;

private:
    VarnholdWS& Ws() const;
    static double RealTime();

    platform::ReactiveProperty<bool> _isUpdating{false};
    platform::ReactiveProperty<State> _state;
    bool _collecting = false;
    double _lastRefresh = -UpdateInterval;
};

}  // namespace game
