// The phone store's in-app update: the store is asked what it knows of a newer build, and may then be
// told to start an immediate update (the store's screen over the game until it installs) or a
// flexible one (downloaded behind the game). Only Android's store offers it. The desktop has no
// store: after a short wait on the engine's clock it answers that no update is available. Tests
// script each answer. Answers come on the main thread, each stream one value then completion.
#pragma once

#include <vector>

#include "platform/rx/Observable.h"
#include "platform/services/PlatformService.h"

namespace platform {

enum class AppUpdateErrorCode { NoError, ErrorUnknown, ErrorApiNotAvailable, ErrorInvalidRequest, ErrorUpdateUnavailable, ErrorUpdateNotAllowed, ErrorDownloadNotPresent, ErrorInternalError };
enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class AppUpdateType { Immediate, Flexible };
// Where a started update has got to when its request ends.
enum class AppUpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
// "NoError", "UpdateNotAvailable", "Immediate", "Failed", ...
const char* ToString(AppUpdateErrorCode code);
const char* ToString(UpdateAvailability availability);
const char* ToString(AppUpdateType type);
const char* ToString(AppUpdateStatus status);

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Flexible;
    // The store may remove downloaded asset packs to make room for the update.
    bool allowAssetPackDeletion = false;
};

struct AppUpdateInfo {
    // NoError unless the store could not be asked; the rest means nothing then.
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    UpdateAvailability availability = UpdateAvailability::Unknown;
    bool immediateAllowed = false;
    bool flexibleAllowed = false;
    bool IsUpdateTypeAllowed(const AppUpdateOptions& options) const {
        return options.type == AppUpdateType::Immediate ? immediateAllowed : flexibleAllowed;
    }
};

class InAppUpdate {
public:
    virtual ~InAppUpdate() = default;
    virtual Observable<AppUpdateInfo> GetAppUpdateInfo() = 0;
    // The status the update has reached when the store ends the request.
    virtual Observable<AppUpdateStatus> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;

    static InAppUpdate& Get();
};

class DesktopInAppUpdate final : public InAppUpdate {
public:
    // How long the desktop "asks" before answering, in game seconds.
    static constexpr double AnswerSeconds = 0.5;
    explicit DesktopInAppUpdate(Engine&) {}
    Observable<AppUpdateInfo> GetAppUpdateInfo() override;
    Observable<AppUpdateStatus> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
};

class ScriptedInAppUpdate final : public InAppUpdate {
public:
    Observable<AppUpdateInfo> GetAppUpdateInfo() override;
    Observable<AppUpdateStatus> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;

    // The next frame's answers.
    AppUpdateInfo info;
    AppUpdateStatus startStatus = AppUpdateStatus::Installed;
    int infoRequests = 0;
    std::vector<AppUpdateOptions> started;
};

inline InAppUpdate& InAppUpdate::Get() { return PlatformService<InAppUpdate, DesktopInAppUpdate>(); }

}  // namespace platform
