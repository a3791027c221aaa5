/*
 * Puts the review's error codes into text and answers review calls without a phone, either by
 * opening a page in the browser or with answers set beforehand. Both implementations run the
 * callback before the request or launch returns, so a caller must be ready for the answer inside
 * its own call. An empty callback is skipped.
 */
#include "platform/services/InAppReview.h"

#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/services/Log.h"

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
    if (done) done(ReviewErrorCode::NoError);
}

void DesktopInAppReview::LaunchReviewFlow(LaunchDone done) {
    // A phone's review may end well without showing anything; so does this one without a page.
    if (page_.empty())
        Log::Warning("The review has no page to open");
    else
        engine_.Service<Browser>().OpenURL(page_);
    if (done) done(ReviewErrorCode::NoError, true);
}

void ScriptedInAppReview::RequestReviewFlow(RequestDone done) {
    ++requests;
    if (done) done(requestError);
}

void ScriptedInAppReview::LaunchReviewFlow(LaunchDone done) {
    ++launches;
    // An error wins over launchSucceeds: with ErrorLaunchingFlow set, the callback gets false even
    // while launchSucceeds is true.
    if (done) done(launchError, launchError == ReviewErrorCode::NoError && launchSucceeds);
}

}  // namespace platform
