// The profile window: one player, the signed-in one (SELF) or another (STRANGER), fixed when it is
// initialised. It loads the player with their ranking place (the content invisible under the loading
// indicator until the answer, then faded in), then the player's skins showcase for the gallery page
// (the indicator hides with its answer); the statistics page fills on its own answers, in STRANGER
// mode once both players' statistics are in, whichever comes first. A failed player answer leaves
// the window loading and sends no showcase request; answers after the window closed are dropped.
// A player or showcase answer that cannot be read is told in the information dialog; without the
// player the window then closes, without the showcase the indicator hides.
// On the own profile the edit button and the avatar open the edit-profile window, and every saved
// edit redraws the nickname, avatar, title, info tabs, background and activity in place. Main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/model/User.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "profile/PlayerProfileVisibilityMode.h"
#include "profile/gallery/SkinGalleryPage.h"
#include "profile/stats/UserProfileStatsPage.h"
#include "profile/views/PlayerProfileActivityIndicatorView.h"
#include "profile/views/PlayerProfileBackgroundView.h"
#include "profile/views/PlayerProfileClubViews.h"
#include "profile/views/PlayerProfileInfoView.h"
#include "profile/views/PlayerProfilePlayerIdentityView.h"
#include "profile/views/PlayerProfileProgressViews.h"
#include "profile/views/PlayerProfileRankingView.h"
#include "profile/window/PlayerProfilePlaceholderView.h"
#include "server/rest/UserStatsWS.h"
#include "ui/buttons/KvButton.h"
#include "ui/windows/PlayerProfileWindow.h"

namespace game {

class PlayerProfileManager : public IPlayerProfileWindow {
public:
    platform::Ref<platform::CanvasGroup> profileContent;
    platform::Ref<PlayerProfileExperienceBarView> experienceBarView;
    platform::Ref<PlayerProfileInfoView> infoView;
    platform::Ref<PlayerProfileActivityIndicatorView> activityIndicatorView;
    platform::Ref<PlayerProfileCurrencyView> currencyView;
    platform::Ref<PlayerProfilePlayerIdentityView> playerIdentityView;
    platform::Ref<PlayerProfileClubIdentityView> clubIdentityView;
    platform::Ref<PlayerProfileRankingView> rankingView;
    platform::Ref<PlayerProfileBackgroundView> backgroundView;
    platform::Ref<PlayerProfileInviteToClubView> inviteToClubView;
    platform::Ref<PlayerProfilePlaceholderView> placeholderView;
    platform::Ref<KvButton> editProfileButton;
    platform::Ref<KvButton> editProfileAvatarButton;
    platform::Ref<UserProfileStatsPage> statsPage;
    platform::Ref<platform::GameObject> hideUidTab;
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<SkinGalleryPage> skinGalleryPage;

    static constexpr double kContentFadeSeconds = 0.5;

    // No id: the signed-in player.
    void Initialize(std::optional<std::int64_t> userId) override;
    void LoadData(std::int64_t userId);
    void UpdatePlayerProfileVisibility();
    void InitEditProfileButton();
    platform::Routine LoadComparableUserStats(std::int64_t userId);
    void UpdateStaticViews(const User& user, std::int32_t rankingPosition, double percentOfBestPlayers);
    void UpdateEditableViews(const User& user);

    PlayerProfileVisibilityMode VisibilityMode() const { return _profileVisibilityMode; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A new edit-profile window on its main page or its avatar page.
    void OpenEditProfile(bool avatarPage);
    void FollowProfileEdits();

    PlayerProfileVisibilityMode _profileVisibilityMode = PlayerProfileVisibilityMode::SELF;
    UserStatsResponse _ownStatsResponse;
    UserStatsResponse _strangerStatsResponse;
    bool _ownStatsLoaded = false;
    bool _strangerStatsLoaded = false;
    bool _followingEdits = false;
    platform::Tween _contentFade;
};

}  // namespace game
