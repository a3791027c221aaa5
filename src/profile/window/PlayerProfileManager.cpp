/*
 * Runs the profile window from the choice of player to the redraw after an edit. Initialize fixes
 * the target and the visibility mode, then LoadData sends the requests, whose answers go to the
 * views, the gallery and the statistics page. The mode must be set before LoadData, which branches
 * on it. Redraws after an edit read the signed-in player from GameData, not the answer loaded
 * earlier. Subscriptions are tied to the window, and the scene references are checked before use.
 */
#include "profile/window/PlayerProfileManager.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "platform/services/Log.h"
#include "platform/tween/UiTweens.h"
#include "server/rest/RestClient.h"
#include "profile/edit/PlayerProfileEditProfileWindow.h"
#include "ui/dialogs/DialogBuilder.h"

namespace game {

namespace {

// The endpoints log their own failures; the window only stays as it is.
void Ignore(std::exception_ptr) {}

// An answer that came and could not be read is logged by nobody and sent again by nobody: it is
// logged and told here. True when it was such an answer.
bool TellUnreadable(std::exception_ptr error) {
    // False leaves the error to the endpoint's own logging, and the callers then change nothing.
    if (!ExceptionExtensions::IsUnreadableReply(error)) return false;
    ExceptionExtensions::LogException(error);
    DialogBuilder::ShowSimpleInformationDialog(ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message);
    return true;
}

}  // namespace

void PlayerProfileManager::Awake() {
    IPlayerProfileWindow::Awake();
    if (placeholderView) placeholderView->SetPlaceholders();
}

void PlayerProfileManager::OnDestroy() {
    // Stops a fade still running, which would otherwise go on driving the content of a window
    // being destroyed.
    if (_contentFade) _contentFade.Kill();
    IPlayerProfileWindow::OnDestroy();
}

void PlayerProfileManager::Initialize(std::optional<std::int64_t> userId) {
    const auto& self = GameData::User();
    if (!userId && !self) {
        platform::Log::Warning("The profile window has no player to show: nobody is signed in");
        return;
    }
    // The 0 is never used: without a signed-in player, the check above lets only a given id
    // through.
    const std::int64_t target = userId.value_or(self ? self->id : 0);
    // Passing the signed-in player's own id gives SELF as well; with nobody signed in, a given id
    // is STRANGER.
    _profileVisibilityMode =
        self && target == self->id ? PlayerProfileVisibilityMode::SELF : PlayerProfileVisibilityMode::STRANGER;
    LoadData(target);
    UpdatePlayerProfileVisibility();
    InitEditProfileButton();
}

void PlayerProfileManager::LoadData(std::int64_t userId) {
    if (progressBar) progressBar->SetActive(true);
    if (profileContent) profileContent->SetAlpha(0);
    RestClient::User()
        .GetUserWithRankingPlace(userId)
        .Subscribe(
            [this, userId](const UserWithRankingPlaceResponse& answer) {
                // The views are filled before the fade begins, so the placeholders do not show
                // through.
                UpdateStaticViews(answer.user, answer.rankingPosition, answer.percentOfBestPlayers);
                UpdateEditableViews(answer.user);
                if (profileContent) {
                    // A second LoadData may be answered while the earlier fade runs; only one
                    // tween should drive the alpha.
                    if (_contentFade) _contentFade.Kill();
                    _contentFade = platform::FadeTo(*profileContent, 1, kContentFadeSeconds);
                }
                // Copied out because the showcase answer arrives after this callback has returned;
                // without a profile the gender is simply unknown.
                const std::optional<bool> gender = answer.user.profile ? answer.user.profile->gender : std::nullopt;
                RestClient::User()
                    .LoadUserSkinsGallery(userId)
                    .Subscribe(
                        [this, gender](const SkinsShowcaseResponse& showcase) {
                            if (skinGalleryPage) skinGalleryPage->Initialize(showcase, _profileVisibilityMode, gender);
                            if (progressBar) progressBar->SetActive(false);
                        },
                        [this](std::exception_ptr error) {
                            if (TellUnreadable(error) && progressBar) progressBar->SetActive(false);
                        })
                    .AddTo(*this);
            },
            [this](std::exception_ptr error) {
                // Nothing of the player is drawn: the window goes rather than load for ever.
                if (TellUnreadable(error)) CloseWindow();
            })
        .AddTo(*this);
    // Does not wait for the player's answer above, so the statistics can arrive first. On the own
    // profile one answer serves as both the shown player's and the viewer's statistics.
    if (_profileVisibilityMode == PlayerProfileVisibilityMode::SELF)
        RestClient::UserStats()
            .GetStats()
            .Subscribe(
                [this](const UserStatsResponse& stats) {
                    if (statsPage) statsPage->UpdateData(stats, stats, PlayerProfileVisibilityMode::SELF);
                },
                Ignore)
            .AddTo(*this);
    else
        StartRoutine(LoadComparableUserStats(userId));
}

platform::Routine PlayerProfileManager::LoadComparableUserStats(std::int64_t userId) {
    // Cleared before either request goes out, so that a flag left from an earlier load cannot end
    // the wait too soon.
    _ownStatsLoaded = false;
    _strangerStatsLoaded = false;
    RestClient::UserStats()
        .GetStats()
        .Subscribe(
            [this](const UserStatsResponse& stats) {
                _ownStatsResponse = stats;
                _ownStatsLoaded = true;
            },
            Ignore)
        .AddTo(*this);
    RestClient::UserStats()
        .GetUserStats(userId)
        .Subscribe(
            [this](const UserStatsResponse& stats) {
                _strangerStatsResponse = stats;
                _strangerStatsLoaded = true;
            },
            Ignore)
        .AddTo(*this);
    while (!_ownStatsLoaded || !_strangerStatsLoaded) co_await platform::NextFrame();
    // Reached only when both flags are set; the shown player's statistics go first and the
    // viewer's second. A failed request leaves its flag false and the page unfilled.
    if (statsPage) statsPage->UpdateData(_strangerStatsResponse, _ownStatsResponse, PlayerProfileVisibilityMode::STRANGER);
}

void PlayerProfileManager::UpdateStaticViews(const User& user, std::int32_t rankingPosition, double percentOfBestPlayers) {
    if (!user.profile) return;
    const auto& profile = *user.profile;
    if (activityIndicatorView)
        activityIndicatorView->UpdateView(user.misc ? user.misc->lastLogin : std::nullopt, profile.gender);
    if (clubIdentityView) clubIdentityView->UpdateView(profile.club);
    if (rankingView) rankingView->UpdateView(rankingPosition, percentOfBestPlayers);
    if (inviteToClubView) inviteToClubView->UpdateView(user, _profileVisibilityMode);
    if (currencyView) currencyView->UpdateView(profile.coins.Value(), profile.tokens.Value());
    if (experienceBarView) experienceBarView->UpdateView(profile.points, profile.requiredPoints, profile.level.Value());
}

// Holds the parts redrawn after an edit and needs only the user, so it can run again without the
// ranking values that UpdateStaticViews takes.
void PlayerProfileManager::UpdateEditableViews(const User& user) {
    if (!user.profile) return;
    const auto& profile = *user.profile;
    if (playerIdentityView) playerIdentityView->UpdateView(profile);
    if (infoView) infoView->UpdateView(profile);
    if (backgroundView) backgroundView->UpdateView(profile.backgroundId.Value());
}

void PlayerProfileManager::UpdatePlayerProfileVisibility() {
    const bool self = _profileVisibilityMode == PlayerProfileVisibilityMode::SELF;
    if (editProfileButton) editProfileButton->gameObject().SetActive(self);
    if (hideUidTab) hideUidTab->SetActive(self);
}

void PlayerProfileManager::InitEditProfileButton() {
    // For a stranger the avatar button stays in view and only stops reacting; the edit button has
    // already been hidden by UpdatePlayerProfileVisibility.
    if (_profileVisibilityMode == PlayerProfileVisibilityMode::STRANGER) {
        if (editProfileAvatarButton) editProfileAvatarButton->SetInteractable(false);
        return;
    }
    if (editProfileButton)
        editProfileButton->onClick().Subscribe([this](platform::Unit) { OpenEditProfile(false); }).AddTo(*this);
    if (editProfileAvatarButton)
        editProfileAvatarButton->onClick().Subscribe([this](platform::Unit) { OpenEditProfile(true); }).AddTo(*this);
}

// A saved edit merges the answered profile into the signed-in player with the change event; one
// subscription serves every edit window this window opens.
void PlayerProfileManager::FollowProfileEdits() {
    // Keeps a second opening of the editor from subscribing again, which would repeat the redraw
    // for each edit. The flag is set only once a profile is found, so a later opening can try
    // again.
    if (_followingEdits) return;
    const auto& self = GameData::User();
    if (!self || !self->profile) return;
    _followingEdits = true;
    self->profile->ProfileDataChangedEvent()
        .Subscribe([this](platform::Unit) {
            if (const auto& user = GameData::User()) UpdateEditableViews(*user);
        })
        .AddTo(*this);
}

void PlayerProfileManager::OpenEditProfile(bool avatarPage) {
    // Subscribed before the editor opens, so that no change made there is missed.
    FollowProfileEdits();
    auto edit = PlayerProfileEditProfileWindow::Open();
    if (!edit) return;
    edit->OnDataLoaded()
        .Subscribe([edit, avatarPage](platform::Unit) {
            // The subscription belongs to this window and can outlive the editor, hence the second
            // check before a page is shown.
            if (!edit) return;
            if (avatarPage)
                edit->ShowAvatarPage();
            else
                edit->ShowMainPage();
        })
        .AddTo(*this);
    edit->OnSaved()
        .Subscribe([this](platform::Unit) {
            // The activity label depends on the gender, and UpdateEditableViews leaves that view
            // alone, so it is redrawn here.
            const auto& user = GameData::User();
            if (activityIndicatorView && user && user->profile)
                activityIndicatorView->UpdateView(user->misc ? user->misc->lastLogin : std::nullopt, user->profile->gender);
        })
        .AddTo(*this);
}

}  // namespace game
