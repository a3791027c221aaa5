/*
 * Polls the start-up information in one endless routine, where each answer or failure sets a flag
 * that lets the loop go on to its next wait.
 */
#include "server/RuntimeDataRefreshController.h"

#include "foundation/GameData.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"

namespace game {

void RuntimeDataRefreshController::Start() { StartRoutine(RefreshLoop()); }

void RuntimeDataRefreshController::OnDestroy() { _request.Dispose(); }

platform::Routine RuntimeDataRefreshController::RefreshLoop() {
    for (;;) {
        // Waiting first means no request at start. At 60 seconds, an answer taking 2 puts requests
        // about 62 apart.
        co_await platform::WaitSeconds{static_cast<double>(refreshDataFrequencyInSeconds)};
        // Both flags are reset before subscribing; afterwards, an answer delivered during
        // Subscribe would be erased and the loop would wait forever.
        _runtimeDataLoaded = false;
        _runtimeDataFailed = false;
        _request.Set(RestClient::InitialInfo().GetInitialInfo().Subscribe(
            [this](const StartInfo& info) { OnRuntimeDataDownloaded(info); },
            [this](std::exception_ptr error) {
                // Each attempt was logged by the endpoint; this marks the refresh lost, and the next
                // one comes after the usual interval rather than never.
                platform::Log::Exception(error, "RuntimeDataRefreshController");
                _runtimeDataFailed = true;
            }));
        co_await platform::WaitUntil{[this] { return _runtimeDataLoaded || _runtimeDataFailed; }};
    }
}

void RuntimeDataRefreshController::OnRuntimeDataDownloaded(const StartInfo& info) {
    GameData::ClubTournamentStarted() = info.clubTournamentStarted;
    GameData::ClubTournamentEndTime() = info.clubTournamentEndTime;
    GameData::ClubTournamentStartTime() = info.clubTournamentStartTime;
    GameData::GlobalExpMultiplier() = info.globalExpMultiplier;
    GameData::IsVarnholdIntegrationEnabled() = info.varnholdIntegrationFeatureFlag;
    _runtimeDataLoaded = true;
    // Fired last, so listeners read the new values.
    _onRuntimeDataRefreshed.OnNext(platform::Unit{});
}

}  // namespace game
