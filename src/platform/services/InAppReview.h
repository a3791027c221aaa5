// The phone's in-app review: a review flow is asked for, then launched over the game; the phone
// decides whether the player sees it and says only whether the flow ran. The desktop behaves as a
// phone that opens the game's review page: the launch opens the page given by SetReviewPage in the
// browser and ends successfully. Tests script each answer. Answers come on the main thread, through
// the callback, once. Main thread only.
#pragma once

#include <functional>
#include <string>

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
    // The game's review page, for a review that opens it (the desktop's); a phone's own flow needs none.
    virtual void SetReviewPage(const std::string& /*url*/) {}

    static InAppReview& Get();
};

class DesktopInAppReview final : public InAppReview {
public:
    explicit DesktopInAppReview(Engine& engine) : engine_(engine) {}
    void RequestReviewFlow(RequestDone done) override;
    // Opens the review page (a warning in the log when none was given) and succeeds.
    void LaunchReviewFlow(LaunchDone done) override;
    void SetReviewPage(const std::string& url) override { page_ = url; }

private:
    Engine& engine_;
    std::string page_;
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
