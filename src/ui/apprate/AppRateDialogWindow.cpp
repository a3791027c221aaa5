/*
 * Lets the player pick a star rating, sends it to the server and closes the window when the answer
 * or an error arrives. Star clicks go through SetRate, which keeps the rate and enables the send
 * button; SendRate then decides whether the store comes first. High ratings pass through the
 * review flow, or on an iPhone open the store page, while lower ones go straight to PostRate.
 */
#include "ui/apprate/AppRateDialogWindow.h"

#include <memory>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/config/BuildInfo.h"
#include "foundation/format/EngineeringNotation.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppState.h"
#include "platform/services/Browser.h"
#include "platform/services/InAppReview.h"
#include "platform/services/Log.h"
#include "server/rest/RestClient.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"

namespace game {

using platform::Unit;

// ---- Star ---------------------------------------------------------------------------------------

void AppRateStar::Initialize() {
    // Repeated calls don't subscribe twice. Without a button the flag stays unset, so a later call
    // can still connect one.
    if (_initialized || !button) return;
    _initialized = true;
    button->onClick().Subscribe([this](Unit) { _onStarClicked.OnNext(starIndex); }).AddTo(*this);
}

void AppRateStar::SwitchState(std::int32_t rate) {
    // A rate of 3 fills the stars whose index is 3 or lower.
    if (starFillImage) starFillImage->SetActive(rate >= starIndex);
}

// ---- Window -------------------------------------------------------------------------------------

namespace {

// Empty, with the error logged, when the build description does not read.
std::string StoreReviewUrl() {
    try {
        return BuildInfo::Get().storeReviewUrl;
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
        return {};
    }
}

}  // namespace

void AppRateDialogWindow::Awake() {
    BaseWindowScript::Awake();
    // Nothing can be sent until a star is chosen; SetRate enables the button.
    if (sendButton) sendButton->SetInteractable(false);
    for (auto& star : reviewStars) {
        if (!star) continue;
        star->Initialize();
        star->OnStarClicked().Subscribe([this](std::int32_t rate) { SetRate(rate); }).AddTo(*this);
    }
}

void AppRateDialogWindow::Initialize(const Reward& reward) {
    // A reward without coins leaves the amount empty.
    if (scaledCoinsReward) {
        // Clearing first removes whatever text the layout holds; the loop then shows the first
        // coin component and ignores further ones.
        scaledCoinsReward->SetText("");
        for (const auto& component : reward.components)
            if (component.type == RewardType::COINS) {
                scaledCoinsReward->SetText(EngineeringNotation::Convert(static_cast<double>(component.value)));
                break;
            }
    }
    if (sendButton) sendButton->onClick().Subscribe([this](Unit) { SendRate(); }).AddTo(*this);
}

void AppRateDialogWindow::SetRate(std::int32_t rate) {
    // Once the request is on its way, the stars must keep showing the rate that was sent.
    if (_posting) return;
    _reviewRate = rate;
    for (auto& star : reviewStars)
        if (star) star->SwitchState(rate);
    if (sendButton) sendButton->SetInteractable(true);
}

void AppRateDialogWindow::SendRate() {
    if (_posting || _reviewRate < 1) return;
    if (sendButton) sendButton->SetInteractable(false);
    if (_reviewRate >= reviewOpenProvidersPageTreshold) {
        auto& engine = platform::Engine::Current();
        // On platforms other than the iPhone this branch returns, and the rate is posted by the
        // routine only after the review succeeds. On an iPhone the page opens and the rate is
        // posted right away.
        if (engine.Service<platform::AppState>().platform() != platform::RuntimePlatform::IPhonePlayer) {
            // The desktop's review opens the page where a phone shows its review sheet.
            platform::InAppReview::Get().SetReviewPage(StoreReviewUrl());
            StartRoutine(StartReviewFlow());
            return;
        }
        // The address is also empty when the build description can't be read; the browser is then
        // skipped, but the rate is still posted.
        if (const auto url = StoreReviewUrl(); !url.empty()) engine.Service<platform::Browser>().OpenURL(url);
    }
    PostRate();
}

void AppRateDialogWindow::PostRate() {
    // Set before the request starts, so neither another send nor a new star choice gets through
    // while it runs. Success and failure both close the window.
    _posting = true;
    AppRateRequest request;
    request.note = _reviewRate;
    RestClient::AppRate()
        .RateAppRequest(request)
        .Subscribe([this](const CollectRewardResponse& answer) { OnAppRated(answer); },
                   [this](std::exception_ptr error) { OnAppRateFail(error); })
        .AddTo(*this);
}

platform::Routine AppRateDialogWindow::StartReviewFlow() {
    struct Step {
        bool done = false;
        platform::ReviewErrorCode error = platform::ReviewErrorCode::NoError;
        bool success = false;
    };
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::NORMAL_LOADING_SCREEN, {}, true);
    // Shared between the coroutine and the callback, so the callback can still write its result if
    // the coroutine has ended by then. It captures this step and not the window.
    auto request = std::make_shared<Step>();
    platform::InAppReview::Get().RequestReviewFlow([request](platform::ReviewErrorCode error) {
        request->error = error;
        request->done = true;
    });
    platform::WaitUntil requested{[request] { return request->done; }};
    co_await requested;
    // An error here ends the flow without posting the rate, and the loading screen has to be taken
    // down before leaving.
    if (request->error != platform::ReviewErrorCode::NoError) {
        platform::Log::Error(platform::ReviewErrorCodeName(request->error));
        LoadingScreenManager::HideLoadingScreen();
        co_return;
    }
    auto launch = std::make_shared<Step>();
    platform::InAppReview::Get().LaunchReviewFlow([launch](platform::ReviewErrorCode error, bool success) {
        launch->error = error;
        launch->success = success;
        launch->done = true;
    });
    platform::WaitUntil launched{[launch] { return launch->done; }};
    co_await launched;
    if (launch->error != platform::ReviewErrorCode::NoError) {
        platform::Log::Error(platform::ReviewErrorCodeName(launch->error));
        LoadingScreenManager::HideLoadingScreen();
        co_return;
    }
    // A review that ends without an error but also without success is not logged, and no rate is
    // sent.
    if (!launch->success) {
        LoadingScreenManager::HideLoadingScreen();
        co_return;
    }
    // The loading screen stays up during the request; OnAppRated or OnAppRateFail hides it.
    PostRate();
}

void AppRateDialogWindow::OnAppRated(const CollectRewardResponse& answer) {
    // The profile is updated only when a user exists and the answer carries a profile; the steps
    // below run either way.
    if (auto& user = GameData::User(); user && answer.updatedUser.profile) user->UpdateUserProfile(*answer.updatedUser.profile, true);
    LoadingScreenManager::HideLoadingScreen();
    // Observers hear of the sent review before the window starts to close.
    _onReviewSent.OnNext(Unit{});
    CloseWindow();
}

void AppRateDialogWindow::OnAppRateFail(std::exception_ptr error) {
    LoadingScreenManager::HideLoadingScreen();
    // The error is turned into a readable message and shown in a separate dialog, as this window
    // closes next.
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
    CloseWindow();
}

}  // namespace game
