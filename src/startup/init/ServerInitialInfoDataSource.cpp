/*
 * Requests the start-up information and hooks the copying into the stream itself, so subscribers
 * find GameData and the clock already updated when the answer reaches them. A failed request
 * brings no value, and the shared state then keeps what it had.
 */
#include "startup/init/ServerInitialInfoDataSource.h"

#include "foundation/GameData.h"
#include "foundation/time/AbsoluteTime.h"
#include "server/rest/RestClient.h"

namespace game {

platform::Observable<StartInfo> ServerInitialInfoDataSource::LoadInitialInfo() {
    return RestClient::InitialInfo().GetInitialInfo().Do([](const StartInfo& info) { OnInitialDataDownloaded(info); });
}

// Overwrites each field without comparing it with the old one, so a repeated answer simply
// replaces the earlier one. The result is the caller's own object, not a copy, and is valid only
// as long as that object.
const StartInfo& ServerInitialInfoDataSource::OnInitialDataDownloaded(const StartInfo& info) {
    GameData::ClubTournamentStarted() = info.clubTournamentStarted;
    GameData::ClubTournamentStartTime() = info.clubTournamentStartTime;
    GameData::ClubTournamentEndTime() = info.clubTournamentEndTime;
    GameData::EventRandomRewardStartTime() = info.eventRandomRewardStartTime;
    GameData::EventRandomRewardEndTime() = info.eventRandomRewardEndTime;
    GameData::SpinBoxMaxRewardDraws() = info.spinBoxMaxRewardDraws;
    GameData::SpinBoxMinSpinsToDrawReward() = info.spinBoxMinSpinsToDrawReward;
    GameData::SpinBoxId() = info.spinBoxId;
    GameData::MiniBoxId() = info.miniBoxId;
    GameData::GlobalExpMultiplier() = info.globalExpMultiplier;
    GameData::IsVarnholdIntegrationEnabled() = info.varnholdIntegrationFeatureFlag;
    AbsoluteTime::UpdateTimeReference(info.serverTime);
    return info;
}

}  // namespace game
