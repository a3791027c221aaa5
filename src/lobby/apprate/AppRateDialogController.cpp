/*
 * Decides on the lobby's start whether to ask for a rating, and carries the answer through to the
 * reward. Start filters by player and makes sure the reward is loaded, the routine then asks the
 * data source about day and entry count and opens the window, and the window's event ends in
 * OnReviewSent.
 */
#include "lobby/apprate/AppRateDialogController.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "lobby/apprate/AppRateDialogDataSource.h"
#include "platform/services/Log.h"
#include "platform/tasks/Await.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

void AppRateDialogController::Start() {
    const auto& user = GameData::User();
    // A user without misc data counts as not having rated.
    if (!user || !user->profile || (user->misc && user->misc->appRated)) return;
    if (user->profile->level.Value() < _minimalLevelToPopup) return;
    if (TutorialsManager::instanceExists() && TutorialsManager::instance()->IsAnyTutorialActive()) return;
    if (AppRateDialogDataSource::AppRateReward()) {
        StartRoutine(TryToPopupAppRateDialog());
        return;
    }
    // Both subscriptions are tied to this component, so they end with it and their captured
    // pointer is not used afterwards.
    AppRateDialogDataSource::LoadAppRateReward()
        .Subscribe([this](const Reward&) { StartRoutine(TryToPopupAppRateDialog()); },
                   [](std::exception_ptr error) {
                       // No dialog this entry; a later one asks again.
                       platform::Log::Warning("The rate-us reward could not be loaded: " +
                                              ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
                   })
        .AddTo(*this);
}

platform::Routine AppRateDialogController::TryToPopupAppRateDialog() {
    // The reward is delivered while its request may still be marked as running, so the routine
    // waits for that mark to clear.
    platform::WaitUntil loaded{[] { return !AppRateDialogDataSource::CollectingData(); }};
    co_await loaded;
    // This call also counts the entry, so entries turned away in Start do not bring the threshold
    // closer.
    if (!AppRateDialogDataSource::CheckRateUsDialogPopupAvailable(sceneEnterInWhichDialogFires)) co_return;
    if (!WindowsSpawner::instanceExists()) co_return;
    auto window = WindowsSpawner::instance()->GameReviewDialogWindow();
    if (!window) co_return;
    // The day is stored only once a window exists; a failed opening does not use it up.
    AppRateDialogDataSource::SetLastRateUsDialogDatePopup();
    const Reward reward = AppRateDialogDataSource::AppRateReward().value_or(Reward{});
    window->Initialize(reward);
    window->OnReviewSent().Subscribe([this, reward](platform::Unit) { OnReviewSent(reward); }).AddTo(*this);
}

void AppRateDialogController::OnReviewSent(const Reward& reward) {
    // Setting the mark locally makes the next Start return early. The reward is shown even if no
    // user is present.
    if (auto& user = GameData::User()) {
        if (!user->misc) user->misc.emplace();
        user->misc->appRated = true;
    }
    if (WindowsSpawner::instanceExists())
        if (auto rewards = WindowsSpawner::instance()->RewardsWindow())
            rewards->ShowRewardsWindow(reward, I18n::Get("APP_RATE_REWARD_TITLE"));
    platform::GameObject::Destroy(gameObject().ref());
}

}  // namespace game
