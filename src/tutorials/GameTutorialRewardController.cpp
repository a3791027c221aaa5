/*
 * Turns the end of the tutorial into a reward claim, in a presented and an instant form. Each form
 * queries the reward, claims it on any answer and finishes in ShowRewardCollectionEffects or
 * FinishInstant. A failed query or claim is logged and goes to the same finish with no answer, so
 * the redeemed signal the manager listens for still fires. The server's player is held in
 * _pendingUserUpdate until TryToUpdateUserData merges it.
 */
#include "tutorials/GameTutorialRewardController.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/services/Log.h"
#include "tutorials/GameTutorialDataSource.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/rewards/RewardsWindow.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

namespace {

void LogRefusal(const char* what, std::exception_ptr error) {
    Log::Error(std::string("The game tutorial's ") + what + " failed for good, the tutorial ends without it: " +
               ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
}

void ForgetTutorial(bool instantHide) {
    // The presentation waits on a window and an effect, so the coordinator may be gone by the time
    // this is reached.
    if (!TutorialsManager::instanceExists()) return;
    auto* tutorials = TutorialsManager::instance();
    tutorials->BreakCurrentTutorial();
    tutorials->SwitchVisibilitySkipTutorialButton(false, instantHide);
}

}  // namespace

void GameTutorialRewardController::CheckRewardAvaibality() {
    GameTutorialDataSource::GetTutorialRewards()
        .Subscribe([this](const GameTutorialRewardResponse&) { TryToCollectReward(); },
                   [this](std::exception_ptr error) {
                       LogRefusal("reward query", error);
                       StartRoutine(ShowRewardCollectionEffects(std::nullopt));
                   })
        .AddTo(*this);
}

void GameTutorialRewardController::CheckRewardAvaibalityInstant() {
    GameTutorialDataSource::GetTutorialRewards()
        .Subscribe([this](const GameTutorialRewardResponse&) { TryToCollectRewardInstant(); },
                   [this](std::exception_ptr error) {
                       LogRefusal("reward query", error);
                       FinishInstant(std::nullopt);
                   })
        .AddTo(*this);
}

void GameTutorialRewardController::TryToCollectReward() {
    // Another tap on the lobby tile can start a second query while a claim is running; the repeat
    // ends here and leaves the loading screen and the presentation to the first claim.
    if (GameTutorialDataSource::collectingReward()) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    GameTutorialDataSource::CollectTutorialReward()
        .Subscribe(
            [this](const CollectRewardResponse& answer) {
                LoadingScreenManager::HideLoadingScreen();
                StartRoutine(ShowRewardCollectionEffects(answer));
            },
            [this](std::exception_ptr error) {
                LogRefusal("reward claim", error);
                LoadingScreenManager::HideLoadingScreen();
                StartRoutine(ShowRewardCollectionEffects(std::nullopt));
            })
        .AddTo(*this);
}

void GameTutorialRewardController::TryToCollectRewardInstant() {
    GameTutorialDataSource::CollectTutorialReward()
        .Subscribe([this](const CollectRewardResponse& answer) { FinishInstant(answer); },
                   [this](std::exception_ptr error) {
                       LogRefusal("reward claim", error);
                       FinishInstant(std::nullopt);
                   })
        .AddTo(*this);
}

void GameTutorialRewardController::FinishInstant(const std::optional<CollectRewardResponse>& answer) {
    if (answer) {
        _pendingUserUpdate = answer->updatedUser;
        // Merged before the signal below, because SkipTutorial's handler starts loading the lobby
        // when it fires.
        TryToUpdateUserData();
    }
    ForgetTutorial(true);
    _onInstantReedemed.OnNext(Unit{});
}

// The answer is taken by value so that the routine owns a copy across its waits; a reference to
// the subscriber's argument could dangle after the first one.
Routine GameTutorialRewardController::ShowRewardCollectionEffects(std::optional<CollectRewardResponse> answer) {
    if (answer) _pendingUserUpdate = answer->updatedUser;
    if (answer && answer->HasClaimedReward() && WindowsSpawner::instanceExists()) {
        if (auto window = WindowsSpawner::instance()->RewardsWindow()) {
            // Closing has to destroy the window, since the wait below ends when the reference
            // becomes empty.
            window->DestroyOnClose();
            window->ShowRewardsWindow(*answer->claimedReward, I18n::Get("TUTORIAL_FINISH_MESSAGE"));
            WaitUntil closed{[window] { return !window; }};
            co_await closed;
        }
    }
    TryToUpdateUserData();
    // Fires with or without a reward, after the window closes but before the level-up effect, so
    // the tutorial is already marked as ended while the effect plays.
    _onReedemed.OnNext(Unit{});
    if (answer && answer->levelUpdate && levelUpEffect) {
        const auto& user = GameData::User();
        // Read after the merge above, so the effect gets the updated level; without a loaded
        // profile it gets 1.
        const std::int32_t level = user && user->profile ? user->profile->level.Value() : 1;
        auto parent = _menuCanvas ? _menuCanvas->gameObject().ref() : gameObject().ref();
        auto effect = levelUpEffect.Instantiate(parent);
        effect->Init(level);
        WaitUntil gone{[effect] { return !effect; }};
        co_await gone;
    }
    ForgetTutorial(false);
}

void GameTutorialRewardController::TryToUpdateUserData() {
    if (!_pendingUserUpdate) return;
    if (const auto& user = GameData::User()) user->UpdateAll(*_pendingUserUpdate);
    // Cleared even when there is no current user: the record is then dropped, not kept for a later
    // call.
    _pendingUserUpdate.reset();
}

}  // namespace game
