// The phone's in-app review: a review flow is asked for, then launched over the game; the phone
// decides whether the player sees it and says only whether the flow ran. The desktop has none: the
// request reports NotAvailable. Tests script each answer. Answers come on the main thread, through
// the callback, once. Main thread only.
#pragma once

#include <functional>

#include "platform/services/PlatformService.h"

namespace platform {

enum class ReviewErrorCode { NoError, NotAvailable, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
// "NoError", "NotAvailable", ...
const char* ReviewErrorCodeName(ReviewErrorCode code);

class InAppReview {
public:
    using RequestDone = std::function<void(ReviewErrorCode)>;
    // Without an error, whether the flow ran to its end.
    using LaunchDone = std::function<void(ReviewErrorCode, bool success)>;

    virtual ~InAppReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    // Launches the flow the last request gave.
    virtual void LaunchReviewFlow(LaunchDone done) = 0;

    static InAppReview& Get();
};

class DesktopInAppReview final : public InAppReview {
public:
    explicit DesktopInAppReview(Engine&) {}
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(LaunchDone done) override;
};

class ScriptedInAppReview final : public InAppReview {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(LaunchDone done) override;

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool launchSucceeds = true;
    int requests = 0;
    int launches = 0;
};

}  // namespace platform
