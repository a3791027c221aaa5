// The first scene's start-up chain, run once each time its scene loads: the platform services, the
// start-up information (shared state and server clock), the version gate, the promotion assets, the
// consent window and the purchase service, then GameData::IsInitialized, on which sign-in waits. All
// of it behind the loading screen; any failure ends in the critical error "CONNECTION_ERROR_MSG".
// A scene component beside the sign-in screen; the frame loop drives it. Main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Await.h"
#include "server/rest/InitialInfoWS.h"
#include "startup/init/GDPRController.h"

namespace game {

class GameInitializationController : public platform::Component {
public:
    static constexpr const char* LastCheckedRecommendedAppVersionKey = "last_checked_recommended_app_version";
    static constexpr const char* IosMediationAppKey = "b39a02e6f";
    static constexpr const char* OtherMediationAppKey = "c58b7a30e";
    static constexpr double DependencyRecheckSeconds = 1.0;

    // Set by the scene.
    platform::Ref<GDPRController> gdprWindowController;

    platform::Routine GameLoadingTask();
    platform::Routine InitializeServices();
    platform::Routine LoadServerInitialInfo();
    platform::Routine LoadAssetsData();

    void OnInitialInfoDownloadedSuccessfully(const StartInfo& info);
    static std::int32_t GetRecommenderAppVersion(const StartInfo& info);
    static bool IsUpdateRecommended(const StartInfo& info);
    static void OnUpdateButtonClicked();
    // The store's in-app update check (Android's store only): it starts an immediate update where the
    // store allows one, else a flexible one. The chain never runs it; everything it meets is logged.
    platform::Routine CheckForAppUpdates();

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine StartUpChain();
    void ShowUpdateRequiredDialog();
    void ShowUpdateAvailableDialog();

    platform::CompletionSource<bool> _gameVersionChecked;
};

}  // namespace game
