// What the rate-us dialog keeps for the whole run: the reward of a rating (loaded once), whether it
// is being loaded, and the count of lobby entries that asked whether the dialog may show; and, across
// runs, the day it was last shown ("LAST_APP_RATE_WINDOW_POPUP", the device's date as the current
// culture writes a short date). Main thread only.
#pragma once

#include <optional>
#include <string>

#include "foundation/rewards/CollectRewardResponse.h"
#include "foundation/rewards/Reward.h"
#include "platform/rx/Observable.h"
#include "server/rest/AppRateWS.h"

namespace game {

class AppRateDialogDataSource {
public:
    AppRateDialogDataSource() = delete;

    static constexpr const char* DATE_KEY = "LAST_APP_RATE_WINDOW_POPUP";

    // Requests the reward (GET "/app/rate/reward", two attempts), keeping what arrives; CollectingData
    // is set while the request runs, however it ends.
    static platform::Observable<Reward> LoadAppRateReward();
    // Counts this lobby entry; true when the dialog was not shown today and this is at least the
    // threshold's entry of the run.
    static bool CheckRateUsDialogPopupAvailable(int sceneEntersTreshold);
    static void SetLastRateUsDialogDatePopup();
    static platform::Observable<CollectRewardResponse> RateApp(const AppRateRequest& request);

    static const std::optional<Reward>& AppRateReward();
    static bool CollectingData();
    // The device's date as the current culture's short date ("12/27/2026" in en-US).
    static std::string TodayShortDate();
    // A new run: no reward, no entries counted.
    static void Reset();
};

}  // namespace game
