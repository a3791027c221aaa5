/*
 * Keeps the rate-us state in one process-wide object and the last shown day in the preferences.
 * The dialog's caller first loads the reward, then asks whether the dialog may show, and stores
 * the day once it does. That stored text is later compared with today's, so both must come from
 * TodayShortDate.
 */
#include "lobby/apprate/AppRateDialogDataSource.h"

#include <cstdio>
#include <memory>

#include "foundation/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/Device.h"
#include "platform/services/Preferences.h"
#include "server/rest/RestClient.h"

namespace game {

namespace {

struct State {
    int sceneEntersCounter = 0;
    std::optional<Reward> appRateReward;
    bool collectingData = false;
};

State& Data() {
    static State state;
    return state;
}

platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }

}  // namespace

platform::Observable<Reward> AppRateDialogDataSource::LoadAppRateReward() {
    // Nothing is requested until someone subscribes. The reward is stored before it is passed on,
    // so a subscriber already finds it in AppRateReward.
    return platform::Observable<Reward>::Defer([] { return RestClient::AppRate().GetAppRateReward(); })
        .Do([](const Reward& reward) { Data().appRateReward = reward; })
        .WhileRunning([] { Data().collectingData = true; }, [] { Data().collectingData = false; });
}

bool AppRateDialogDataSource::CheckRateUsDialogPopupAvailable(int sceneEntersTreshold) {
    // The count rises before the tests and also when the answer is no, so ask once per entry. With
    // a threshold of 3 the first two calls return false, and the third returns true if the stored
    // day is not today.
    ++Data().sceneEntersCounter;
    return Prefs().GetString(DATE_KEY) != TodayShortDate() && Data().sceneEntersCounter >= sceneEntersTreshold;
}

void AppRateDialogDataSource::SetLastRateUsDialogDatePopup() { Prefs().SetString(DATE_KEY, TodayShortDate()); }

platform::Observable<CollectRewardResponse> AppRateDialogDataSource::RateApp(const AppRateRequest& request) {
    return RestClient::AppRate().RateAppRequest(request);
}

const std::optional<Reward>& AppRateDialogDataSource::AppRateReward() { return Data().appRateReward; }
bool AppRateDialogDataSource::CollectingData() { return Data().collectingData; }

std::string AppRateDialogDataSource::TodayShortDate() {
    const auto now = platform::Engine::Current().Service<platform::Device>().UtcNowMillis();
    const auto date = DateTime::FromUnixMilliseconds(now);
    const auto& culture = platform::CultureInfo::CurrentCulture().Name();
    char text[32];
    // The US form must be tested before the "en-" prefix, which "en-US" also matches. For 5 March
    // 2026 the branches give 3/5/2026 for en-US, 05/03/2026 for en-GB, 03/05/2026 for an empty
    // culture name and 05.03.2026 for the rest.
    if (culture == "en-US" || culture == "en")
        std::snprintf(text, sizeof text, "%d/%d/%04d", date.month, date.day, date.year);
    else if (culture.rfind("en-", 0) == 0)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    else if (culture.empty())
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

// Clears only the state in memory; the day in the preferences remains.
void AppRateDialogDataSource::Reset() { Data() = State{}; }

}  // namespace game
