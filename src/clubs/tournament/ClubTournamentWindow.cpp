/*
 * Drives the club tournament from the lobby button to the collected reward. The lobby component
 * decides from the season's times whether its button shows, and the window controller picks
 * between a countdown and a reward check when it starts. The controller requests data from the
 * static ClubTournamentDataSource and pushes the answers into the window, which passes them to its
 * pages and repeats the header state on every page header. Collecting runs in a fixed order: the
 * server's answer is stored as a pending user, the rewards popup is shown and waited for, a
 * callback is raised, and then a level-up effect may follow. Paging state lives in the data source
 * rather than in the window, so the controller resets it on destruction.
 */
#include "clubs/tournament/ClubTournamentWindow.h"

#include "clubs/ClubWidgets.h"
#include "clubs/tournament/ClubTournamentDataSource.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "foundation/time/AbsoluteTime.h"
#include "foundation/time/DateTimeUtil.h"
#include "foundation/time/TimeSpanExtensions.h"
#include "platform/engine/Engine.h"
#include "startup/profile/DefaultAvatarsManager.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;
using platform::Ref;

namespace {

// True for a null reference as well as for a component whose own destruction, or that of its game
// object, has been requested. Waits built on it therefore end when the popup or effect could not
// be created, instead of hanging the routine.
bool Gone(const Ref<platform::Component>& component) {
    const auto* live = component.get();
    return !live || live->IsDestroyRequested() || live->gameObject().IsDestroyRequested();
}

}  // namespace

// ---- lobby entry -------------------------------------------------------------------------------

void ClubTournamentMainMenuController::Awake() {
    if (!tournamentWindowButton) return;
    tournamentWindowButton->onClick()
        .Subscribe([](platform::Unit) { WindowsSpawner::OpenClubTournament(); })
        .AddTo(*this);
}

// Both times are optional and compared in UTC milliseconds. The start is inclusive and the end
// exclusive: with a start of 1000 the button shows at now = 1000, while with an end of 1000
// rewards are asked for from 1001 on. The end does not hide the button, and without a start time
// it stays hidden.
void ClubTournamentMainMenuController::Start() {
    const auto now = AbsoluteTime::GetUTCTimeMillis();
    if (const auto& end = GameData::ClubTournamentEndTime(); end && *end < now) CheckAvailableRewards();
    const auto& start = GameData::ClubTournamentStartTime();
    SetActive(tournamentWindowButtonContainer, start && now >= *start);
}

void ClubTournamentMainMenuController::CheckAvailableRewards() {
    auto self = RefAs<ClubTournamentMainMenuController>();
    ClubTournamentDataSource::GetAvailableSeasonRewards()
        .Subscribe(
            [self](const ClubTournamentSeasonRewardResponse& answer) {
                // Only the presence of a reward counts here. A failed request is logged and leaves
                // the badge as it was.
                if (self) self->UpdateActivityIndicatorState(answer.reward.has_value());
            },
            [](std::exception_ptr error) { ExceptionExtensions::LogException(error); })
        .AddTo(*this);
}

void ClubTournamentMainMenuController::UpdateActivityIndicatorState(bool shown) { SetActive(activityBadge, shown); }

// ---- header ------------------------------------------------------------------------------------

void ClubTournamentPageHeader::SetLeftTitle(const std::string& text) { SetText(leftTitleText, text); }
void ClubTournamentPageHeader::SetLeftSubtitle(const std::string& text) { SetText(leftSubtitleText, text); }
void ClubTournamentPageHeader::SetLeftTitleContainerState(bool shown) { SetActive(leftTitleContainer, shown); }
void ClubTournamentPageHeader::SetRightSubTitle(const std::string& text) { SetText(rightSubtitleText, text); }

// Toggles the button's whole game object; whether it reacts to clicks is a separate state, changed
// in SetButtonStateAsCollected.
void ClubTournamentPageHeader::SetCollectRewardButtonState(bool shown) {
    if (collectRewardButton) collectRewardButton->gameObject().SetActive(shown);
}

// Only tints the image; the button stays as clickable as it was.
void ClubTournamentPageHeader::SetCollectRewardButtonColor(bool normal) {
    if (collectRewardButtonImage)
        collectRewardButtonImage->SetColor(normal ? collectRewardButtonNormalColor : collectRewardButtonDisabledColor);
}

// None of the header's methods make the button interactable again or restore its text, so a later
// call that shows the button shows it in its collected state.
void ClubTournamentPageHeader::SetButtonStateAsCollected() {
    if (collectRewardButton) collectRewardButton->SetInteractable(false);
    SetText(collectRewardButtonText, I18n::Get("REWARD_COLLECTED"));
    SetCollectRewardButtonColor(false);
}

// ---- window ------------------------------------------------------------------------------------

void ClubTournamentWindow::Start() {
    if (closeButton)
        closeButton->onClick()
            .Subscribe([self = RefAs<ClubTournamentWindow>()](platform::Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*this);
}

// Each page carries its own header, so this and the following methods write the same value to all
// of them to keep the pages alike. Empty entries in the list are skipped.
void ClubTournamentWindow::UpdateHeadersLeftTitle(const std::string& text) {
    for (auto& header : pageHeaders)
        if (header) header->SetLeftTitle(text);
}
void ClubTournamentWindow::UpdateHeadersLeftSubtitle(const std::string& text) {
    for (auto& header : pageHeaders)
        if (header) header->SetLeftSubtitle(text);
}
void ClubTournamentWindow::UpdateHeadersLeftTitleContainerState(bool shown) {
    for (auto& header : pageHeaders)
        if (header) header->SetLeftTitleContainerState(shown);
}
void ClubTournamentWindow::UpdateHeadersRightSubtitle(const std::string& text) {
    for (auto& header : pageHeaders)
        if (header) header->SetRightSubTitle(text);
}
void ClubTournamentWindow::UpdateHeadersCollectRewardsButtonState(bool shown) {
    for (auto& header : pageHeaders)
        if (header) header->SetCollectRewardButtonState(shown);
}
void ClubTournamentWindow::UpdateHeadersCollectRewardsButtonColor(bool normal) {
    for (auto& header : pageHeaders)
        if (header) header->SetCollectRewardButtonColor(normal);
}
void ClubTournamentWindow::SetHeadersRewardsButtonStateAsCollected() {
    for (auto& header : pageHeaders)
        if (header) header->SetButtonStateAsCollected();
}

void ClubTournamentWindow::SetupRewardsPage(const ClubTournamentUserRewardResponse& table) {
    if (rewardsPage) rewardsPage->Init(table);
}
void ClubTournamentWindow::ShowTournamentRankingPage(const ClubTournamentRankingPageResponse& page) {
    if (rankingPage) rankingPage->ShowTournamentRankingPage(page);
}
void ClubTournamentWindow::SetupClubMembersRankingPage(bool isMember) {
    if (clubMembersRankingPage) clubMembersRankingPage->Setup(isMember);
}
void ClubTournamentWindow::ShowClubMembersRankingPage(const ClubTournamentClubMemberRankingPageResponse& page) {
    if (clubMembersRankingPage) clubMembersRankingPage->ShowRankingPage(page);
}

// For a player without a club the name and the arm image keep their previous content, because the
// container switch below hides the arm and shows the generic icon instead.
void ClubTournamentWindow::UpdateClubTabUi(bool isMember, std::optional<std::int32_t> clubAvatarId,
                                           const std::string& clubName) {
    if (isMember) {
        // A missing avatar id leaves the current sprite in place.
        if (clubTabClubArm && clubAvatarId) clubTabClubArm->SetSprite(DefaultAvatarsManager::GetDefaultClubAvatarById(*clubAvatarId));
        // Club names are free text, so markup in them is escaped to appear as plain characters
        // rather than being interpreted by the text component.
        SetText(clubTabText, platform::EscapeRichText(clubName));
    }
    SetActive(clubTabIcon, !isMember);
    SetActive(clubArmContainer, isMember);
}

void ClubTournamentWindow::ShowRewardCollectionEffects(const CollectRewardResponse& answer) {
    StartRoutine(RewardCollectionEffects(answer));
}

// The answer is taken by value because the routine goes on after its caller has returned; a
// reference would dangle after the first wait.
platform::Routine ClubTournamentWindow::RewardCollectionEffects(CollectRewardResponse answer) {
    // Done before the popup opens, so that the headers no longer offer the collection while the
    // popup is up.
    SetHeadersRewardsButtonStateAsCollected();
    // Without a claimed reward or a spawner the popup and its wait are skipped, and the callback
    // below is raised straight away.
    if (answer.HasClaimedReward() && WindowsSpawner::instanceExists()) {
        _rewardsWindow = WindowsSpawner::instance()->RewardsWindow();
        if (_rewardsWindow) _rewardsWindow->ShowRewardsWindow(*answer.claimedReward, "");
        platform::WaitUntil rewardsGone{[this] { return Gone(_rewardsWindow); }};
        co_await rewardsGone;
    }
    // Must stay ahead of the level-up part: the effect reads the level from GameData, so it shows
    // the new level only if this callback has applied the pending user by then.
    if (onRewardsCollectionEffectShown) onRewardsCollectionEffectShown();
    if (!answer.levelUpdate || !levelUpEffect) co_return;
    // A failure while creating or filling the effect is logged and does not escape the routine. If
    // Init throws after the instance was created, the wait below still covers that instance.
    try {
        _levelUp = levelUpEffect.Instantiate(gameObject().ref());
        const auto& user = GameData::User();
        if (_levelUp && user && user->profile) _levelUp->Init(user->profile->level.Value());
    } catch (...) {
        ExceptionExtensions::LogException(std::current_exception());
    }
    platform::WaitUntil effectGone{[this] { return Gone(_levelUp); }};
    co_await effectGone;
}

// ---- controller --------------------------------------------------------------------------------

void ClubTournamentWindowController::Start() {
    // Takes the first lobby entry found. The reference stays null when there is none, and the
    // later badge update checks for that.
    for (const auto& entry : platform::Engine::Current().FindObjectsOfType<ClubTournamentMainMenuController>()) {
        _mainMenuController = entry;
        break;
    }
    const bool active = GameData::IsTournamentActive();
    const auto club = clubui::OwnClub();
    if (!window) return;
    SetRightSubtitleKey(active ? "CLUB_TOURNAMENT" : "CLUB_TOURNAMENT_ENDED");
    // The button starts hidden in either state; only the answer to CheckWaitingReward can show it.
    window->UpdateHeadersCollectRewardsButtonState(false);
    window->UpdateHeadersCollectRewardsButtonColor(true);
    window->UpdateHeadersLeftTitleContainerState(active);
    // Placeholder until the first UpdateTimer or SetLeftTitleKey call replaces it. It has no key,
    // so a language change leaves it alone.
    window->UpdateHeadersLeftTitle("?");
    window->UpdateClubTabUi(club.has_value(), club ? std::optional<std::int32_t>(club->avatarId) : std::nullopt,
                            club ? club->name : std::string());
    window->SetupClubMembersRankingPage(club.has_value());
    // Relies on an active tournament having an end time, since the optional is dereferenced
    // without a further check.
    if (active && tournamentTimer) {
        SetLeftSubtitleKey("TIME_LEFT");
        tournamentTimer->StartCountdown(DateTimeUtil::FromUnixTime(*GameData::ClubTournamentEndTime()), 1.0f);
    } else if (!active) {
        CheckWaitingReward();
    }
    auto self = RefAs<ClubTournamentWindowController>();
    _subscriptions.Add(ClubTournamentDataSource::GetTournamentRewards().Subscribe(
        [self](const ClubTournamentUserRewardResponse& table) {
            if (self && self->window) self->window->SetupRewardsPage(table);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
    TryToLoadNextTournamentRankingPage();
    // The members' ranking is requested only for a player who has a club; the page itself was told
    // about membership above.
    if (club) TryToLoadNextClubMembersRankingPage();
}

// The subscriptions go first, so that no answer still under way is delivered to the window. The
// resets then clear paging state that would otherwise outlive this controller and make the next
// window continue from a later page.
void ClubTournamentWindowController::OnDestroy() {
    _subscriptions.Dispose();
    ClubTournamentDataSource::ResetClubRankPages();
    ClubTournamentDataSource::ResetClubMembersRankPages();
}

// Called from Start only when the tournament is not active. The answer leads to one of three
// header states, and a failed request is logged and keeps the state set in Start.
void ClubTournamentWindowController::CheckWaitingReward() {
    auto self = RefAs<ClubTournamentWindowController>();
    _subscriptions.Add(ClubTournamentDataSource::GetAvailableSeasonRewards().Subscribe(
        [self](const ClubTournamentSeasonRewardResponse& answer) {
            if (!self || !self->window) return;
            auto& window = *self->window;
            if (answer.isRewardGivingInProgress) {
                window.UpdateHeadersCollectRewardsButtonState(false);
                window.UpdateHeadersLeftTitleContainerState(true);
                self->SetLeftSubtitleKey("REWARDS_DISTRIBUTION");
                self->SetLeftTitleKey("PROCEEDING", "...");
            }
            // The button and the left title exclude each other. A reward with no distribution
            // running shows the button and hides the title; a reward during distribution hides the
            // button and shows the title; no reward and no distribution hides both.
            window.UpdateHeadersCollectRewardsButtonState(answer.reward && !answer.isRewardGivingInProgress);
            window.UpdateHeadersLeftTitleContainerState(answer.isRewardGivingInProgress);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

void ClubTournamentWindowController::UpdateTimer(std::chrono::milliseconds timeLeft) {
    _timeLeft = timeLeft;
    // From here on the title is a time, not a translated text. If the key stayed,
    // ReloadTranslations would write the old text over the countdown.
    _leftTitleKey.reset();
    if (window) window->UpdateHeadersLeftTitle(TimeSpanExtensions::StandardFormat(timeLeft));
}

void ClubTournamentWindowController::TryToLoadNextTournamentRankingPage() {
    // Lets callers ask repeatedly: a request during a running load or after the last page does
    // nothing, so pages are neither requested twice nor past the end.
    if (ClubTournamentDataSource::LoadingRankingPage() || ClubTournamentDataSource::LastRankingPageLoaded()) return;
    auto self = RefAs<ClubTournamentWindowController>();
    _subscriptions.Add(ClubTournamentDataSource::LoadNextRankingPage().Subscribe(
        [self](const ClubTournamentRankingPageResponse& page) {
            if (self && self->window) self->window->ShowTournamentRankingPage(page);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

void ClubTournamentWindowController::TryToLoadNextClubMembersRankingPage() {
    // The same guard as for the clubs' ranking, but on separate state, so the two lists load
    // independently.
    if (ClubTournamentDataSource::LoadingClubMembersRankingPage() || ClubTournamentDataSource::LastClubMembersPageLoaded())
        return;
    auto self = RefAs<ClubTournamentWindowController>();
    _subscriptions.Add(ClubTournamentDataSource::LoadNextClubMembersRankingPage().Subscribe(
        [self](const ClubTournamentClubMemberRankingPageResponse& page) {
            if (self && self->window) self->window->ShowClubMembersRankingPage(page);
        },
        [](std::exception_ptr error) { ExceptionExtensions::LogException(error); }));
}

void ClubTournamentWindowController::TryToCollectReward() {
    // Drops a second press while a collection is still running, before another loading screen is
    // shown.
    if (ClubTournamentDataSource::CollectingReward()) return;
    LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN, {}, true);
    auto self = RefAs<ClubTournamentWindowController>();
    _subscriptions.Add(ClubTournamentDataSource::CollectTournamentReward().Subscribe(
        [self](const CollectRewardResponse& answer) {
            // The loading screen is global, so it is hidden before the check that this controller
            // still exists.
            LoadingScreenManager::HideLoadingScreen();
            if (!self) return;
            // Held back rather than applied, so balances and level do not change behind the popup.
            // It has to be stored before the effects start, because without a popup the callback
            // can come without waiting for one.
            self->_pendingUserUpdate = answer.updatedUser;
            if (self->_mainMenuController) self->_mainMenuController->UpdateActivityIndicatorState(false);
            if (self->window) self->window->ShowRewardCollectionEffects(answer);
        },
        [](std::exception_ptr error) {
            // Refused for good (a lost reply or a server fault is asked again): the player reads why
            // and may try again.
            LoadingScreenManager::HideLoadingScreen();
            ExceptionExtensions::LogException(error);
            DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
        }));
}

void ClubTournamentWindowController::ShowAllRewardsForPlace(const ClubTournamentRewardResponse& band) {
    if (WindowsSpawner::instanceExists()) WindowsSpawner::instance()->AllRewardsDialog(band.reward);
}

// Applies the stored user once; after the reset further calls do nothing until another collection
// succeeds.
void ClubTournamentWindowController::TryToUpdateUserData() {
    if (!_pendingUserUpdate) return;
    if (const auto& user = GameData::User()) user->UpdateAll(*_pendingUserUpdate);
    _pendingUserUpdate.reset();
}

// The key is stored even without a window. The suffix is kept apart because it is appended after
// translation, so "PROCEEDING" with "..." becomes the translated word followed by three dots.
void ClubTournamentWindowController::SetLeftTitleKey(const std::string& key, const std::string& suffix) {
    _leftTitleKey = std::make_pair(key, suffix);
    if (window) window->UpdateHeadersLeftTitle(I18n::Get(key) + suffix);
}

void ClubTournamentWindowController::SetLeftSubtitleKey(const std::string& key) {
    _leftSubtitleKey = key;
    if (window) window->UpdateHeadersLeftSubtitle(I18n::Get(key));
}

void ClubTournamentWindowController::SetRightSubtitleKey(const std::string& key) {
    _rightSubtitleKey = key;
    if (window) window->UpdateHeadersRightSubtitle(I18n::Get(key));
}

// The setters receive references into the very fields they assign. That works because they store
// an equal value; a setter that cleared its field before reading the argument would read a
// destroyed string.
void ClubTournamentWindowController::ReloadTranslations() {
    if (_rightSubtitleKey) SetRightSubtitleKey(*_rightSubtitleKey);
    if (_leftSubtitleKey) SetLeftSubtitleKey(*_leftSubtitleKey);
    // A stored title key wins over a stored time, since UpdateTimer clears the key but
    // SetLeftTitleKey keeps the time. The time is formatted again so that it follows the new
    // language too.
    if (_leftTitleKey) SetLeftTitleKey(_leftTitleKey->first, _leftTitleKey->second);
    else if (_timeLeft) UpdateTimer(*_timeLeft);
}

}  // namespace game
