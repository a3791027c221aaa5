// The displayed player's club (its avatar, league frame and name on every page of the window, a tap
// opening the club card) and the button that invites the displayed player to the viewer's club. The
// button shows only on another player's profile, to a viewer allowed to invite, for a player who
// accepts invitations and is not in the viewer's club. Names that players chose are escaped before
// they enter rich text. Scene components of the profile window; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/model/User.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Text.h"
#include "profile/PlayerProfileVisibilityMode.h"
#include "profile/views/ClubSummary.h"
#include "ui/clubs/ClubAvatarView.h"

namespace game {

class PlayerProfileClubIdentityView : public platform::Component {
public:
    platform::Ref<platform::GameObject> clubIdentityContainer;
    platform::Ref<platform::Text> clubNameText;
    platform::Ref<platform::GameObject> noClubIndicator;
    platform::Ref<ClubAvatarView> clubAvatarView;
    platform::Ref<platform::Text> clubNameTextStats;
    platform::Ref<platform::Text> clubNameTextSkinsGallery;
    platform::Ref<platform::Button> clubAvatarButton;

    void UpdateView(const std::optional<Club>& club);

protected:
    void OnDestroy() override { _clubClick.Dispose(); }

private:
    platform::Disposable _clubClick;
};

class PlayerProfileInviteToClubView : public platform::Component {
public:
    platform::Ref<platform::Button> invitePlayerToClubButton;

    void UpdateView(const User& user, PlayerProfileVisibilityMode mode);
    void ShowInviteDialog(std::int64_t userId, const std::string& nickname);
    void SendInvitation(std::int64_t userId);

protected:
    void OnDestroy() override {
        _click.Dispose();
        _invitation.Dispose();
    }

private:
    platform::Disposable _click;
    platform::Disposable _invitation;
};

}  // namespace game
