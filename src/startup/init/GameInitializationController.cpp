/*
 * Runs start-up as one coroutine whose steps are awaited strictly in turn, so each can rely on
 * what the earlier ones left behind. Steps that throw are not handled where they stand: the
 * exception travels up to StartUpChain, the one place that tells the player. The version check is
 * a gate built on _gameVersionChecked, completed either straight from the downloaded information
 * or later by the skip button of a dialog. While the gate is open to neither, the chain simply
 * stays suspended.
 */
#include "startup/init/GameInitializationController.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/analytics/GameAnalytics.h"
#include "foundation/format/CultureUtil.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/AdServices.h"
#include "platform/services/AppDependencies.h"
#include "platform/services/AppState.h"
#include "platform/services/Browser.h"
#include "platform/services/Culture.h"
#include "platform/services/GameServicesPlatform.h"
#include "platform/services/InAppUpdate.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "startup/common/StartupSettings.h"
#include "startup/init/PromotionAssets.h"
#include "startup/init/PurchasingStart.h"
#include "startup/init/ServerInitialInfoDataSource.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

namespace {
using platform::RuntimePlatform;

RuntimePlatform CurrentPlatform() { return platform::Engine::Current().Service<platform::AppState>().platform(); }
platform::Preferences& Prefs() { return platform::Engine::Current().Service<platform::Preferences>(); }
bool IsEditorLike(RuntimePlatform p) { return p == RuntimePlatform::Editor || p == RuntimePlatform::Desktop; }
}  // namespace

// Clears the state of an earlier run before Start launches the chain: there is no user, and
// IsInitialized stays false until the last step of GameLoadingTask.
void GameInitializationController::Awake() {
    // The frame-rate and multi-touch settings of the phone have no counterpart on this engine.
    GameData::User() = nullptr;
    GameData::WasProperlyLaunched() = true;
    GameData::IsInitialized() = false;
    platform::CultureInfo::SetCurrentCulture(CultureUtil::GetCurrentCultureInfo());
}

void GameInitializationController::Start() { StartRoutine(StartUpChain()); }

platform::Routine GameInitializationController::StartUpChain() {
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
    std::exception_ptr failure;
    try {
        co_await GameLoadingTask();
    } catch (...) {
        // The handler only keeps the exception; logging and the dialog follow once it has been
        // left.
        failure = std::current_exception();
    }
    if (failure) {
        ExceptionExtensions::LogException(failure);
        DialogsSpawner::ShowCriticalError(I18n::Get("CONNECTION_ERROR_MSG"));
    }
}

platform::Routine GameInitializationController::GameLoadingTask() {
    co_await InitializeServices();
    co_await LoadServerInitialInfo();
    // The result may already be set here, since LoadServerInitialInfo completes the gate itself
    // when no dialog is needed; the await then has nothing left to wait for.
    auto versionChecked = _gameVersionChecked.Task();
    co_await versionChecked;
    co_await LoadAssetsData();
    if (gdprWindowController) co_await gdprWindowController->TryToShowGDPRWindow();
    PurchasingStart::Initialize();
    // Set only after every step above has finished, because other code takes it as the sign that
    // start-up is complete. A failure or a closed gate leaves it false.
    GameData::IsInitialized() = true;
    GameAnalytics::LogEvent("game_loaded");
}

// Brings the services up in order. A failing game services start is logged and passed over, while
// the dependency check and the ad SDK hold the chain until they answer.
platform::Routine GameInitializationController::InitializeServices() {
    try {
        const auto state = platform::GameServicesPlatform::Get().Start();
        platform::Log::Info(std::string("Game services start task: ") + platform::ToString(state));
    } catch (...) {
        platform::Log::Exception(std::current_exception(), "GameServicesPlatform");
    }

    // Awaiters are named locals throughout: GCC 12 mishandles temporaries that own resources inside
    // a co_await expression.
    auto firstCheck = platform::Await(platform::AppDependencies::Get().CheckAndFixDependencies());
    auto status = co_await firstCheck;
    // There is no limit on the attempts: start-up remains in this loop, pausing
    // DependencyRecheckSeconds between checks, until the status is Available.
    while (status != platform::DependencyStatus::Available) {
        platform::Log::Error(std::string("Could not resolve all dependencies: ") + platform::ToString(status));
        co_await platform::WaitSeconds{DependencyRecheckSeconds};
        platform::Log::Info("Retrying the dependency check");
        auto check = platform::Await(platform::AppDependencies::Get().CheckAndFixDependencies());
        status = co_await check;
    }
    platform::Log::Info("Dependencies available");

    // The ad SDK may answer on its own thread: the callback only logs and raises the flag.
    auto adsReady = std::make_shared<std::atomic<bool>>(false);
    // The flag is shared between the callback and the wait, so it lives as long as either needs
    // it, and it is atomic because they may run on different threads. It is raised even when some
    // adapters report not ready: one missing ad network must not block the game.
    platform::RewardedAdSdk::Get().Initialize([adsReady](const std::vector<platform::AdapterStatus>& adapters) {
        for (const auto& adapter : adapters)
            platform::Log::Info("Ad adapter " + adapter.name + ": " + (adapter.ready ? "ready" : "not ready") +
                                (adapter.description.empty() ? "" : " (" + adapter.description + ")"));
        adsReady->store(true);
    });
    platform::WaitUntil adsInitialized{[adsReady] { return adsReady->load(); }};
    co_await adsInitialized;

    // Mediation starts only after the ad SDK has reported back. Every platform other than the
    // iPhone uses the second key.
    platform::AdMediation::Get().Init(CurrentPlatform() == RuntimePlatform::IPhonePlayer ? IosMediationAppKey
                                                                                          : OtherMediationAppKey);
}

platform::Routine GameInitializationController::LoadServerInitialInfo() {
    auto request = platform::Await(ServerInitialInfoDataSource::LoadInitialInfo());
    auto info = co_await request;
    OnInitialInfoDownloadedSuccessfully(info);
}

platform::Routine GameInitializationController::LoadAssetsData() {
    // The loader's failure ends start-up in the critical error; waiting for a completion that never
    // comes would leave the player on the loading screen for good.
    struct Load {
        bool done = false;
        std::exception_ptr error;
    };
    auto load = std::make_shared<Load>();
    // The callbacks share ownership of the result instead of pointing into this coroutine. A
    // stream that finishes during Subscribe, as the built-in one can, has set its flag before the
    // wait begins and is not missed.
    auto subscription = PromotionAssets::LoadAdsData().Subscribe(
        [](float progress) { LoadingScreenManager::UpdateProgressBar(progress); },
        [load](std::exception_ptr e) { load->error = e; }, [load] { load->done = true; });
    platform::WaitUntil loaded{[load] { return load->done || load->error != nullptr; }};
    co_await loaded;
    subscription.Dispose();
    // Rethrown from the coroutine rather than from the stream's callback, so that it reaches the
    // handler in StartUpChain.
    if (load->error) std::rethrow_exception(load->error);
}

// Decides the version gate in three ways: too old for the server, nothing to recommend, or a
// recommendation the player may skip. Only the second completes the gate here.
void GameInitializationController::OnInitialInfoDownloadedSuccessfully(const StartInfo& info) {
    const auto v = GameData::VersionCode();
    if (v < info.requiredClientVersion) {
        platform::Log::Info("<color=red>Update Required, current version = " + std::to_string(v) +
                            ", required version = " + std::to_string(info.requiredClientVersion) + " </color>");
        ShowUpdateRequiredDialog();
        // The loading screen would cover the dialog. Returning without completing the gate keeps
        // the chain suspended for good: with version 100 and 105 required, the player can only go
        // to the store.
        LoadingScreenManager::HideLoadingScreen();
        return;
    }
    const auto r = GetRecommenderAppVersion(info);
    // A recommendation is offered once per version number. With version 100, 110 recommended and
    // nothing stored, the dialog appears and 110 is stored; the next run finds 110 equal to 110
    // and passes, until the server recommends, say, 120.
    if (r == Prefs().GetInt(LastCheckedRecommendedAppVersionKey, 0) || !IsUpdateRecommended(info)) {
        _gameVersionChecked.TrySetResult(true);
        return;
    }
    ShowUpdateAvailableDialog();
    // Stored as soon as the dialog is shown, not when it is answered, so leaving for the store
    // also counts as having been asked.
    Prefs().SetInt(LastCheckedRecommendedAppVersionKey, r);
    Prefs().Save();
    LoadingScreenManager::HideLoadingScreen();
}

// Platforms without a store version of their own take the higher number: Android 120 and iOS 118
// give 120. That matches IsUpdateRecommended, where either number can trigger the offer.
std::int32_t GameInitializationController::GetRecommenderAppVersion(const StartInfo& info) {
    switch (CurrentPlatform()) {
        case RuntimePlatform::IPhonePlayer: return info.recommendedIOSVersion;
        case RuntimePlatform::Android: return info.recommendedAndroidVersion;
        default: return std::max(info.recommendedAndroidVersion, info.recommendedIOSVersion);
    }
}

// Editor and desktop are tested against both stores, phones only against their own. With version
// 119, Android 120 and iOS 118, the answer is true on Android and desktop but false on an iPhone.
// Equal versions need no update.
bool GameInitializationController::IsUpdateRecommended(const StartInfo& info) {
    const auto p = CurrentPlatform();
    const auto v = GameData::VersionCode();
    return ((p == RuntimePlatform::Android || IsEditorLike(p)) && v < info.recommendedAndroidVersion) ||
           ((p == RuntimePlatform::IPhonePlayer || IsEditorLike(p)) && v < info.recommendedIOSVersion);
}

void GameInitializationController::OnUpdateButtonClicked() {
    platform::Engine::Current().Service<platform::Browser>().OpenURL(
        CurrentPlatform() == RuntimePlatform::IPhonePlayer ? StartupSettings::AppStorePageUrl
                                                           : StartupSettings::GooglePlayPageUrl);
}

// Catches everything itself, so a failing update check cannot break whoever awaits it.
platform::Routine GameInitializationController::CheckForAppUpdates() {
    using namespace platform;
    try {
        Log::Info("Checking for app updates");
        auto infoRequest = Await(InAppUpdate::Get().GetAppUpdateInfo());
        const AppUpdateInfo info = co_await infoRequest;
        if (info.error != AppUpdateErrorCode::NoError) {
            Log::Error(std::string("App update information failed: ") + ToString(info.error));
            co_return;
        }
        if (info.availability != UpdateAvailability::UpdateAvailable) {
            Log::Error(std::string("No app update available: ") + ToString(info.availability));
            co_return;
        }
        AppUpdateOptions options{AppUpdateType::Immediate, true};
        // Immediate is the first choice; the fallback to flexible is made without asking whether
        // that type is allowed.
        if (!info.IsUpdateTypeAllowed(options)) options.type = AppUpdateType::Flexible;
        Log::Info(std::string("Starting the ") + (options.type == AppUpdateType::Immediate ? "immediate" : "flexible") +
                  " app update");
        auto start = Await(InAppUpdate::Get().StartUpdate(info, options));
        const AppUpdateStatus status = co_await start;
        Log::Error(std::string("App update request ended: ") + ToString(status));
    } catch (...) {
        Log::Exception(std::current_exception(), "CheckForAppUpdates");
    }
}

// Offers no way past it: there is no close button, and the update button opens the store page
// while the dialog stays, ready for the player's return.
void GameInitializationController::ShowUpdateRequiredDialog() {
    DialogBuilder(I18n::Get("UPDATE_REQUIRED"), I18n::Get("APPLICATION_UPDATE_TEXT"), false)
        .Simple([] { OnUpdateButtonClicked(); }, I18n::Get("UPDATE"))
        .ShowCloseButton(false)
        .CloseWindowOnAnyButtonClick(false)
        .Show();
}

void GameInitializationController::ShowUpdateAvailableDialog() {
    // The skip handler completes the gate through its own copy of the completion source and so
    // does not capture the controller.
    auto versionChecked = _gameVersionChecked;
    // The handler needs the dialog that Show returns, but has to be built before Show runs. The
    // shared slot is captured empty and filled by the assignment.
    auto dialog = std::make_shared<platform::Ref<DialogWindow>>();
    *dialog = DialogBuilder(I18n::Get("UPDATE_AVAILABLE"), I18n::Get("APPLICATION_UPDATE_TEXT"), false)
                  .Alert([] { OnUpdateButtonClicked(); },
                         [versionChecked, dialog] {
                             versionChecked.TrySetResult(true);
                             // Brings back the loading screen that was hidden for the dialog,
                             // since the remaining steps run behind it.
                             LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, false);
                             // Closed by hand because button clicks do not close this dialog.
                             // After a tap on update it therefore stays open, and the player can
                             // still skip.
                             if (*dialog) (*dialog)->CloseWindow();
                         },
                         I18n::Get("UPDATE"), I18n::Get("SKIP"))
                  .ShowCloseButton(false)
                  .CloseWindowOnAnyButtonClick(false)
                  .Show();
}

}  // namespace game
