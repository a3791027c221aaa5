/*
 * Puts the update enums into text and answers update requests without a store. Each answer is
 * fixed when the method is called and travels on a timer stream: the desktop's says that nothing
 * newer exists, the scripted one's is whatever its fields held at that moment.
 */
#include "platform/services/InAppUpdate.h"

#include "platform/rx/Scheduling.h"

namespace platform {

const char* ToString(AppUpdateErrorCode code) {
    switch (code) {
        case AppUpdateErrorCode::NoError: return "NoError";
        case AppUpdateErrorCode::ErrorUnknown: return "ErrorUnknown";
        case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
        case AppUpdateErrorCode::ErrorInvalidRequest: return "ErrorInvalidRequest";
        case AppUpdateErrorCode::ErrorUpdateUnavailable: return "ErrorUpdateUnavailable";
        case AppUpdateErrorCode::ErrorUpdateNotAllowed: return "ErrorUpdateNotAllowed";
        case AppUpdateErrorCode::ErrorDownloadNotPresent: return "ErrorDownloadNotPresent";
        case AppUpdateErrorCode::ErrorInternalError: return "ErrorInternalError";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

const char* ToString(UpdateAvailability availability) {
    switch (availability) {
        case UpdateAvailability::Unknown: return "Unknown";
        case UpdateAvailability::UpdateNotAvailable: return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable: return "UpdateAvailable";
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress: return "DeveloperTriggeredUpdateInProgress";
    }
    return "?";
}

const char* ToString(AppUpdateType type) { return type == AppUpdateType::Immediate ? "Immediate" : "Flexible"; }

const char* ToString(AppUpdateStatus status) {
    switch (status) {
        case AppUpdateStatus::Unknown: return "Unknown";
        case AppUpdateStatus::Pending: return "Pending";
        case AppUpdateStatus::Downloading: return "Downloading";
        case AppUpdateStatus::Downloaded: return "Downloaded";
        case AppUpdateStatus::Installing: return "Installing";
        case AppUpdateStatus::Installed: return "Installed";
        case AppUpdateStatus::Failed: return "Failed";
        case AppUpdateStatus::Canceled: return "Canceled";
    }
    return "?";
}

namespace {
// The store never answers inside the call.
template <class T>
Observable<T> AnswerAfter(double seconds, T value) {
    // The lambda holds its own copy of the value, so changing a scripted answer after the call
    // does not alter one already asked for.
    return Timer(seconds).Select([value](std::int64_t) { return value; });
}
}  // namespace

Observable<AppUpdateInfo> DesktopInAppUpdate::GetAppUpdateInfo() {
    AppUpdateInfo none;
    // The error stays NoError and both allowed flags stay false, so the answer reads as a store
    // that was reached and offers neither kind of update.
    none.availability = UpdateAvailability::UpdateNotAvailable;
    return AnswerAfter(AnswerSeconds, none);
}

Observable<AppUpdateStatus> DesktopInAppUpdate::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions&) {
    // Both arguments are ignored. The failure comes as an ordinary value and not as a stream
    // error, so a caller has to look at the status.
    return AnswerAfter(0.0, AppUpdateStatus::Failed);
}

Observable<AppUpdateInfo> ScriptedInAppUpdate::GetAppUpdateInfo() {
    // Counts calls and not subscriptions, so a stream that is never subscribed to still adds one.
    ++infoRequests;
    return AnswerAfter(0.0, info);
}

Observable<AppUpdateStatus> ScriptedInAppUpdate::StartUpdate(const AppUpdateInfo&, const AppUpdateOptions& options) {
    started.push_back(options);
    return AnswerAfter(0.0, startStatus);
}

}  // namespace platform
