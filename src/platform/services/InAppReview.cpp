#include "platform/services/InAppReview.h"

namespace platform {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::NotAvailable: return "NotAvailable";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

InAppReview& InAppReview::Get() { return PlatformService<InAppReview, DesktopInAppReview>(); }

void DesktopInAppReview::RequestReviewFlow(RequestDone done) {
    if (done) done(ReviewErrorCode::NotAvailable);
}

void DesktopInAppReview::LaunchReviewFlow(LaunchDone done) {
    if (done) done(ReviewErrorCode::NotAvailable, false);
}

void ScriptedInAppReview::RequestReviewFlow(RequestDone done) {
    ++requests;
    if (done) done(requestError);
}

void ScriptedInAppReview::LaunchReviewFlow(LaunchDone done) {
    ++launches;
    if (done) done(launchError, launchError == ReviewErrorCode::NoError && launchSucceeds);
}

}  // namespace platform
