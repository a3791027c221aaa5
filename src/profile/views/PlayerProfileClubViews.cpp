/*
 * Two views of club data. The identity view either fills in the displayed player's club and wires
 * the avatar to the club card, or shows the no-club indicator. The invite view decides whether its
 * button shows, and then leads from the tap through a confirmation dialog to the request and a
 * dialog with its outcome. Both drop their old click subscription at the start of each update, so
 * one tap never acts for a previously shown player.
 */
#include "profile/views/PlayerProfileClubViews.h"

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "server/rest/ClubsWS.h"
#include "server/rest/RestClient.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogEndStageBuilder.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

namespace {
void SetActive(const platform::Ref<platform::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// Components are switched through their game object; like the overload above, an unset reference
// is skipped.
template <class C>
void SetActive(const platform::Ref<C>& c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void PlayerProfileClubIdentityView::UpdateView(const std::optional<Club>& club) {
    // Comes before the no-club return, so a player without a club does not keep the previous
    // club's tap handler.
    _clubClick.Dispose();
    if (!club) {
        SetActive(noClubIndicator, true);
        SetActive(clubNameTextStats, false);
        SetActive(clubNameTextSkinsGallery, false);
        SetActive(clubIdentityContainer, false);
        return;
    }
    const auto summary = ClubSummary::Of(*club);
    SetActive(noClubIndicator, false);
    if (clubAvatarButton)
        _clubClick = clubAvatarButton->onClick().Subscribe([id = summary.id](platform::Unit) { WindowsSpawner::ClubCard(id); });
    SetActive(clubIdentityContainer, true);
    const auto name = platform::EscapeRichText(summary.name);
    for (const auto& text : {clubNameText, clubNameTextStats, clubNameTextSkinsGallery})
        if (text) text->SetText(name);
    if (clubAvatarView) clubAvatarView->Initialize(summary.avatarId, summary.league);
}

void PlayerProfileInviteToClubView::UpdateView(const User& user, PlayerProfileVisibilityMode mode) {
    _click.Dispose();
    const auto& viewer = GameData::User();
    // Settings that are absent count as accepting invitations; only an explicit block hides the
    // button.
    bool show = mode == PlayerProfileVisibilityMode::STRANGER && viewer && viewer->ClubMemberRole &&
                viewer->ClubMemberRole->clubInvitations && !(user.gameSettings && user.gameSettings->blockClubInvitations);
    if (show && user.profile && user.profile->club) {
        // A viewer without a club gets -1, which is meant to differ from the player's club id, so
        // this check then leaves the button shown. A player without a club skips the check
        // altogether.
        const auto ownClub = viewer->profile && viewer->profile->club ? ClubSummary::Of(*viewer->profile->club).id : -1;
        show = ClubSummary::Of(*user.profile->club).id != ownClub;
    }
    SetActive(invitePlayerToClubButton, show);
    if (!show || !invitePlayerToClubButton) return;
    auto self = RefAs<PlayerProfileInviteToClubView>();
    const std::string nickname = user.profile ? user.profile->nick.Value() : std::string();
    // The id and nickname are captured by value because the tap comes after this call, when the
    // user reference may no longer be valid.
    _click = invitePlayerToClubButton->onClick().Subscribe([self, id = user.id, nickname](platform::Unit) {
        if (self) self->ShowInviteDialog(id, nickname);
    });
}

void PlayerProfileInviteToClubView::ShowInviteDialog(std::int64_t userId, const std::string& nickname) {
    auto self = RefAs<PlayerProfileInviteToClubView>();
    DialogBuilder(I18n::Get("INFORMATION"),
                  FormatPlaceholders(I18n::Get("CLUB_INVITATION_MESSAGE"), {platform::EscapeRichText(nickname)}), true)
        .Alert([self, userId] { if (self) self->SendInvitation(userId); }, [] {}, I18n::Get("INVITE"), I18n::Get("CANCEL"))
        .Show();
}

// The viewer's club is read again when the dialog is confirmed, not remembered from the moment the
// button was shown.
void PlayerProfileInviteToClubView::SendInvitation(std::int64_t userId) {
    const auto& viewer = GameData::User();
    const auto clubId = viewer && viewer->profile && viewer->profile->club ? ClubSummary::Of(*viewer->profile->club).id : 0;
    auto self = RefAs<PlayerProfileInviteToClubView>();
    // Drops the subscription to an earlier invitation, so its outcome no longer opens a dialog
    // here.
    _invitation.Dispose();
    _invitation = RestClient::Clubs().InviteUser(clubId, userId).Subscribe(
        [self](platform::Unit) {
            if (!self) return;
            // Only success hides the button; after a failure it stays, and the player can be
            // invited again.
            SetActive(self->invitePlayerToClubButton, false);
            DialogBuilder(I18n::Get("INFORMATION"), I18n::Get("INVITATION_SENT")).Simple([] {}, "").Show();
        },
        [](std::exception_ptr error) {
            DialogBuilder(I18n::Get("INFORMATION"), ExceptionExtensions::ParsePotentialWwwErrorMessage(error).message)
                .Simple([] {}, "")
                .Show();
        });
}

}  // namespace game
