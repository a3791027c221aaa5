/*
 * Shows one club member's figures and turns the signed-in player's role into the controls on
 * offer. Init copies the profile into _member and decides which buttons appear; their handlers
 * later work from that copy. Save compares the chosen role with it and sends either a role change
 * or a leadership transfer, while the kick button goes through a confirmation dialog first. Server
 * replies hide the progress bar and call the opener's listener; after a successful request the
 * window does not close itself. Failures share one dialog helper.
 */
#include "clubs/members/ClubMemberDetailsWindow.h"

#include "clubs/ClubWidgets.h"
#include "clubs/members/ClubMembersPage.h"
#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "foundation/format/EngineeringNotation.h"
#include "foundation/i18n/I18n.h"
#include "foundation/json/JsonEnum.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/NumberFormat.h"
#include "server/rest/RestClient.h"
#include "startup/common/Placeholders.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using clubui::SetActive;
using clubui::SetText;

namespace {

// The enum's name doubles as the translation key; a value without a name falls back to the MEMBER
// text.
std::string RoleText(ClubMemberRole role) { return I18n::Get(std::string(EnumToName(role).value_or("MEMBER"))); }

// The conversion to double is exact up to 2^53; larger totals may be rounded before they are
// shortened.
std::string Convert(std::int64_t value) { return EngineeringNotation::Convert(static_cast<double>(value), 4); }

}  // namespace

void ClubMemberDetailsWindow::Start() {
    BaseWindowScript::Start();
    if (closeButton)
        _subscriptions.Add(closeButton->onClick().Subscribe([self = RefAs<ClubMemberDetailsWindow>()](platform::Unit) {
            if (self) self->CloseWindow();
        }));
}

// Clicks and pending server requests share one container, so disposing it ends both before the
// base class tears down.
void ClubMemberDetailsWindow::OnDestroy() {
    _subscriptions.Dispose();
    BaseWindowScript::OnDestroy();
}

// Needs GameData to hold the signed-in user, otherwise own is empty and neither the chooser nor
// the kick button appears. Listeners may be set after this call, because they are read when a
// reply arrives.
void ClubMemberDetailsWindow::Init(const ClubMemberProfile& member) {
    // A copy, so Save, AskToKick and the warning do not depend on the caller's object staying
    // alive.
    _member = member;
    const auto& user = GameData::User();
    const auto own = user ? user->ClubMemberRole : std::nullopt;
    const bool isSelf = user && user->id == member.id;
    const bool leader = own && own->role == ClubMemberRole::LEADER;
    auto self = RefAs<ClubMemberDetailsWindow>();

    // 1. The role chooser's options, the warning rule on every change.
    _dropdownOptions.clear();
    // The options follow the order of kRoleOptions, because GetSelectedRoleFromDropdown maps the
    // chosen index back through that array.
    for (const auto role : kRoleOptions) _dropdownOptions.push_back(RoleText(role));
    if (userRoleDropdown) {
        // Clearing first keeps the indices aligned with kRoleOptions; entries left in front would
        // shift them.
        userRoleDropdown->ClearOptions();
        userRoleDropdown->AddOptions(_dropdownOptions);
        _subscriptions.Add(userRoleDropdown->onValueChanged().Subscribe([self](int) {
            if (self) self->UpdateLeaderChangeWarning();
        }));
    }
    // 2. Chooser for the leader looking at another member, the role text otherwise.
    const bool chooser = leader && !isSelf;
    // Chooser and role text exclude each other. A leader viewing their own profile gets the text,
    // so they cannot step down from here without naming a successor.
    SetActive(userRoleDropdownContainer, chooser);
    if (userRoleText) userRoleText->gameObject().SetActive(!chooser);
    // 3. The member's role.
    if (leader && userRoleDropdown) {
        // Found by its translated text, which matches because the options were built with the same
        // RoleText. A negative index leaves the current choice alone.
        const int index = userRoleDropdown->IndexOf(RoleText(member.role));
        if (index >= 0) userRoleDropdown->SetValueWithoutNotify(index);
    }
    SetText(userRoleText, RoleText(member.role));
    // A role missing from roleColors keeps the colour the text already has.
    if (userRoleText)
        for (const auto& entry : roleColors)
            if (entry.role == member.role) userRoleText->SetColor(entry.color);
    // Called directly because SetValueWithoutNotify above does not trigger the change
    // subscription.
    UpdateLeaderChangeWarning();
    // 4-6. The member's figures.
    if (avatar) avatar->Bind(member.id, member.avatarId, member.frameId, member.avatarUrl);
    SetText(userNicknameText, platform::EscapeRichText(member.nick));
    SetText(userLevelText, FormatPlaceholders("{0} LVL", {std::to_string(member.level)}));
    SetText(lastSeenText, ClubMemberProfileExtensions::GetLastLoginTimeString(member));
    SetText(earnedPointsText, platform::FormatNumber(member.clubLeaguePoints, "#,##0.##", platform::NumberFormatInfo::InvariantInfo()));
    SetText(donatedCoinsText, Convert(member.coinsDonatedAllTime));
    SetText(donatedTokensText, Convert(member.tokensDonatedAllTime));
    SetText(donatedCoinsThisWeekText, Convert(member.coinsDonatedThisWeek));
    SetText(donatedTokensThisWeekText, Convert(member.tokensDonatedThisWeek));
    // 7-8. The buttons the player's role allows.
    const bool kick = (leader && !isSelf) || (own && own->kickingMembers && member.role == ClubMemberRole::MEMBER && !isSelf);
    if (kickButton) {
        kickButton->gameObject().SetActive(kick);
        if (kick)
            _subscriptions.Add(kickButton->onClick().Subscribe([self](platform::Unit) {
                if (self) self->AskToKick();
            }));
    }
    if (saveButton) {
        saveButton->gameObject().SetActive(chooser);
        if (chooser)
            _subscriptions.Add(saveButton->onClick().Subscribe([self](platform::Unit) {
                if (self) self->Save();
            }));
    }
    // With neither button allowed, as for a leader viewing themselves, the container is hidden
    // too.
    SetActive(buttonsContainer, kick || chooser);
}

// Index 1 gives DEPUTY_LEADER; -1 (no dropdown) or 3 gives MEMBER. The bound 3 is the length of
// kRoleOptions and must change with it.
ClubMemberRole ClubMemberDetailsWindow::GetSelectedRoleFromDropdown() const {
    const int index = userRoleDropdown ? userRoleDropdown->value() : -1;
    return index >= 0 && index < 3 ? kRoleOptions[index] : ClubMemberRole::MEMBER;
}

// Warns when the choice would make someone else leader. It compares with the role stored by Init,
// so choosing LEADER for a deputy shows it and going back to DEPUTY_LEADER hides it.
void ClubMemberDetailsWindow::UpdateLeaderChangeWarning() {
    SetActive(leaderChangeWarning,
              GetSelectedRoleFromDropdown() == ClubMemberRole::LEADER && _member.role != ClubMemberRole::LEADER);
}

void ClubMemberDetailsWindow::Save() {
    const auto role = GetSelectedRoleFromDropdown();
    // An unchanged role needs no request, so the window just closes and no listener is called.
    if (!HasMemberRoleBeenChanged(_member, role)) {
        CloseWindow();
        return;
    }
    SetActive(progressBar, true);
    // Leadership has its own request because it changes two members at once; the other roles
    // concern this member alone.
    if (role == ClubMemberRole::LEADER)
        TryToTransferLeader(_member);
    else
        ChangeMemberRole(role, _member.id);
}

void ClubMemberDetailsWindow::ChangeMemberRole(ClubMemberRole role, std::int64_t memberId) {
    const auto club = clubui::OwnClub();
    if (!club) return;
    auto self = RefAs<ClubMemberDetailsWindow>();
    _subscriptions.Add(RestClient::Clubs()
                           .UpdateClubMemberRole(club->id, UpdateClubMemberRoleRequest{role, memberId})
                           .Subscribe(
                               [self](const ClubMemberProfile& member) {
                                   // The listener gets the profile from the reply, not _member,
                                   // which still holds the old role.
                                   if (!self) return;
                                   SetActive(self->progressBar, false);
                                   if (self->_onMemberRoleChanged) self->_onMemberRoleChanged(member);
                               },
                               [self](std::exception_ptr error) {
                                   HandleWebException(error, {});
                                   if (self) SetActive(self->progressBar, false);
                               }));
}

void ClubMemberDetailsWindow::TryToTransferLeader(const ClubMemberProfile& member) {
    const auto club = clubui::OwnClub();
    if (!club) return;
    auto self = RefAs<ClubMemberDetailsWindow>();
    _subscriptions.Add(RestClient::Clubs()
                           .ChangeClubLeader(club->id, ClubLeaderChangeRequest{member.id})
                           .Subscribe(
                               [self](const ChangeClubLeaderResponse& answer) {
                                   if (self) SetActive(self->progressBar, false);
                                   // The signed-in user is updated before the listener runs,
                                   // because the members page redraws its rows from that role. The
                                   // old leader's profile supplies the player's new rights, and it
                                   // is applied after the club update so that it has the last
                                   // word.
                                   if (auto& user = GameData::User()) {
                                       if (answer.club) user->UpdateUserClub(answer.club, true, false);
                                       if (answer.oldClubLeader)
                                           user->ClubMemberRole = ClubMemberRoleResponse::FromClubMemberProfile(*answer.oldClubLeader);
                                   }
                                   if (self && self->_onLeaderChanged) self->_onLeaderChanged(answer);
                               },
                               [self](std::exception_ptr error) {
                                   HandleWebException(error, {});
                                   if (self) SetActive(self->progressBar, false);
                               }));
}

void ClubMemberDetailsWindow::AskToKick() {
    auto self = RefAs<ClubMemberDetailsWindow>();
    // The id is captured when the dialog opens, so the answer applies to the member it named.
    const auto id = _member.id;
    DialogBuilder(I18n::Get("INFORMATION"),
                  FormatPlaceholders(I18n::Get("CLUB_KICK_MESSAGE"), {platform::EscapeRichText(_member.nick)}))
        .Alert(
            [self, id] {
                if (self) self->TryToKickClubMember(id);
            },
            [] {}, I18n::Get("YES"), I18n::Get("NO"))
        .Show();
}

void ClubMemberDetailsWindow::TryToKickClubMember(std::int64_t userId) {
    const auto club = clubui::OwnClub();
    if (!club) return;
    SetActive(progressBar, true);
    auto self = RefAs<ClubMemberDetailsWindow>();
    _subscriptions.Add(RestClient::Clubs().KickPlayer(club->id, userId).Subscribe(
        [self](const std::vector<UserProfile>&) {
            if (!self) return;
            SetActive(self->progressBar, false);
            if (self->_onMemberKicked) self->_onMemberKicked();
        },
        [self](std::exception_ptr error) {
            // When the server gives its own message, the kicked listener runs as it does after
            // success. The role and leader requests pass an empty action instead.
            HandleWebException(error, [self] {
                if (self && self->_onMemberKicked) self->_onMemberKicked();
            });
            if (self) SetActive(self->progressBar, false);
        }));
}

void ClubMemberDetailsWindow::HandleWebException(std::exception_ptr error, const std::function<void()>& action) {
    if (ExceptionExtensions::IsUnreadableReply(error)) ExceptionExtensions::LogException(error);
    const auto parsed = ExceptionExtensions::ParsePotentialWwwErrorMessage(error);
    DialogBuilder(I18n::Get("INFORMATION"), parsed.message).Simple([] {}, "").Show();
    // The first test also covers callers that pass {}, since calling an empty std::function
    // throws.
    if (action && parsed.hasCustomErrorMessage) action();
}

}  // namespace game
